/*
 * Runs the account ID change as a chain of pages, a page being the parent object of its input.
 * Confirm handlers open the next page through ShowPage, which hides the others and pushes the page
 * being left onto _prevPage; the back button pops that stack. The password and new-ID steps are
 * coroutines that move on only when their awaited requests succeed, and they test their Ref
 * handles after each wait because the objects may be destroyed meanwhile.
 */
#include "plimora/lobby/IDModifyUI.h"

#include <memory>

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/StringDefine.h"
#include "plimora/lobby/AccountModifyUI.h"
#include "plimora/lobby/CommonPopups.h"
#include "plimora/lobby/PasswordChecks.h"

namespace Plimora {
namespace {

using Network::MiboNetworkManager;

Engine::GameObject* PageOf(Engine::Component* input) {
  Engine::Transform* parent = input ? input->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

std::string Typed(const UI::PlimoraTextInputUI_Rich* input) {
  return input && input->InputField() ? input->InputField()->text() : std::string();
}

}  // namespace

void IDModifyUI::Awake() { _owner = GetComponentInParent<AccountModifyUI>(true); }

void IDModifyUI::OnEnable() {
  // The stack and the current page are reset before the first page is shown; otherwise ShowPage
  // would push the page left over from last time as one to go back to.
  _prevPage.clear();
  _currentPage = nullptr;
  IDConfirm_Show();
}

void IDModifyUI::HideAll() {
  for (Engine::Component* input : {static_cast<Engine::Component*>(_idConfirmUI.get()),
                                   static_cast<Engine::Component*>(_idPasswordConfirmUI.get()),
                                   static_cast<Engine::Component*>(_targetIdCheckUI.get()),
                                   static_cast<Engine::Component*>(_idFinishUI.get())})
    if (Engine::GameObject* page = PageOf(input)) page->SetActive(false);
}

void IDModifyUI::ClearAll() {
  for (UI::PlimoraTextInputUI_Rich* input :
       {_idConfirmUI.get(), static_cast<UI::PlimoraTextInputUI_Rich*>(_idPasswordConfirmUI.get()),
        _targetIdCheckUI.get(), _idFinishUI.get()})
    if (input) input->Clear();
}

// Going from the current ID through the password to the new ID grows the stack to {ID, password}.
// A null page hides the rest and leaves no current page, so the next call pushes nothing.
void IDModifyUI::ShowPage(Engine::GameObject* page) {
  HideAll();
  if (_currentPage) _prevPage.push_back(_currentPage);
  if (page) page->SetActive(true);
  _currentPage = page;
}

void IDModifyUI::FillAccount(UI::PlimoraTextInputUI_Rich* input) {
  if (!input) return;
  input->Clear();
  input->SetText(MiboNetworkManager::Instance().GetUserData().DecrypytedAccount().value_or(""));
}

void IDModifyUI::IDConfirm_Show() {
  ShowPage(PageOf(_idConfirmUI.get()));
  FillAccount(_idConfirmUI.get());
}

void IDModifyUI::PasswordConfirm_Show() {
  ShowPage(PageOf(_idPasswordConfirmUI.get()));
  if (_idPasswordConfirmUI) _idPasswordConfirmUI->Clear();
}

Engine::Task<> IDModifyUI::PasswordConfirm_ConfirmButtonClicked() {
  Engine::Ref<IDModifyUI> self(this);
  UI::PlimoraPasswordInputUI_Rich* input = _idPasswordConfirmUI.get();
  if (!input) co_return;
  const bool proven = co_await PasswordChecks::Prove(input, Network::UsageCodes::UpdateAccount);
  if (!self || !proven) co_return;
  input->Clear();
  TargetIDCheck_Show();
}

void IDModifyUI::TargetIDCheck_Show() {
  ShowPage(PageOf(_targetIdCheckUI.get()));
  if (_targetIdCheckUI) _targetIdCheckUI->Clear();
}

Engine::Task<> IDModifyUI::TargetIDCheck_ConfirmButtonClicked() {
  Engine::Ref<IDModifyUI> self(this);
  Engine::Ref<UI::PlimoraTextInputUI_Rich> input = _targetIdCheckUI;
  if (!input) co_return;
  // Copied before the first wait, so the ID that is checked and the ID that is set are the same
  // text even if the field is edited meanwhile.
  const std::string account = Typed(input.get());
  Network::OnErrorAction onError = [input] {
    if (input) input->SetInfoText(std::string(StringDefine::ERROR_NETWORK));
  };
  MiboNetworkManager& client = MiboNetworkManager::Instance();
  const std::optional<bool> taken = co_await client.DuplicateAccountYn(account, std::move(onError));
  if (!self || !input) co_return;
  // An empty optional means the check gave no answer; only a definite false lets the change go on.
  if (!taken) {
    input->SetInfoText(std::string(StringDefine::ERROR_NETWORK));
    co_return;
  }
  if (*taken) {
    input->SetInfoText(std::string(StringDefine::DUPLICATED_ID));
    co_return;
  }
  const bool set = co_await client.SetAccount(account);
  if (!self || !input) co_return;
  if (!set) {
    CommonPopups::Show(StringDefine::ERROR_CHANGE_ACCOUNT);
    co_return;
  }
  input->Clear();
  IDFinish_Show();
}

void IDModifyUI::IDFinish_Show() {
  ShowPage(PageOf(_idFinishUI.get()));
  FillAccount(_idFinishUI.get());
}

void IDModifyUI::IDFinish_ConfirmButtonClicked() {
  ClearAll();
  if (_owner) _owner->OnSuccessChangeID();
}

// The page being left is not pushed, so with {ID, password} on the stack, back shows the password
// page and leaves {ID}. With an empty stack the inputs are cleared and the owner closes the
// container.
void IDModifyUI::OnBackButtonClicked() {
  if (_currentPage) _currentPage->SetActive(false);
  if (_prevPage.empty()) {
    ClearAll();
    if (_owner) _owner->CloseModifyUI();
    return;
  }
  _currentPage = _prevPage.back();
  _prevPage.pop_back();
  if (_currentPage) _currentPage->SetActive(true);
}

}  // namespace Plimora
