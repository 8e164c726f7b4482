// ChangeSeatPop: one seat-change popup of the office campus. Made fresh from the template
// "Blueprints/UI/ChangeSeatPop" for a request a colleague sent (accept or decline, answered to the
// backend) and for the answer to the user's own request (a message). The desk-side kinds come with
// the campus's desks. Owned by its GameObject; main thread only.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/backend/OrganizationRecords.h"
#include "plimora/backend/SeatChangePopup.h"

namespace Plimora {

enum class ChangeSeatPopupType { SendRequest = 0, GetRequest = 1, EmptySeat = 2, Requesting = 3 };

class ChangeSeatPop : public Engine::Behaviour, public Network::SeatChangePopup {
 public:
  static constexpr const char* kAcceptedText = "자리 변경 요청이 수락되었습니다.";
  static constexpr const char* kDeclinedText = "자리 변경 요청이 거절되었습니다.";

  // ---- set on the template ----
  ChangeSeatPopupType _popupType = ChangeSeatPopupType::GetRequest;
  Engine::Ref<Engine::GameObject> _popupChangeRequest;  // the accept and decline buttons
  Engine::Ref<Engine::Text> _titleText;
  Engine::Ref<Engine::Text> _mySeatNo;
  Engine::Ref<Engine::Text> _targetName;
  Engine::Ref<Engine::Text> _targetSeatNo;
  Engine::Ref<Engine::GameObject> _popupMessage;
  Engine::Ref<Engine::Text> _popupMessageText;

  // The requesting employee of a received request, once looked up.
  const std::optional<Network::UserOrganizationInfo>& PushUserInfo() const { return _pushUserInfo; }

  // Looks the requester up; the popup shows once the lookup answers, never on a failed one.
  void GetRequestSeatChange(const Network::SeatChangeInfo& seatInfo) override;
  void OnFindSuccess(const Network::GetUserOrgInfoResult& result);
  void PopInit(const Network::GetUserOrgInfoResult& info);
  void ChangeResultPopInit(bool acceptYN) override;
  void OnClickChangeAccept();
  void OnClickChangeCancel();
  // After an accepted request: the own record, and with it the own seat, is reloaded.
  static void ChangeAccept();
  // Removes the whole popup.
  void OnClickClose();

  static std::string TitleTextType(ChangeSeatPopupType type, const std::string& name);
  // Empty when a part is missing; the business centre (floor "900", module "1") by its seat alone.
  static std::string GetSeatName(const std::string& floor, const std::string& module, const std::string& seatID);

  static void RegisterTemplate();
  static void BuildTemplate(Engine::GameObject& root);

 private:
  void Answer(const char* acceptYn);

  std::optional<Network::UserOrganizationInfo> _pushUserInfo;
};

}  // namespace Plimora
