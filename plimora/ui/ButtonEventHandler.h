// ButtonEventHandler: a press look for a button: while the finger is down the object grows to 1.1
// and its image shows the pressed picture. Owned by its GameObject; main thread only.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"

namespace Plimora::UI {

class ButtonEventHandler : public Engine::Behaviour,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler {
 public:
  static constexpr float PRESSED_SCALE = 1.1f;

  // Set on the template.
  std::shared_ptr<Engine::Sprite> baseImage;
  std::shared_ptr<Engine::Sprite> pressImage;

  ButtonEventHandler() = default;
  ButtonEventHandler(const ButtonEventHandler& other) = default;

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;

 private:
  void Show(float scale, const std::shared_ptr<Engine::Sprite>& sprite);
};

}  // namespace Plimora::UI
