/*
 * Asks before logging out and wires the page's two buttons. The logout button only opens the
 * popup; the backend logout starts from the listener on the popup's cancel slot.
 */
#include "plimora/lobby/AccountDetailUI.h"

#include "plimora/backend/NetworkManager.h"
#include "plimora/core/StringDefine.h"
#include "plimora/lobby/CommonPopups.h"
#include "plimora/lobby/LobbyUIBuild.h"

namespace Plimora {

UI::PlimoraUICommonPopup* AccountDetailUI::OnClickLogoutBtn() {
  UI::PlimoraUICommonPopup* popup = CommonPopups::Make(StringDefine::LOGOUT, StringDefine::LOGOUT_DETAIL);
  if (!popup) return nullptr;
  // "취소" stands on the confirm slot and only closes; "확인" on the cancel slot logs out.
  Engine::Ref<AccountDetailUI> self(this);
  popup->SetConfirmButtonText(std::string(StringDefine::BTN_CANCEL));
  popup->ShowCancelButton();
  popup->SetCancelButtonText(std::string(StringDefine::BTN_CONFIRM));
  // The popup may outlive this page. The reference is then empty and pressing the button starts no
  // logout, instead of calling into a destroyed object.
  popup->AddCancelButtonClicked([self] {
    if (self) self->Logout();
  });
  popup->Show();
  return popup;
}

void AccountDetailUI::BuildInto(Engine::GameObject& root, AccountDetailUI* page) {
  namespace Build = LobbyUIBuild;
  Build::Bind(Build::Button("LogoutButton", root.transform(), "로그아웃", {0, 100}), page,
              [](AccountDetailUI& p) { p.OnClickLogoutBtn(); });
  Build::Bind(Build::Button("LeavePlimoraButton", root.transform(), "회원 탈퇴", {0, -50}), page,
              [](AccountDetailUI& p) { p.OnClickLeavePlimoraButton(); });
}

void AccountDetailUI::Logout() { Network::NetworkManager::Instance()->StartAscyLogOut({}); }

}  // namespace Plimora
