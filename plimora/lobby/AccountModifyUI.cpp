/*
 * Runs the account changes from opening a page to closing the container. The name and ID pages
 * work through their own components, while the password change is driven here: the proven current
 * password and the checked new one go into two stores, and the last page compares the repetition
 * and sends both. Each outcome that ends a change passes through CloseModifyUI, which hides the
 * pages and destroys the container. Steps that wait for the backend check afterwards that the
 * container still exists.
 */
#include "plimora/lobby/AccountModifyUI.h"

#include "engine/core/Objects.h"
#include "plimora/core/StringDefine.h"
#include "plimora/core/Utility.h"
#include "plimora/lobby/AccountManagerUI.h"
#include "plimora/lobby/AuthHelper.h"
#include "plimora/lobby/CommonPopups.h"
#include "plimora/lobby/PasswordChecks.h"

namespace Plimora {
namespace {

void SetActive(Engine::Component* part, bool active) {
  if (part) part->gameObject()->SetActive(active);
}

// A password page has no reference of its own and is reached through its input. Null input or a
// missing parent gives null, which ShowPasswordPage skips.
Engine::GameObject* PageOf(UI::PlimoraPasswordInputUI_Rich* input) {
  Engine::Transform* parent = input ? input->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

std::string Typed(const UI::PlimoraPasswordInputUI_Rich* input) {
  return input && input->InputField() ? input->InputField()->text() : std::string();
}

}  // namespace

// Copies only the template's references. Owner, password stores and listener handle start empty in
// the copy, so nothing typed or subscribed carries over. A new template field must be added here
// by hand, or instances will lack it.
AccountModifyUI::AccountModifyUI(const AccountModifyUI& other)
    : Engine::Behaviour(other),
      _nameModifyUI(other._nameModifyUI),
      _idModifyUI(other._idModifyUI),
      _passwordModifyUIRoot(other._passwordModifyUIRoot),
      _passwordConfirmUI(other._passwordConfirmUI),
      _passwordModifyUI(other._passwordModifyUI),
      _passwordModifyConfirmUI(other._passwordModifyConfirmUI),
      _recommendNameUI(other._recommendNameUI) {}

AccountManagerUI* AccountModifyUI::Owner() const { return _owner.get(); }

void AccountModifyUI::Init(AccountManagerUI* owner) { _owner = owner; }

void AccountModifyUI::OnClickChangeNameBtn() { SetActive(_nameModifyUI.get(), true); }

void AccountModifyUI::OnClickChangeIDButton() { SetActive(_idModifyUI.get(), true); }

void AccountModifyUI::CloseModifyUI() {
  SetActive(_nameModifyUI.get(), false);
  if (_passwordModifyUIRoot) _passwordModifyUIRoot->SetActive(false);
  SetActive(_idModifyUI.get(), false);
  SetActive(_recommendNameUI.get(), false);
  // Callers go on using this object after the call, as OnSuccessChangeNickname does with _owner,
  // so the destruction must stay deferred and not happen on the spot.
  Engine::Destroy(gameObject());
}

void AccountModifyUI::OnServerTrouble() {
  CloseModifyUI();
  CommonPopups::Show(StringDefine::SERVER_TROUBLE);
}

void AccountModifyUI::OnSuccessChangeNickname() {
  CloseModifyUI();
  if (_owner) _owner->UpdateAccount();
}

void AccountModifyUI::OnSuccessChangeID() { OnSuccessChangeNickname(); }

void AccountModifyUI::OnSuccessChangePassword() {
  CloseModifyUI();
  CommonPopups::Show(StringDefine::SUCCESS_CHANGE_PASSWORD);
}

// ---- password change --------------------------------------------------------------------------

void AccountModifyUI::ShowPasswordPage(UI::PlimoraPasswordInputUI_Rich* shown) {
  // Exactly the page whose input matches is shown: passing _passwordModifyUI hides the first and
  // third pages. Null hides them all.
  for (UI::PlimoraPasswordInputUI_Rich* input :
       {_passwordConfirmUI.get(), _passwordModifyUI.get(), _passwordModifyConfirmUI.get()})
    if (Engine::GameObject* page = PageOf(input)) page->SetActive(input == shown);
}

void AccountModifyUI::StartPasswordModify() {
  if (_passwordModifyUIRoot) _passwordModifyUIRoot->SetActive(true);
  for (UI::PlimoraPasswordInputUI_Rich* input :
       {_passwordConfirmUI.get(), _passwordModifyUI.get(), _passwordModifyConfirmUI.get()})
    if (input) input->Clear();
  ShowPasswordPage(_passwordConfirmUI.get());
}

void AccountModifyUI::ShowPasswordConfirmUI() { ShowPasswordPage(_passwordConfirmUI.get()); }
void AccountModifyUI::ShowPasswordModifyUI() { ShowPasswordPage(_passwordModifyUI.get()); }
void AccountModifyUI::ShowPasswordModifyConfirmUI() { ShowPasswordPage(_passwordModifyConfirmUI.get()); }

Engine::Task<> AccountModifyUI::OnClickCheckPasswordBtn() {
  Engine::Ref<AccountModifyUI> self(this);
  UI::PlimoraPasswordInputUI_Rich* input = _passwordConfirmUI.get();
  if (!input) co_return;
  const bool proven = co_await PasswordChecks::Prove(input, Network::UsageCodes::UpdatePassword);
  // The check on self covers input too, which lives on a page under this object.
  if (!self || !proven) co_return;
  // The store must be filled before Clear empties the field; the final step needs this password
  // again.
  confirmPasswordStore.emplace(Typed(input));
  input->Clear();
  ShowPasswordModifyUI();
}

void AccountModifyUI::OnClickPasswordModifyConfirmBtn() {
  UI::PlimoraPasswordInputUI_Rich* input = _passwordModifyUI.get();
  if (!input) return;
  // A password that breaks the rule stays on this page: "abc12345" gets the info text,
  // "newpass77!" goes on.
  if (!Utility::IsPasswordRuleMatched(Typed(input))) {
    input->SetInfoText(std::string(StringDefine::UNAVAILABLE_PASSWORD));
    return;
  }
  modifiedPasswordStore.emplace(Typed(input));
  input->Clear();
  ShowPasswordModifyConfirmUI();
}

Engine::Task<> AccountModifyUI::OnClickPasswordModifyFinalBtn() {
  Engine::Ref<AccountModifyUI> self(this);
  UI::PlimoraPasswordInputUI_Rich* input = _passwordModifyConfirmUI.get();
  // Without both earlier steps there is nothing to send, so the press does nothing.
  if (!input || !confirmPasswordStore || !modifiedPasswordStore) co_return;
  const PasswordStore repeated(Typed(input));
  // A mismatch keeps both stores, so the user can retype the repetition without starting over.
  if (repeated != *modifiedPasswordStore) {
    input->SetInfoText(std::string(StringDefine::PASSWORD_NOT_EQUALS));
    co_return;
  }
  const bool changed = co_await AuthHelper::ChangePassword(confirmPasswordStore->DecryptedPassword(),
                                                           modifiedPasswordStore->DecryptedPassword());
  if (!self) co_return;
  if (!changed) {
    // A failed change also ends the container, so a new attempt begins with the current password
    // again.
    OnServerTrouble();
    co_return;
  }
  if (_passwordModifyConfirmUI) _passwordModifyConfirmUI->Clear();
  OnSuccessChangePassword();
}

// Going back to the first page means proving the current password again, as its field was cleared
// on the way forward.
void AccountModifyUI::OnClickPasswordModifyBackBtn() {
  if (_passwordModifyUI) _passwordModifyUI->Clear();
  ShowPasswordConfirmUI();
}

void AccountModifyUI::OnClickPasswordFinalBackBtn() {
  if (_passwordModifyConfirmUI) _passwordModifyConfirmUI->Clear();
  ShowPasswordModifyUI();
}

// ---- recommender ------------------------------------------------------------------------------

void AccountModifyUI::StartRegistRecommender() {
  RecommenderNameUI* page = _recommendNameUI.get();
  if (!page) return;
  page->gameObject()->SetActive(true);
  // Pressing the button again while the container lives would otherwise add a second listener and
  // register the recommender twice.
  page->OnEndedProcess.Remove(recommenderHandle_);
  // The listener holds the owner, not this container, because RegistRecommend closes the container
  // before it sends anything.
  Engine::Ref<AccountManagerUI> owner = _owner;
  recommenderHandle_ = page->OnEndedProcess.Add([owner](std::optional<std::int32_t> seqNo) {
    if (owner) owner->RegistRecommend(seqNo).Forget();
  });
}

void AccountModifyUI::EndRegistRecommener() {
  if (_recommendNameUI) _recommendNameUI->OnEndedProcess.Remove(recommenderHandle_);
  // Zero stands for no listener, as in a new container.
  recommenderHandle_ = 0;
  CloseModifyUI();
}

}  // namespace Plimora
