/*
 * Passes the presses of the floating controls on to the furniture editor that is the current
 * target, and switches the controls between a normal and a calendar look. The target is looked up
 * again on each call, so with no editor, or one of another kind, the handlers leave the furniture
 * alone. Both looks are parts under one GameObject, so the look is chosen before that object is
 * shown.
 */
#include "plimora/editing/HomeEditPropsController.h"

#include "plimora/editing/FurnitureEditor.h"

namespace Plimora {
namespace {

void SetShown(Engine::Component* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

}  // namespace

FurnitureEditor* HomeEditPropsController::TargetEditor() const {
  return dynamic_cast<FurnitureEditor*>(_targetEditor.get());
}

bool HomeEditPropsController::CanConfirm() const {
  FurnitureEditor* editor = TargetEditor();
  EditableObject* target = editor ? editor->TargetObject() : nullptr;
  // With no editor the target is null too, and the chain stops before it reads the editor.
  return target && !editor->IsOverLap() && editor->IsRaycastFloor() && target->CanPlace();
}

void HomeEditPropsController::Update() {
  if (_confirmButton) _confirmButton->SetInteractable(CanConfirm());
}

void HomeEditPropsController::OnConfirm() {
  if (FurnitureEditor* editor = TargetEditor()) editor->ResetEditor();
  // Runs without an editor as well, so confirming hides the controls either way.
  Deactivate();
}

void HomeEditPropsController::OnRotate() {
  if (FurnitureEditor* editor = TargetEditor()) editor->RotateFurniture();
}

void HomeEditPropsController::OnDelete() {
  if (FurnitureEditor* editor = TargetEditor()) editor->PrpareDeleteSelectFurniture();
}

void HomeEditPropsController::Activate() {
  ShowLook(false);
  EditPropsController::Activate();
}

void HomeEditPropsController::ActivateCalendarEdit() {
  if (gameObject()->activeSelf()) return;
  ShowLook(true);
  UpdatePosition();
  gameObject()->SetActive(true);
}

void HomeEditPropsController::ShowLook(bool calendar) {
  SetShown(_normalBG.get(), !calendar);
  SetShown(_rotateButton.get(), !calendar);
  SetShown(_deleteButton.get(), !calendar);
  SetShown(_calendarBG.get(), calendar);
  SetShown(_calendarRotationBtn.get(), calendar);
}

}  // namespace Plimora
