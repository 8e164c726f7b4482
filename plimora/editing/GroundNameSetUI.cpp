/*
 * Edits a plot's name in a small input that opens over the settings panel. StartGroundNameSetUI
 * fills the field and shows the input; confirming sets the name on the plot and saves the town. A
 * successful save and the back button both end in Finish, while a failed save leaves the input
 * open under a popup.
 */
#include "plimora/editing/GroundNameSetUI.h"

#include "engine/core/GameObject.h"
#include "plimora/editing/MiboGround.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

void GroundNameSetUI::StartGroundNameSetUI(MiboGround* ground, std::function<void()> onFinish) {
  _targetGround = ground;
  const std::string name = ground ? ground->GroundName() : std::string();
  if (_nameField) _nameField->SetTextWithoutNotify(name);
  // The field was filled without notifying, so the confirm button is brought up to date by hand.
  UpdateInputField(name);
  _onFinishNameSet = std::move(onFinish);
  gameObject()->SetActive(true);
}

void GroundNameSetUI::Update() {
  if (_nameField) UpdateInputField(_nameField->text());
}

void GroundNameSetUI::UpdateInputField(const std::string& text) {
  if (_confirmBtn) _confirmBtn->SetInteractable(!text.empty());
}

void GroundNameSetUI::OnClickConfirmBtn() {
  if (_isConfirming || !_targetGround || !_nameField || _nameField->text().empty()) return;
  Confirm(Engine::Ref<GroundNameSetUI>(this)).Forget();
}

// Static, with the Ref passed by value: the coroutine keeps its own copy and can test after the
// save whether the input still exists before touching a member.
Engine::Task<> GroundNameSetUI::Confirm(Engine::Ref<GroundNameSetUI> self) {
  self->_isConfirming = true;
  self->_targetGround->SetGroundName(self->_nameField->text());
  // Stays false when there is no editor, so that case ends in the failure popup too.
  bool saved = false;
  if (MiboTownEditor* editor = MiboTownEditor::Instance()) saved = co_await editor->SaveAndUploadAsync();
  if (!self) co_return;
  self->_isConfirming = false;
  if (saved) {
    self->Finish();
    co_return;
  }
  using namespace UI;
  if (PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(kNameFailed))
    popup->Show();
}

void GroundNameSetUI::OnClickBackBtn() { Finish(); }

void GroundNameSetUI::Finish() {
  gameObject()->SetActive(false);
  // Taken out of the field before the call, so a second Finish finds nothing to run.
  std::function<void()> finish = std::exchange(_onFinishNameSet, nullptr);
  if (finish) finish();
  _targetGround = nullptr;
  if (_nameField) _nameField->SetTextWithoutNotify("");
}

}  // namespace Plimora
