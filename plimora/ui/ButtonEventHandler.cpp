/*
 * Press and release both go through Show, which sets scale and picture together; release sets the
 * scale to 1, whatever it was before.
 */
#include "plimora/ui/ButtonEventHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Plimora::UI {

void ButtonEventHandler::Show(float scale, const std::shared_ptr<Engine::Sprite>& sprite) {
  transform()->SetLocalScale({scale, scale, scale});
  // Without an Image, only the scale changes.
  if (auto* image = GetComponent<Engine::Image>()) image->SetSprite(sprite);
}

void ButtonEventHandler::OnPointerDown(Engine::PointerEventData&) { Show(PRESSED_SCALE, pressImage); }

void ButtonEventHandler::OnPointerUp(Engine::PointerEventData&) { Show(1, baseImage); }

}  // namespace Plimora::UI
