/*
 * Prepares one list toggle in two stages: the index and the group are set before the picture
 * request is awaited, the picture and the selection callback after it.
 */
#include "plimora/media/TivraShortsSceneToggleItem.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora {

Engine::Task<> TivraShortsSceneToggleItem::Create(int idx, std::string filePath, std::function<void(int)> OnSelected) {
  const Engine::Ref<TivraShortsSceneToggleItem> self(this);
  index = idx;
  if (!t) t = GetComponent<Engine::Toggle>();
  if (t && transform()->parent())
    if (auto* group = transform()->parent()->GetComponent<Engine::ToggleGroup>()) t->SetGroup(group);
  std::shared_ptr<Engine::Texture2D> texture =
      co_await Network::MiboNetworkManager::Instance().RequestTexture(std::move(filePath));
  // The item may have been destroyed during the wait, so self is tested before any member is used.
  if (!self) co_return;
  if (texture && backgroudImage) {
    const Engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    backgroudImage->SetSprite(Engine::Sprite::Create(std::move(texture), whole, Engine::Vector2(0.5f, 0.5f)));
  }
  if (!t) co_return;
  t->onValueChanged.RemoveAllListeners();
  // Switching off raises the event too, but only switching on is reported.
  t->onValueChanged.AddListener([idx, OnSelected = std::move(OnSelected)](bool on) {
    if (on && OnSelected) OnSelected(idx);
  });
}

}  // namespace Plimora
