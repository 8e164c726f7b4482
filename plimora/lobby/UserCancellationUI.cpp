/*
 * Builds and drives the account withdrawal page. A click on the confirm button has the typed
 * password proven, moves it from the field into a PasswordStore and asks once more in a popup; the
 * popup's action carries the store to ProcessUserCancellation, which calls the backend and then
 * logs out or shows why it failed. The two coroutines are started detached from clicks, so what
 * runs after a wait cannot count on the page still being there.
 */
#include "plimora/lobby/UserCancellationUI.h"

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/PlimoraExceptionExtensions.h"
#include "plimora/core/StringDefine.h"
#include "plimora/lobby/CommonPopups.h"
#include "plimora/lobby/LobbyUIBuild.h"
#include "plimora/lobby/PasswordChecks.h"
#include "plimora/ui/PlimoraUIPanelManagerBase.h"

namespace Plimora {
namespace {

using Network::MiboNetworkManager;

// Shows a one-button popup in the warning style; when no popup can be made, nothing is shown.
void ShowWarning(std::string_view content, std::string_view detail) {
  UI::PlimoraUICommonPopup* popup = CommonPopups::Make(content);
  if (!popup) return;
  popup->SetOption<UI::PlimoraUICommonPopup::WarningOptions>();
  popup->SetSemicontent(std::string(detail));
  popup->SetConfirmButtonText(std::string(StringDefine::BTN_CONFIRM));
  popup->Show();
}

}  // namespace

Engine::Task<> UserCancellationUI::OnClickCheckPasswordBtnUserCancellation() {
  // The page can be closed while the proof is under way. This reference turns empty then, and the
  // check after the wait stops before the input field, which is part of the page, is touched.
  Engine::Ref<UserCancellationUI> self(this);
  UI::PlimoraPasswordInputUI_Rich* input = _userCancellationPasswordConfirmUI.get();
  if (!input) co_return;
  const bool proven = co_await PasswordChecks::Prove(input, Network::UsageCodes::UserCancellation);
  if (!self || !proven) co_return;
  // The password is taken before Clear empties the field. From here on it is held by the store,
  // which the popup's action copies.
  PasswordStore store(input->InputField()->text());
  input->Clear();
  UI::PlimoraUICommonPopup* popup = CommonPopups::Make(StringDefine::LEAVE_PLIMORA, StringDefine::LEAVE_PLIMORA_DETAIL);
  if (!popup) co_return;
  // The captions sit on the opposite slots: "확인" is the cancel slot, and it withdraws.
  Engine::Ref<UI::PlimoraPasswordInputUI_Rich> field(input);
  popup->SetConfirmButtonText(std::string(StringDefine::BTN_CANCEL));
  // Withdraws nothing. The field is held by reference, since the popup may still be open when the
  // page is gone.
  popup->AddConfirmButtonClicked([field] {
    if (field) field->Clear();
  });
  popup->ShowCancelButton();
  popup->SetCancelButtonText(std::string(StringDefine::BTN_CONFIRM));
  // If the page has been destroyed by the time of the click, no request is sent.
  popup->AddCancelButtonClicked([self, store] {
    if (self) self->ProcessUserCancellation(store).Forget();
  });
  popup->Show();
}

// Takes the store by value, so the coroutine has its own copy and does not depend on the popup
// action that started it.
Engine::Task<> UserCancellationUI::ProcessUserCancellation(PasswordStore passwordStore) {
  Engine::Ref<UserCancellationUI> self(this);
  // Throws the error on instead of dropping it, so the backend's code is still there for
  // ShowRefusal to read.
  Network::OnErrorWithException raise = [](std::exception_ptr error) { std::rethrow_exception(error); };
  bool withdrawn = false;
  std::exception_ptr failure;
  try {
    withdrawn = co_await MiboNetworkManager::Instance().UserCancellationV2(passwordStore.DecryptedPassword(),
                                                                          std::move(raise));
  } catch (...) {
    failure = std::current_exception();
  }
  // There are three outcomes: an exception is explained by its code, true logs out, and false
  // without an exception is shown as a system error.
  if (failure) {
    ShowRefusal(failure);
  } else if (withdrawn) {
    Network::NetworkManager::Instance()->StartAscyLogOut({});
  } else {
    ShowWarning(StringDefine::SYSTEM_ERROR, StringDefine::SYSTEM_ERROR_DETAIL);
  }
}

void UserCancellationUI::ShowRefusal(std::exception_ptr failure) {
  // A refused code reaches us in an error status's body or, from a normal reply, as a
  // NetworkException; the family host's refusal may come either way.
  std::optional<Network::PlimoraDataBase<>> envelope;
  // The envelope is read only after TryGetPlimoraError has succeeded. Code 10109 gets the family
  // host text; another code, or a failure that carries none, falls through to the system error.
  if (Network::PlimoraExceptionExtensions::TryGetPlimoraError(failure, envelope) && envelope->code == kFamilyHostCode) {
    ShowWarning(StringDefine::CANNOT_LEAVE_BECAUSE_FAMILY_REPRESENT,
                StringDefine::CANNOT_LEAVE_BECAUSE_FAMILY_REPRESENT_DETAIL);
    return;
  }
  ShowWarning(StringDefine::SYSTEM_ERROR, StringDefine::SYSTEM_ERROR_DETAIL);
}

void UserCancellationUI::OnCloseUI() { Engine::Destroy(gameObject()); }

void UserCancellationUI::BuildTemplate(Engine::GameObject& root) {
  namespace Build = LobbyUIBuild;
  UI::UIBuild::Stretch(root);
  // Above the settings screen; as a registered canvas it keeps the popups above itself.
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kSortingOrder);
  root.AddComponent<UI::PlimoraUIPanelManager>();
  Engine::GameObject* page = Build::Page("Page", root.transform());
  auto* screen = root.AddComponent<UserCancellationUI>();
  Build::Label("Title", page->transform(), "회원 탈퇴", {0, 400});
  // The click handler returns at once when this reference is empty, so the page does nothing
  // without it.
  screen->_userCancellationPasswordConfirmUI = Build::PasswordEntry("PasswordInput", page->transform(), {0, 100});
  Build::Bind(Build::Button("ConfirmButton", page->transform(), "확인", {0, -200}), screen,
              [](UserCancellationUI& s) { s.OnClickCheckPasswordBtnUserCancellation().Forget(); });
  Build::Bind(Build::Button("CloseButton", page->transform(), "X", {850, 450}, {100, 100}), screen,
              [](UserCancellationUI& s) { s.OnCloseUI(); });
}

// Has to run before the page is made from kTemplatePath.
void UserCancellationUI::RegisterTemplate() {
  Engine::Blueprints::Register(kTemplatePath, &UserCancellationUI::BuildTemplate);
}

}  // namespace Plimora
