// The settings' backend requests: the marketing consents and the event notice.
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"
#include "plimora/core/Setting.h"
#include "plimora/lobby/PlimoraUIAdPermissionResultPopup.h"
#include "plimora/social/NoticeUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

using Network::PlimoraDataBaseExtension;
using ResultPopup = PlimoraUIAdPermissionResultPopup;

// Passes the task of the shared routine straight on, so a caller can await it or forget it.
Engine::Task<> Setting::OnChangeMarketingReceivePermission(bool isOn) {
  return ChangeMarketingPermission(Consent::Receive, isOn);
}

Engine::Task<> Setting::OnChangeMarketingCollectPermission(bool isOn) {
  return ChangeMarketingPermission(Consent::Collect, isOn);
}

// Sends the complete terms form for either consent. The changed consent takes isOn and the other
// keeps its stored value: with both on, turning Receive off sends userMarketingYn "N" and
// userMarketingInfoYn "Y".
Engine::Task<> Setting::ChangeMarketingPermission(Consent consent, bool isOn) {
  Network::MiboNetworkManager& client = Network::MiboNetworkManager::Instance();
  // Ends before anything is sent; the sign-in info dereferenced next is only relied on while
  // signed in.
  if (!client.GetUserData().IsSignIn()) co_return;
  const Network::ResSignIn::UserInfo& user = client.GetUserData().signInInfo()->userInfo;
  Network::SetTerms request;
  // These two are copied unchanged from the sign-in reply, so a marketing change does not alter
  // them.
  request.userTermsYn = user.userTermsYn;
  request.userPersonalInfoYn = user.userPersonalInfoYn;
  const bool receive = consent == Consent::Receive ? isOn : client.GetUserData().userMarketingReceiveYn();
  const bool collect = consent == Consent::Collect ? isOn : client.GetUserData().userMarketingCollectYn();
  request.userMarketingYn = PlimoraDataBaseExtension::BoolToString(receive);
  request.userMarketingInfoYn = PlimoraDataBaseExtension::BoolToString(collect);

  // The request owns copies of all its values, so the references taken above are not needed once
  // this suspends.
  std::optional<Network::SetTerms> answer = co_await client.SetTerms(std::move(request));
  // The panel may be gone by now (only statics below), and the session may have ended.
  Network::UserData& session = Network::MiboNetworkManager::Instance().GetUserData();
  // Without an answer, or after a sign-out during the wait, the stored consent stays as it was and
  // no popup opens.
  if (!answer || !session.IsSignIn()) co_return;
  if (consent == Consent::Receive) {
    // The stored consent comes from the backend's answer, while the popup is told the requested
    // value.
    session.SetUserMarketingReceiveYn(PlimoraDataBaseExtension::StringToBool(answer->userMarketingYn, false));
    ShowResultPopup(static_cast<int>(ResultPopup::Types::Receive), isOn);
  } else {
    session.SetUserMarketingCollectYn(PlimoraDataBaseExtension::StringToBool(answer->userMarketingInfoYn, false));
    ShowResultPopup(static_cast<int>(ResultPopup::Types::Collect), isOn);
  }
}

void Setting::OnResultMarketingReceivePermission(bool isOn) {
  ShowResultPopup(static_cast<int>(ResultPopup::Types::Receive), isOn);
}

void Setting::OnResultMarketingCollectPermission(bool isOn) {
  ShowResultPopup(static_cast<int>(ResultPopup::Types::Collect), isOn);
}

void Setting::ShowResultPopup(int type, bool isOn) {
  // The cast gives null both for a missing popup and for one of another type, so one check covers
  // both.
  auto* popup = dynamic_cast<ResultPopup*>(UI::PlimoraUIManager::Instance().RequestGetPopup(ResultPopup::kName));
  if (!popup) {
    Engine::Debug::LogError("[Setting] no consent result popup");
    return;
  }
  popup->Init(static_cast<ResultPopup::Types>(type), isOn);
  popup->Show();
}

Engine::Task<> Setting::OnClickShowNotice() {
  EnterMenu(MenuCode::Notice);
  // Held as a Ref because the panel may be destroyed during the wait below; it then tests as null.
  Engine::Ref<NoticeUI> notice = dynamic_cast<NoticeUI*>(UI::PlimoraUIManager::Instance().PeekUI("EventNoticeUI"));
  std::optional<Network::ResGetPopupPostListForAppStart::ResPostBoard> boards =
      co_await Network::MiboNetworkManager::Instance().GetPopupPostListForAppStart(Network::PopupPostTypeCodes::Events);
  if (!boards) co_return;
  // The count decides, not the post list: 2 opens the notice panel, 0 the common popup. With posts
  // but no panel in the scene nothing is shown.
  if (boards->eventInfo.totalPostCount > 0) {
    if (notice) notice->Show(boards->eventInfo, true).Forget();
    co_return;
  }
  UI::PlimoraUICommonPopup* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup();
  if (popup) (popup | UI::setContent(std::string(kNoEventContent)))->Show();
}

}  // namespace Plimora
