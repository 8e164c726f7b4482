/*
 * Turns pointer positions into a stick value that other code polls. OnDrag sets the value, the
 * handle's place and the pressing flag together, and OnResetHandle clears all three.
 */
#include "plimora/avatar/JoystickController.h"

namespace Plimora {

void JoystickController::Awake() {
  _background = Engine::RectTransform::Of(transform());
  // The handle is the first child; without one, a drag only resets the output.
  if (transform()->childCount() > 0) _handle = Engine::RectTransform::Of(transform()->GetChild(0));
}

void JoystickController::OnDeactivateHandle() {
  SetHandle(false);
  OnResetHandle();
}

void JoystickController::OnResetHandle() {
  _inputPosition = Engine::Vector2::zero();
  if (_handle) _handle->SetAnchoredPosition(Engine::Vector2::zero());
  _isPressing = false;
}

void JoystickController::SetHandle(bool activated) {
  if (_handle) _handle->gameObject()->SetActive(activated);
  if (_handleImage) _handleImage->SetActive(!activated);
  _isHandleActivated = activated;
}

void JoystickController::OnDrag(Engine::PointerEventData& eventData) {
  if (!_background || !_handle || !_background->gameObject()->activeInHierarchy() ||
      !_handle->gameObject()->activeInHierarchy()) {
    OnResetHandle();
    return;
  }
  const Engine::Vector3 origin = _background->position();
  const Engine::Vector2 range{(_background->rect().width - _handle->rect().width) * 0.5f,
                              (_background->rect().height - _handle->rect().height) * 0.5f};
  // With a background 200 wide and a handle 80 wide the range is 60: a finger 30 to the right
  // gives 0.5, one 90 to the right gives 1.5, which is cut to 1.
  Engine::Vector2 offset{(eventData.position.x - origin.x) / range.x, (eventData.position.y - origin.y) / range.y};
  if (offset.magnitude() > OFFSET) offset = offset.normalized();
  _inputPosition = offset;
  _handle->SetPosition({origin.x + offset.x * range.x, origin.y + offset.y * range.y, 0});
  _isPressing = true;
}

}  // namespace Plimora
