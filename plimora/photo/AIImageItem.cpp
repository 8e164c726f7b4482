/*
 * Loads a picture from a url into an item and reports the item when its toggle is switched on.
 * Both forms of Add register the listener, await LoadPicture, store what the listener will hand
 * over and set the toggle last, so an item that starts on reports the stored values.
 */
#include "plimora/photo/AIImageItem.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/photo/MiboPhotoUtility.h"

namespace Plimora {

Engine::Task<> AIImageItem::LoadPicture(Engine::Transform* parent, const std::string& url) {
  if (auto* toggle = GetComponent<Engine::Toggle>())
    if (auto* group = parent ? parent->gameObject()->GetComponent<Engine::ToggleGroup>() : nullptr) toggle->SetGroup(group);
  const Engine::Ref<AIImageItem> self(this);
  std::shared_ptr<Engine::Texture2D> texture = co_await Network::MiboNetworkManager::Instance().RequestTexture(url);
  // The item may be destroyed during the download, hence the check of self; a missing texture
  // keeps the old sprite.
  if (self && texture && backgroundImage) backgroundImage->SetSprite(MiboPhotoUtility::WholeSprite(std::move(texture)));
}

Engine::Task<> AIImageItem::Add(Engine::Transform* parent, std::string url, bool isOn, OnAddress action) {
  const Engine::Ref<AIImageItem> self(this);
  auto* toggle = GetComponent<Engine::Toggle>();
  if (toggle)
    toggle->onValueChanged.AddListener([self, action](bool on) {
      if (on && self && action) action(self->fileURL);
    });
  co_await LoadPicture(parent, url);
  if (!self) co_return;
  fileURL = std::move(url);
  if (toggle) toggle->SetIsOn(isOn);
}

Engine::Task<> AIImageItem::Add(Engine::Transform* parent, std::string url, std::string idx, bool isOn,
                                OnPicture action) {
  const Engine::Ref<AIImageItem> self(this);
  auto* toggle = GetComponent<Engine::Toggle>();
  if (toggle)
    toggle->onValueChanged.AddListener([self, action](bool on) {
      if (!on || !self || !action) return;
      // An item without a sprite still reports its index, with a null texture.
      const Engine::Sprite* sprite = self->backgroundImage ? self->backgroundImage->sprite().get() : nullptr;
      action(self->imageIdx, sprite ? MiboPhotoUtility::SpriteToTexture(*sprite) : nullptr);
    });
  co_await LoadPicture(parent, url);
  if (!self) co_return;
  fileURL = std::move(url);
  // Stays -1 when the text does not start with a number: "12" gives 12, "" gives -1.
  std::int32_t index = -1;
  std::from_chars(idx.data(), idx.data() + idx.size(), index);
  imageIdx = index;
  if (toggle) toggle->SetIsOn(isOn);
}

}  // namespace Plimora
