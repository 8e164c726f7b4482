/*
 * Leads the user through the first home edit by reacting to three signals of the furniture editor:
 * edit start, the confirm button and the save. Starting the content holds the controls back for a
 * congratulation, then the edit step turns them on and attaches the listeners. Edit start and each
 * confirm run the same mirror check, which either repeats the mirror hint or moves on to the save
 * hint. The save detaches the listeners before it ends the content and advances the home's
 * progress.
 */
#include "plimora/lobby/FurnitureEditTutorialContent.h"

#include "engine/core/Wait.h"
#include "plimora/editing/FurnitureEditor.h"
#include "plimora/editing/HomeDecorateEditUI.h"
#include "plimora/editing/HomeEditPropsController.h"
#include "plimora/editing/HomeManager.h"
#include "plimora/editing/TrendItemCategoryCodes.h"
#include "plimora/lobby/NewGuideUI.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"

namespace Plimora {

namespace {

// The controls' own confirm runs first (they bind at creation), so the check sees the placed piece.
Engine::Button* ConfirmOf(FurnitureEditor* editor) {
  // Any link of this chain may be missing, so callers must handle a null button.
  HomeDecorateEditUI* panel = editor ? editor->EditUI() : nullptr;
  HomeEditPropsController* props = panel ? panel->ControllerUI() : nullptr;
  return props ? props->ConfirmButton() : nullptr;
}

}  // namespace

void FurnitureEditTutorialContent::AssginNecessaryObj() {
  TutorialContent::AssginNecessaryObj();
  AddOverlayToHideSet();
}

void FurnitureEditTutorialContent::StartContent() {
  TutorialContent::StartContent();
  HomeManager* home = HomeManager::Instance();
  // With no home manager the editor stays null; the edit hint is still shown then, but nothing is
  // listened to.
  _furnitureEditor = home ? home->HomeEditor() : nullptr;
  if (UI::HomeInteractionBtnGroup* row = UI::HomeInteractionBtnGroup::Instance()) row->HideExitHome();
  ShowExplain(_successDwellprint.get(), "MY 타운에 우리집을 성공적으로 만들었습니다");
  SetControllerEnable(false);
  StartCoroutine(ShowPanelRoutine(kPanelWaitTime));
  SetPicking(false);
}

void FurnitureEditTutorialContent::ShowPanel() {
  StartFurnitureEdit();
  HideExplain(_successDwellprint.get());
}

// Can be reached from ShowPanel and from the tutorial button, so it has to tolerate a second call.
void FurnitureEditTutorialContent::StartFurnitureEdit() {
  SetControllerEnable(true);
  HideExplain(_successDwellprint.get());
  ShowExplain(_startEditHome.get(), "우리집을 꾸며보세요. 시작해볼까요?");
  if (UI::HomeInteractionBtnGroup* row = UI::HomeInteractionBtnGroup::Instance())
    if (NewGuideUI* guide = row->HomeEditBtnGudie()) guide->ShowDetailGuide();
  FurnitureEditor* editor = _furnitureEditor.get();
  if (!editor) return;
  // Drops the handles of an earlier call first; otherwise they would be overwritten and their
  // listeners could no longer be removed.
  StopListening();
  // The callbacks test this reference before use, because the editor's events can fire after the
  // content is gone.
  const Engine::Ref<FurnitureEditTutorialContent> self(this);
  _editStartHandle = editor->OnEditStartEvent.Add([self] {
    if (self) self->StartSelectFurniture();
  });
  if (Engine::Button* confirm = ConfirmOf(editor))
    _confirmHandle = confirm->onClick.AddListener([self] {
      if (self) self->CheckFurnitureTutorial();
    });
  _saveHandle = editor->OnSaveEvent.Add([self] {
    if (self) self->CompleteFurnitureEditTutorial();
  });
}

void FurnitureEditTutorialContent::StartSelectFurniture() {
  HideExplain(_startEditHome.get());
  FurnitureEditor* editor = _furnitureEditor.get();
  // Edit start is handled once: opening the editor again must not switch the user back to the
  // mirror category.
  if (editor) editor->OnEditStartEvent.Remove(_editStartHandle);
  _editStartHandle = 0;
  if (HomeDecorateEditUI* panel = editor ? editor->EditUI() : nullptr)
    panel->ChangeCategory(TrendItemCategoryCodes::Mirror);
  CheckFurnitureTutorial();
}

void FurnitureEditTutorialContent::CheckFurnitureTutorial() {
  // Clears the hints first, so that one left from the previous step does not stay beside the next
  // one.
  for (const auto* text : {&_saveDwellprint, &_mirrorEdit, &_memoCreatorEdit, &_justEdit}) HideExplain(text->get());
  HomeManager* home = HomeManager::Instance();
  // While there is no mirror the confirm listener stays attached, so the next confirm runs this
  // check again. With no home manager the flow goes on to the save step instead of getting stuck.
  if (home && !home->HasMirror()) {
    ShowFurnitureMirrorEdit().Forget();
    return;
  }
  FurnitureEditor* editor = _furnitureEditor.get();
  if (editor) editor->FinishGuideToPlaceMirror();
  if (Engine::Button* confirm = ConfirmOf(editor)) confirm->onClick.RemoveListener(_confirmHandle);
  _confirmHandle = 0;
  StartSaveEdit();
}

Engine::Task<> FurnitureEditTutorialContent::ShowFurnitureMirrorEdit() {
  // The task outlives this call, so it keeps its own references and does not rely on `this`
  // staying valid across the wait.
  Engine::Ref<FurnitureEditTutorialContent> self(this);
  ShowExplain(_mirrorEdit.get(), "거울을 배치해주세요! 거울을 배치하면 내 아바타 꾸미기를 할 수 있어요!");
  Engine::Ref<FurnitureEditor> editor = _furnitureEditor;
  // Also stops waiting when the content or the editor goes away; the line after it tells that case
  // from a picked-up piece.
  co_await Engine::WaitUntil([self, editor] { return !self || !editor || editor->HasTargetObject(); });
  if (!self || !editor) co_return;
  ShowExplain(_mirrorEdit.get(), "체크 버튼을 선택해서 거울을 배치해주세요!");
}

void FurnitureEditTutorialContent::StartSaveEdit() {
  for (const auto* text : {&_mirrorEdit, &_memoCreatorEdit, &_justEdit}) HideExplain(text->get());
  ShowExplain(_saveDwellprint.get(), "[꾸미기 저장] 버튼을 눌러 편집을 완료하세요!");
}

void FurnitureEditTutorialContent::CompleteFurnitureEditTutorial() {
  SetControllerEnable(false);
  HideExplain(_saveDwellprint.get());
  // Must come before the end: a later save in the same visit would otherwise complete the content
  // again and move the progress.
  StopListening();
  EndContent();
}

void FurnitureEditTutorialContent::EndContent() {
  TutorialContent::EndContent();
  SetControllerEnable(true);
  SetPicking(true);
  // Comes last because the new progress starts the next content at once; the controls and picking
  // set above would otherwise override what that content sets up.
  SetActiveSceneProgress(1, true);
}

// Called before listening anew, on completion and on destruction. The handles go back to 0, which
// stands for not listening.
void FurnitureEditTutorialContent::StopListening() {
  FurnitureEditor* editor = _furnitureEditor.get();
  if (!editor) return;
  editor->OnEditStartEvent.Remove(_editStartHandle);
  editor->OnSaveEvent.Remove(_saveHandle);
  if (Engine::Button* confirm = ConfirmOf(editor)) confirm->onClick.RemoveListener(_confirmHandle);
  _editStartHandle = _confirmHandle = _saveHandle = 0;
}

}  // namespace Plimora
