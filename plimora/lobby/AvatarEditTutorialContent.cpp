/*
 * Leads the user from two opening talks through one avatar edit to its save. StartContentAsync
 * plays the talks and then puts a listener on the home's avatar button; that click runs
 * StartAvatarEdit, which puts a second listener on the editor's save button, and that save runs
 * EndContent. What StartAvatarEdit takes away in the decorate panel, EndContent gives back. The
 * buttons belong to other UI, so StopListening takes both listeners off at the end and again on
 * destroy.
 */
#include "plimora/lobby/AvatarEditTutorialContent.h"

#include "engine/ui/Button.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/avatar/AvatarDecorateEditUI.h"
#include "plimora/core/Client.h"
#include "plimora/editing/HomeManager.h"
#include "plimora/lobby/NewGuideUI.h"
#include "plimora/space/XRSpaceStructure.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/DialogNPCTalkPlayer.h"
#include "plimora/world/InteractionBtn.h"
#include "plimora/world/MirrorInteraction.h"

namespace Plimora {

namespace {

MirrorInteraction* HomeMirror() {
  HomeManager* home = HomeManager::Instance();
  ZARARezaz::XRSpaceStructure* space = home ? home->XRSpaceStructure() : nullptr;
  return space ? space->GetComponentInChildren<MirrorInteraction>() : nullptr;
}

void HideAvatarGuide() {
  if (UI::HomeInteractionBtnGroup* row = UI::HomeInteractionBtnGroup::Instance())
    if (NewGuideUI* guide = row->AvatarEditBtnGuide()) guide->Hide();
}

}  // namespace

void AvatarEditTutorialContent::AssginNecessaryObj() {
  TutorialContent::AssginNecessaryObj();
  Client* client = Client::GetInstance();
  if (!client) return;
  if (Engine::GameObject* canvas = client->MainCanvas()) {
    Engine::Transform* root = canvas->transform();
    // Takes the first two children of the main canvas by position, so reordering that canvas
    // changes what is hidden here; a canvas with one child adds just that one.
    for (int i = 0; i < 2 && i < root->childCount(); ++i) _disappearObject.AddObject(root->GetChild(i)->gameObject());
  }
  _disappearObject.AddObject(client->PetUICanvas());
  _disappearObject.AddObject(client->UserPointUI());
}

// Runs each frame, so a home-edit button that comes back on after the start is hidden again at the
// next update.
void AvatarEditTutorialContent::Update() {
  UI::HomeInteractionBtnGroup* row = UI::HomeInteractionBtnGroup::Instance();
  Engine::GameObject* editButton = row ? row->HomeEditBtn() : nullptr;
  if (editButton && editButton->activeSelf()) row->HideHomeEditBtn();
}

Engine::Task<> AvatarEditTutorialContent::StartContentAsync() {
  // Kept across the awaits and tested after each one: the content can be destroyed while a talk
  // plays, and its fields must not be touched then.
  Engine::Ref<AvatarEditTutorialContent> self(this);
  TutorialContent::StartContent();
  SetControllerEnable(true);
  SetPicking(false);
  if (UI::HomeInteractionBtnGroup* row = UI::HomeInteractionBtnGroup::Instance()) {
    row->HideExitHome();
    row->DeactiveAllButtons();
  }
  Engine::Task<> first = DialogNPCTalkPlayer::PlayEventTalk("Nimbi", "00005");
  co_await first;
  if (!self) co_return;
  Engine::Task<> second = DialogNPCTalkPlayer::PlayEventTalk("Nimbi", "00006");
  co_await second;
  if (!self) co_return;
  ShowExplain(_avatarText.get(), "배치한 거울 앞으로 이동해서 W를 꾸며보세요");
  // Looked up afresh, since the row found before the talks may be gone by now.
  UI::HomeInteractionBtnGroup* row = UI::HomeInteractionBtnGroup::Instance();
  InteractionBtn* avatarButton = row ? row->AvatarEditBtn() : nullptr;
  _avatarButton = avatarButton ? avatarButton->Btn() : nullptr;
  if (Engine::Button* button = _avatarButton.get())
    _avatarClickHandle = button->onClick.AddListener([self] {
      if (self) self->StartAvatarEdit();
    });
  if (MirrorInteraction* mirror = HomeMirror()) _mirrorArrow = MakeArrowOver(mirror->transform(), false);
  SetPicking(true);
  _avatarAndPetDecorateEditUIPanel = UI::PlimoraUIManager::Instance().PeekUI<AvatarAndPetDecorateEditUIPanel>();
}

void AvatarEditTutorialContent::StartAvatarEdit() {
  ShowExplain(_avatarText.get(), "네가 원하는 모습으로 마음껏 꾸며봐~");
  HideAvatarGuide();
  AvatarAndPetDecorateEditUIPanel* panel = _avatarAndPetDecorateEditUIPanel.get();
  AvatarDecorateEditUI* editor = panel ? panel->GetAvatarDecorateEditUI() : nullptr;
  if (!editor) return;
  if (Engine::Button* close = editor->CloseButton()) close->gameObject()->SetActive(false);
  // _saveButton doubles as the mark that the listener is on. The avatar button can be clicked
  // again before a save; without this test the second click would add a second listener, and the
  // overwritten handle would leave the first one on for good.
  if (!_saveButton && editor->_saveButton) {
    _saveButton = editor->_saveButton;
    _saveClickHandle = _saveButton->onClick.AddListener([self = Engine::Ref<AvatarEditTutorialContent>(this)] {
      if (self) self->EndContent();
    });
  }
  panel->ActiveSwitchUI(false);
}

void AvatarEditTutorialContent::EndContent() {
  if (_ended) return;
  _ended = true;
  TutorialContent::EndContent();
  AvatarAndPetDecorateEditUIPanel* panel = _avatarAndPetDecorateEditUIPanel.get();
  AvatarDecorateEditUI* editor = panel ? panel->GetAvatarDecorateEditUI() : nullptr;
  if (Engine::Button* close = editor ? editor->CloseButton() : nullptr) close->gameObject()->SetActive(true);
  if (panel) panel->ActiveSwitchUI(true);
  HideAvatarGuide();
  HideExplain(_avatarText.get());
  StopListening();
  if (_mirrorArrow) _mirrorArrow->SetActive(false);
  SetActiveSceneProgress(2, true);
}

// Clearing the buttons and handles makes a second call, as from OnDestroy after EndContent, do
// nothing.
void AvatarEditTutorialContent::StopListening() {
  if (_saveButton) _saveButton->onClick.RemoveListener(_saveClickHandle);
  if (_avatarButton) _avatarButton->onClick.RemoveListener(_avatarClickHandle);
  _saveButton = nullptr;
  _avatarButton = nullptr;
  _saveClickHandle = _avatarClickHandle = 0;
}

}  // namespace Plimora
