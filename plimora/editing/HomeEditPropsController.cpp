#include "plimora/editing/HomeEditPropsController.h"

#include "engine/render/Camera.h"
#include "plimora/editing/FurnitureEditor.h"

namespace Plimora {

void HomeEditPropsController::UpdatePosition() {
  FurnitureEditor* editor = _editor.get();
  EditableObject* target = editor ? editor->TargetObject() : nullptr;
  gameObject()->SetActive(target != nullptr);
  Engine::Camera* camera = Engine::Camera::main();
  if (target && camera) _moveButtonScreenPosition = camera->WorldToScreenPoint(target->transform()->position());
}

bool HomeEditPropsController::CanConfirm() const {
  FurnitureEditor* editor = _editor.get();
  return editor && editor->TargetObject() && !editor->IsOverLap() && editor->IsRaycastFloor();
}

void HomeEditPropsController::OnConfirmButtonClicked() {
  if (!CanConfirm()) return;
  FurnitureEditor* editor = _editor.get();
  if (EditableObject* target = editor->TargetObject()) target->CompleteFirstMove();
  editor->SelectFurniture(nullptr);
  OnConfirm.Invoke();
}

}  // namespace Plimora
