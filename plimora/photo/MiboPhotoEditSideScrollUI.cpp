/*
 * Fills one resource list from the backend and keeps its items' toggles in step with the group's
 * choice. Enabling an empty list starts Fill, which notes the creation's own choice, awaits the
 * resources and passes them to BuildItems. A non-empty resourceList marks the list as filled:
 * neither OnEnable nor a late reply then builds it again. Clear and Refresh only flip toggles
 * here, so the items survive them.
 */
#include "plimora/photo/MiboPhotoEditSideScrollUI.h"

#include <charconv>

#include "engine/core/Objects.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/photo/MiboPhotoDataManager.h"
#include "plimora/photo/ResourceItem.h"

namespace Plimora {

// from_chars leaves code at 0 when the text holds no number, and 0 lies below Idle, so such text
// falls to ETC like any code outside the range. "5701" parses to 5701 and is kept.
Network::GlimmetTypeCode MiboPhotoEditSideScrollUI::TypeOf(const std::optional<Network::GlimmetItemInfo>& info) {
  const std::string text = info ? info->resourceTypeCode.value_or("") : std::string();
  int code = 0;
  std::from_chars(text.data(), text.data() + text.size(), code);
  const bool known = code >= static_cast<int>(Network::GlimmetTypeCode::Idle) &&
                     code <= static_cast<int>(Network::GlimmetTypeCode::ETC);
  return known ? static_cast<Network::GlimmetTypeCode>(code) : Network::GlimmetTypeCode::ETC;
}

void MiboPhotoEditSideScrollUI::OnEnable() {
  if (resourceList.empty()) Fill().Forget();
}

void MiboPhotoEditSideScrollUI::Show() { gameObject()->SetActive(true); }

void MiboPhotoEditSideScrollUI::TakeCreatedInfo() {
  const auto& photo = MiboPhotoDataManager::Instance().GetPhotoData();
  createdInfo = photo ? photo->glimmetInfo.GetInfo(contentType) : std::nullopt;
}

Engine::Task<> MiboPhotoEditSideScrollUI::Fill() {
  const Engine::Ref<MiboPhotoEditSideScrollUI> self(this);
  TakeCreatedInfo();
  std::optional<std::vector<Network::MiboPhotoResource>> resources =
      co_await Network::MiboNetworkManager::Instance().GetGlimmetResource(contentType, Network::GlimmetTypeCode::ETC);
  // The object may be destroyed during the wait. Two enables before the first reply start two
  // fills; the first to arrive builds, the second stops here. A failed request leaves the list
  // empty, so the next enable asks again.
  if (!self || !resources || !resourceList.empty()) co_return;
  BuildItems(std::move(*resources), TypeOf(createdInfo), false);
}

void MiboPhotoEditSideScrollUI::BuildItems(std::vector<Network::MiboPhotoResource> resources,
                                           Network::GlimmetTypeCode type, bool externalOff) {
  resourceList = std::move(resources);
  const std::optional<Network::MiboPhotoResource> chosen = MiboPhotoDataManager::Instance().GetResourceData(contentType);
  // An entry held by the data service outranks the creation's choice, even when it names no
  // resource: then no item starts selected.
  const bool held = MiboPhotoDataManager::Instance().HasResourceData(contentType);
  for (const Network::MiboPhotoResource& resource : resourceList) {
    if (!item || !contentsArea) break;
    Engine::GameObject* made = Engine::Instantiate(item.get(), contentsArea.get(), false);
    made->SetName(resource.glimmetResourceName.value_or(""));
    made->SetActive(true);
    auto* entry = made->GetComponent<ResourceItem>();
    if (!entry) continue;
    entry->Init(contentType, type, resource);
    bool selected = false;
    if (held)
      selected = chosen && chosen->glimmetResourceSeqNoInt() == resource.glimmetResourceSeqNoInt();
    else
      selected = createdInfo && createdInfo->resourceSeqNoInt() == resource.glimmetResourceSeqNoInt();
    entry->Create(contentsArea.get(), selected && !externalOff).Forget();
    contentList.emplace_back(made);
  }
}

void MiboPhotoEditSideScrollUI::ChangeScrollItemState(bool state) {
  for (const auto& made : contentList)
    if (made)
      if (auto* toggle = made->GetComponent<Engine::Toggle>()) toggle->SetInteractable(state);
}

// Switches off without notifying, so no listener takes the clearing for a user's choice.
void MiboPhotoEditSideScrollUI::Clear() {
  for (const auto& made : contentList)
    if (made)
      if (auto* toggle = made->GetComponent<Engine::Toggle>()) toggle->SetIsOnWithoutNotify(false);
}

// Unlike the quiet Clear, the matching item is switched on with notification, so its listeners
// run. Without a created choice every toggle stays off.
void MiboPhotoEditSideScrollUI::Refresh() {
  Clear();
  for (const auto& made : contentList) {
    auto* entry = made ? made->GetComponent<ResourceItem>() : nullptr;
    if (entry && createdInfo && entry->resourceInfo.glimmetResourceSeqNoInt() == createdInfo->resourceSeqNoInt()) {
      entry->GetToggle()->SetIsOn(true);
      break;
    }
  }
}

}  // namespace Plimora
