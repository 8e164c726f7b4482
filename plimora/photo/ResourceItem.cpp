/*
 * Turns a thumbnail's toggle into its group's choice in MiboPhotoDataManager. Init must come
 * before Create, because Create may switch the toggle on and its listener reads groupCode and
 * resourceInfo at once. Each change rescans the whole list rather than relying on the changed
 * item.
 */
#include "plimora/photo/ResourceItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/core/CachedAssetDictionary.h"
#include "plimora/photo/MiboPhotoDataManager.h"
#include "plimora/photo/MiboPhotoEditUI.h"

namespace Plimora {

void ResourceItem::Init(GlimmetGroupCode group, Network::GlimmetTypeCode typeCode, Network::MiboPhotoResource info) {
  groupCode = group;
  resourceInfo = std::move(info);
  resourceInfo.typeCode = typeCode;
}

Engine::Task<> ResourceItem::Create(Engine::Transform* parent, bool isOn) {
  const Engine::Ref<ResourceItem> self(this);
  if (Engine::Toggle* toggle = GetToggle()) {
    if (auto* group = parent ? parent->gameObject()->GetComponent<Engine::ToggleGroup>() : nullptr) toggle->SetGroup(group);
    // A repeated Create would otherwise leave two listeners, storing the choice twice per change.
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener([self](bool) {
      if (self) self->OnChanged();
    });
    // Comes after the listener is added, so an initial on state is stored too.
    toggle->SetIsOn(isOn);
  }
  std::shared_ptr<Engine::Sprite> thumbnail = co_await CachedAssetDictionary::GetSprite(
      resourceInfo.glimmetResourceThumbnailFilePath.value_or(""), {}, MiboPhotoEditUI::kCacheKey);
  if (self && thumbnail && backgroundImage) backgroundImage->SetSprite(std::move(thumbnail));
}

void ResourceItem::OnChanged() {
  if (auto* editor = gameObject()->GetComponentInParent<MiboPhotoEditUI>(true)) editor->ChangeBlockObjectState(true);
  Engine::Transform* parent = transform()->parent();
  ResourceItem* active = FindActiveItem(parent);
  // If this item goes off while another is on, the other is stored; nullopt is stored only when
  // the scan finds none.
  MiboPhotoDataManager::Instance().SetResourceData(
      groupCode, active ? std::optional<Network::MiboPhotoResource>(active->resourceInfo) : std::nullopt);
}

ResourceItem* ResourceItem::FindActiveItem(Engine::Transform* parent) {
  if (!parent) return nullptr;
  for (int i = 0; i < parent->childCount(); ++i) {
    Engine::GameObject* child = parent->GetChild(i)->gameObject();
    auto* toggle = child->GetComponent<Engine::Toggle>();
    if (toggle && toggle->isOn()) return child->GetComponent<ResourceItem>();
  }
  return nullptr;
}

}  // namespace Plimora
