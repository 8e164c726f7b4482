// ChangeSeatPop: one seat-change popup of the office campus, of one kind: the request to the
// colleague at a desk, the empty-seat notice, the notice that a request is pending (the three the
// seat-change canvas holds), and, made fresh from the template "Blueprints/UI/ChangeSeatPop", a request
// a colleague sent (accept or decline, answered to the backend) and the answer to the user's own
// request (a message). Owned by its GameObject; main thread only.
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

class ZurIduzDesk;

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
  // Made from the template the close removes the whole popup; one the canvas holds only hides.
  bool _closeRemovesRoot = true;

  // The requesting employee of a received request, once looked up.
  const std::optional<Network::UserOrganizationInfo>& PushUserInfo() const { return _pushUserInfo; }

  // Looks the requester up; the popup shows once the lookup answers, never on a failed one.
  void GetRequestSeatChange(const Network::SeatChangeInfo& seatInfo) override;
  void OnFindSuccess(const Network::GetUserOrgInfoResult& result);
  // The popup for a desk, by its kind; an empty desk is named by its index.
  void PopInit(ZurIduzDesk* targetDeskInfo);
  void PopInit(const Network::GetUserOrgInfoResult& info);
  void ChangeResultPopInit(bool acceptYN) override;
  void OnClickChangeAccept();
  void OnClickChangeCancel();
  // After an accepted request: the own record, and with it the own seat, is reloaded, and the desks
  // of an open seat-change canvas refreshed.
  static void ChangeAccept();
  // Gives the joystick back.
  void OnClickClose();
  // The close button's own work after OnClickClose: the popup goes.
  void Dismiss();

  static std::string TitleTextType(ChangeSeatPopupType type, const std::string& name);
  // Empty when a part is missing; the business centre (floor "900", module "1") by its seat alone.
  static std::string GetSeatName(const std::string& floor, const std::string& module, const std::string& seatID);

  static void RegisterTemplate();
  static void BuildTemplate(Engine::GameObject& root);
  // The popup's panel under `parent`, its texts, the accept and decline buttons and the message
  // view (both hidden) and its close button; a pending-request notice has no seat texts.
  static ChangeSeatPop* BuildPanel(Engine::Transform* parent, ChangeSeatPopupType type);

 private:
  void Answer(const char* acceptYn);

  std::optional<Network::UserOrganizationInfo> _pushUserInfo;
};

}  // namespace Plimora
