/*
 * Drives the confirm, rotate and delete buttons from the state of the editor's selected prop.
 * Update refreshes what may be pressed, and the button handlers pass the action on to the editor.
 * Delete takes a detour through a warning popup when a family host is about to remove the family's
 * ground.
 */
#include "plimora/editing/TownEditPropsController.h"

#include "plimora/editing/MiboGround.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/editing/TownItemCategoryCodes.h"
#include "plimora/social/MemberManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

MiboTownEditor* TownEditPropsController::TargetEditor() const {
  // Null when the held editor is gone or is not a town editor; the methods here then do nothing,
  // and CanConfirm is false.
  return dynamic_cast<MiboTownEditor*>(_targetEditor.get());
}

bool TownEditPropsController::CanConfirm() const {
  MiboTownEditor* editor = TargetEditor();
  EditableObject* target = editor ? editor->TargetObject() : nullptr;
  return target && !editor->IsOverlapped() && editor->IsRaycastFloor() && target->CanPlace();
}

void TownEditPropsController::Update() {
  const bool canConfirm = CanConfirm();
  // Once the prop could be placed it may be turned even where it overlaps for a moment.
  if (canConfirm && _rotateButton) _rotateButton->SetInteractable(true);
  if (_confirmButton) _confirmButton->SetInteractable(canConfirm);
  MiboTownEditor* editor = TargetEditor();
  // Without a target the delete button keeps its last state, whereas confirm is switched off,
  // since CanConfirm needs a target.
  if (EditableObject* target = editor ? editor->TargetObject() : nullptr; target && _deleteButton)
    _deleteButton->SetInteractable(target->IsDeletableObject());
}

void TownEditPropsController::OnConfirm() {
  if (MiboTownEditor* editor = TargetEditor()) editor->ClearTargetProp();
  Deactivate();
}

void TownEditPropsController::OnRotate() {
  if (MiboTownEditor* editor = TargetEditor()) editor->Rotate();
}

bool TownEditPropsController::AsksBeforeDelete(const EditableObject& target) {
  // The cases that need no question leave early. A missing member record also counts as not being
  // the host, so the delete then goes ahead unasked.
  if (target.PropData().Type != static_cast<std::int32_t>(TownItemCategoryCodes::Ground)) return false;
  const MiboGround* ground = target.GetComponent<MiboGround>();
  if (!ground || !ground->IsFamilyGround() || !ground->CanEnterGround()) return false;
  const std::optional<MemberData>& me = MemberManager::Instance()->MyMemberData();
  return me && me->familyUserTypeCode == MemberManager::ADMIN_CODE;
}

void TownEditPropsController::OnDelete() {
  MiboTownEditor* editor = TargetEditor();
  EditableObject* target = editor ? editor->TargetObject() : nullptr;
  if (!target) return;
  if (!AsksBeforeDelete(*target)) {
    editor->Delete(true);
    return;
  }
  using namespace UI;
  // The answer comes later: it deletes only the plot it was asked about, if that is still selected.
  Engine::Ref<MiboTownEditor> askedEditor(editor);
  Engine::Ref<EditableObject> asked(target);
  // Holds weak references instead of raw pointers, since the editor or the plot may be destroyed
  // while the popup is open.
  auto confirm = [askedEditor, asked] {
    MiboTownEditor* still = askedEditor.get();
    if (still && asked && still->TargetObject() == asked.get()) still->Delete(true);
  };
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() |
                                setOption<PlimoraUICommonPopup::WarningOptions>() |
                                setContent(kFamilyGroundDeleteContent) |
                                setSemicontent(kFamilyGroundDeleteSemicontent) | showCancelButton() |
                                addConfirmButtonClicked(UIAction(confirm));
  // If no popup could be had, nothing is deleted.
  if (popup) popup->Show();
}

}  // namespace Plimora
