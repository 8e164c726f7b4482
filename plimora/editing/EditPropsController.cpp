/*
 * Places the floating controls over the editor's target and passes their button events on. Init
 * must come first: it finds the camera and the canvas, and without either UpdatePosition leaves
 * the controls where they are. Button listeners live only while the object is enabled, and the
 * move handle's events go straight to the editor, which can ask for the handle's position in
 * return.
 */
#include "plimora/editing/EditPropsController.h"

#include "engine/ui/Canvas.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/core/Client.h"
#include "plimora/editing/EditableObject.h"

namespace Plimora {

void EditPropsController::Init(PlimoraEditorBase* targetEditor) {
  _targetEditor = targetEditor;
  Client* client = Client::GetInstance();
  if (CameraController* rig = client ? client->CameraController() : nullptr) _targetCamera = rig->camera();
  _rectTransform = Engine::RectTransform::Of(transform());
  // The search starts at the parent, so a canvas on the controls' own object is not taken.
  if (Engine::Transform* parent = transform()->parent())
    if (auto* canvas = parent->gameObject()->GetComponentInParent<Engine::Canvas>(true))
      _canvasRectTransform = Engine::RectTransform::Of(canvas->transform());
  if (_moveButton) _moveButtonRectTransform = Engine::RectTransform::Of(_moveButton->transform());
}

void EditPropsController::Activate() {
  // Placed before it is shown, so it does not appear at its old place.
  UpdatePosition();
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void EditPropsController::Deactivate() {
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void EditPropsController::UpdatePosition() {
  EditableObject* target = _targetEditor ? _targetEditor->TargetObject() : nullptr;
  if (!target || !_targetCamera || !_rectTransform || !_canvasRectTransform) return;
  const Engine::Vector3 viewport = _targetCamera->WorldToViewportPoint(target->centerPos());
  const Engine::Rect canvas = _canvasRectTransform->rect();
  // Viewport coordinates run from 0 to 1 from the lower left, the anchored position from the
  // canvas's middle. On a canvas of 1920 by 1080, (0.75, 0.5) becomes (480, 0).
  _rectTransform->SetAnchoredPosition(
      {viewport.x * canvas.width - canvas.width / 2, viewport.y * canvas.height - canvas.height / 2});
}

// Undoes the shift to the middle made in UpdatePosition: on a 1920 by 1080 canvas, controls at
// (480, 0) with the handle at (40, -30) give (1480, 510, 0). Zero until Init has found both
// rectangles.
Engine::Vector3 EditPropsController::MoveButtonScreenPosition() const {
  if (!_rectTransform || !_canvasRectTransform) return {};
  const Engine::Vector2 own = _rectTransform->anchoredPosition();
  const Engine::Vector2 handle =
      _moveButtonRectTransform ? _moveButtonRectTransform->anchoredPosition() : Engine::Vector2{};
  const Engine::Rect canvas = _canvasRectTransform->rect();
  // The handle sits at its offset from the controller, so the offset adds to the controller's place.
  return {own.x + canvas.width / 2 + handle.x, own.y + canvas.height / 2 + handle.y, 0};
}

void EditPropsController::OnEnable() {
  // The handles are kept so that OnDisable removes exactly these listeners; otherwise each time
  // the controls are shown again one click would act once more. The calls are virtual, so a
  // derived controller's action runs.
  if (_confirmButton) confirmListener_ = _confirmButton->onClick.AddListener([this] { OnConfirm(); });
  if (_rotateButton) rotateListener_ = _rotateButton->onClick.AddListener([this] { OnRotate(); });
  if (_deleteButton) deleteListener_ = _deleteButton->onClick.AddListener([this] { OnDelete(); });
  if (!_moveButton) return;
  downListener_ = _moveButton->OnDown().AddListener([this] { OnMoveButtonDown(); });
  upListener_ = _moveButton->OnUp().AddListener([this] { OnMoveButtonUp(); });
  pressListener_ = _moveButton->OnPress().AddListener([this] { OnMoveButtonPress(); });
}

void EditPropsController::OnDisable() {
  if (_confirmButton) _confirmButton->onClick.RemoveListener(confirmListener_);
  if (_rotateButton) _rotateButton->onClick.RemoveListener(rotateListener_);
  if (_deleteButton) _deleteButton->onClick.RemoveListener(deleteListener_);
  if (!_moveButton) return;
  _moveButton->OnDown().RemoveListener(downListener_);
  _moveButton->OnUp().RemoveListener(upListener_);
  _moveButton->OnPress().RemoveListener(pressListener_);
}

void EditPropsController::OnMoveButtonDown() {
  if (_targetEditor) _targetEditor->OnMoveButtonDown();
}
void EditPropsController::OnMoveButtonPress() {
  if (_targetEditor) _targetEditor->OnMoveButtonPress();
}
void EditPropsController::OnMoveButtonUp() {
  if (_targetEditor) _targetEditor->OnMoveButtonUp();
}

}  // namespace Plimora
