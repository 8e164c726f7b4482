// JoystickController: the overlay's virtual joystick. A finger down or dragging on its background
// puts the handle under the finger (stopping at the rim) and outputs the offset, each axis in -1..1
// and of length at most 1, with no dead zone; release or a switched-off handle outputs zero. The
// player controller and the edit-mode camera mover read it every frame. Owned by its GameObject;
// main thread only.
//
//   const Engine::Vector2 stick{joystick->GetHorizontalValue(), joystick->GetVerticalValue()};
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Plimora {

class JoystickController : public Engine::Behaviour,
                           public Engine::IPointerDownHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler,
                           public Engine::IPointerUpHandler {
 public:
  static constexpr float OFFSET = 1;

  // Set on the template: shown in the handle's place while the handle is switched off.
  Engine::Ref<Engine::GameObject> _handleImage;

  JoystickController() = default;
  JoystickController(const JoystickController& other) = default;

  float GetHorizontalValue() const { return _inputPosition.x; }
  float GetVerticalValue() const { return _inputPosition.y; }
  bool IsPressing() const { return _isPressing; }
  bool IsHandleActivated() const { return _isHandleActivated; }
  Engine::RectTransform* Handle() const { return _handle.get(); }
  Engine::RectTransform* Background() const { return _background.get(); }

  void OnActivateHandle() { SetHandle(true); }
  // Also zeroes the output: a finger held still under a popup would keep the player walking.
  void OnDeactivateHandle();
  void OnResetHandle();

  void Awake() override;
  void OnDisable() override { OnResetHandle(); }
  void OnPointerDown(Engine::PointerEventData& eventData) override { OnDrag(eventData); }
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData&) override { OnResetHandle(); }
  void OnPointerUp(Engine::PointerEventData&) override { OnResetHandle(); }

 private:
  void SetHandle(bool activated);

  Engine::Ref<Engine::RectTransform> _background;
  Engine::Ref<Engine::RectTransform> _handle;
  Engine::Vector2 _inputPosition;
  bool _isPressing = false;
  bool _isHandleActivated = true;
};

}  // namespace Plimora
