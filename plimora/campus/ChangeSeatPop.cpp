/*
 * Fills and answers the seat-change popup, one panel whose type decides its title and labels. A
 * desk fills it for the user's own request; a pushed request first looks up its sender, fills the
 * popup from that record and keeps the record for the answer. A result shows only the message
 * part. Opening for a request or desk stops the joystick's drag and OnClickClose gives the
 * joystick back, while Dismiss removes the popup, so closing takes both calls.
 */
#include "plimora/campus/ChangeSeatPop.h"

#include "engine/assets/Blueprints.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/campus/ChangeSeatCanvas.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/campus/ZurIduzDesk.h"
#include "plimora/core/Client.h"
#include "plimora/core/TextFormat.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

constexpr const char* kGetRequestTitle = "{0} 님이\n자리 맞바꾸기를 요청했습니다";
constexpr const char* kEmptySeatTitle = "{0}번 님이 아직 Wendle에 가입하지 않았습니다\n별도의 승인과정 없이 자리 맞바꾸기가 가능합니다";
constexpr const char* kRequestingTitle = "{0} 님이 자리 맞바꾸기 신청 중입니다\n자리 맞바꾸기를 요청할 수 없습니다";
constexpr const char* kSeatNameFormat = "{0}층 {1}모듈 {2}번";
constexpr const char* kBusinessCentreFormat = "비즈니스 센터\n{0}번";
constexpr const char* kTargetNameFormat = "{0}님 자리";
constexpr const char* kEmptyTargetNameFormat = "{0}번 자리";
// Above the screens and the common popups' canvas.
constexpr int kChangeSeatSortingOrder = 120;

// Labels may be missing: the pending notice is built without seat and name labels.
void SetSeatPopText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Empty while the own record has not been loaded, which leaves the label blank.
std::string OwnSeatName() {
  const auto& own = OrganizationManager::Instance()->MyInfo();
  if (!own) return "";
  const Network::OfficeSeatInfo& seat = own->officeSeatInformation;
  return ChangeSeatPop::GetSeatName(seat.officeFloorNo, seat.officeModuleNo, seat.officeSeatNo);
}

// Null when there is no client, so callers check before touching the joystick.
PlayerControlUI* SeatPopJoystick() {
  Client* client = Client::GetInstance();
  return client ? client->PlayerControlUI() : nullptr;
}

template <class Method>
void OnSeatPopClick(Engine::Button* button, ChangeSeatPop* pop, Method method) {
  // The listener holds the popup weakly, so a click after its destruction calls nothing.
  button->onClick.AddPersistentListener([self = Engine::Ref<ChangeSeatPop>(pop), method] {
    if (self) (self.get()->*method)();
  });
}

}  // namespace

void ChangeSeatPop::GetRequestSeatChange(const Network::SeatChangeInfo& seatInfo) {
  // The lookup's answer comes later, and the popup may be gone by then.
  Engine::Ref<ChangeSeatPop> self(this);
  Network::NetworkManager::Instance()->GetUserOrgInformationBySeqNo(
      seatInfo.senderUserSeqNo,
      [self](const Network::GetUserOrgInfoResult& result) {
        if (self) self->OnFindSuccess(result);
      },
      {});
}

void ChangeSeatPop::OnFindSuccess(const Network::GetUserOrgInfoResult& result) { PopInit(result); }

void ChangeSeatPop::PopInit(ZurIduzDesk* targetDeskInfo) {
  if (!targetDeskInfo) return;
  // A drag under way would otherwise go on steering the player behind the popup.
  if (PlayerControlUI* joystick = SeatPopJoystick()) joystick->OnStopDragging();
  gameObject()->SetActive(true);
  // Prepared popups are used again, so a message from an earlier use is hidden first.
  if (_popupMessage) _popupMessage->SetActive(false);
  const auto& occupant = targetDeskInfo->UserInfo();
  const std::string desk = std::to_string(targetDeskInfo->IDX());
  // Names are escaped because labels read markup: a name containing a tag is shown as typed. An
  // empty desk has its number instead, so desk 7 passes "7".
  const std::string name =
      occupant ? Engine::RichTextMarkup::Escape(occupant->employeeInformation.employeeName) : desk;
  // The request popup keeps the title it was built with; TitleTextType has only an empty text for
  // it.
  if (_popupType != ChangeSeatPopupType::SendRequest) SetSeatPopText(_titleText, TitleTextType(_popupType, name));
  // The pending notice consists of its title alone, so there is nothing further to fill.
  if (_popupType == ChangeSeatPopupType::Requesting) return;
  SetSeatPopText(_mySeatNo, OwnSeatName());
  SetSeatPopText(_targetSeatNo, GetSeatName(std::to_string(targetDeskInfo->FloorIDX()),
                                            std::to_string(targetDeskInfo->ModuleIDX()), desk));
  // An occupied desk is labelled with the employee's name, an empty one with its number, as in "7번
  // 자리".
  SetSeatPopText(_targetName, TextFormat::Format(occupant ? kTargetNameFormat : kEmptyTargetNameFormat, {name}));
}

void ChangeSeatPop::PopInit(const Network::GetUserOrgInfoResult& info) {
  // Checked before anything is shown or stopped, so an unknown sender leaves both popup and
  // joystick as they were.
  if (info.userOrgInformationList.empty()) {
    Engine::Debug::LogWarning("[ChangeSeatPop] the requesting employee was not found");
    return;
  }
  if (PlayerControlUI* joystick = SeatPopJoystick()) joystick->OnStopDragging();
  gameObject()->SetActive(true);
  // Answer later takes the sender's number from this copy, as the result itself belongs to the
  // callback.
  _pushUserInfo = info.userOrgInformationList.front();
  const std::string name = Engine::RichTextMarkup::Escape(_pushUserInfo->employeeInformation.employeeName);
  if (_popupType != ChangeSeatPopupType::SendRequest) SetSeatPopText(_titleText, TitleTextType(_popupType, name));
  SetSeatPopText(_mySeatNo, OwnSeatName());
  const Network::OfficeSeatInfo& seat = _pushUserInfo->officeSeatInformation;
  SetSeatPopText(_targetSeatNo, GetSeatName(seat.officeFloorNo, seat.officeModuleNo, seat.officeSeatNo));
  SetSeatPopText(_targetName, TextFormat::Format(kTargetNameFormat, {name}));
  if (_popupMessage) _popupMessage->SetActive(false);
  // Only this path shows the accept and decline buttons, as only a pushed request can be answered.
  if (_popupChangeRequest) _popupChangeRequest->SetActive(true);
}

void ChangeSeatPop::ChangeResultPopInit(bool acceptYN) {
  gameObject()->SetActive(true);
  // The answer buttons go and the message part, as large as the panel at 1000 by 700, takes over.
  if (_popupChangeRequest) _popupChangeRequest->SetActive(false);
  SetSeatPopText(_popupMessageText, acceptYN ? kAcceptedText : kDeclinedText);
  if (_popupMessage) _popupMessage->SetActive(true);
}

void ChangeSeatPop::OnClickChangeAccept() { Answer("Y"); }

void ChangeSeatPop::OnClickChangeCancel() { Answer("N"); }

// The answer outlives the popup, which goes at once.
void ChangeSeatPop::Answer(const char* acceptYn) {
  // Without a pushed request there is nobody to answer, and the popup stays open.
  if (!_pushUserInfo) return;
  Network::NetworkManager::Action onSuccess;
  // Only an acceptance moves seats, so only "Y" gets a follow-up. The handler is bound to no
  // popup, which lets it run after this one is gone.
  if (std::string(acceptYn) == "Y") onSuccess = &ChangeSeatPop::ChangeAccept;
  Network::NetworkManager::Instance()->SetEmployeeSeatAcceptYn(_pushUserInfo->userSeqNo, acceptYn, onSuccess);
  OnClickClose();
  Dismiss();
}

void ChangeSeatPop::ChangeAccept() {
  OrganizationManager::Instance()->GetMyOrganizationInfo();
  if (ChangeSeatCanvas* canvas = ChangeSeatCanvas::Instance()) canvas->RefreshDesks();
}

// Hands the joystick back but leaves the popup on screen; hiding or destroying it is left to
// Dismiss.
void ChangeSeatPop::OnClickClose() {
  if (PlayerControlUI* joystick = SeatPopJoystick()) joystick->OnActivateHandle();
}

void ChangeSeatPop::Dismiss() {
  // A popup made from the template owns its whole hierarchy and is destroyed from the root down. A
  // prepared one shares its root with the canvas and is only hidden, ready for the next use.
  if (_closeRemovesRoot)
    Engine::Destroy(transform()->root()->gameObject());
  else
    gameObject()->SetActive(false);
}

std::string ChangeSeatPop::TitleTextType(ChangeSeatPopupType type, const std::string& name) {
  switch (type) {
    case ChangeSeatPopupType::GetRequest: return TextFormat::Format(kGetRequestTitle, {name});
    case ChangeSeatPopupType::EmptySeat: return TextFormat::Format(kEmptySeatTitle, {name});
    case ChangeSeatPopupType::Requesting: return TextFormat::Format(kRequestingTitle, {name});
    case ChangeSeatPopupType::SendRequest: break;
  }
  return "";
}

std::string ChangeSeatPop::GetSeatName(const std::string& floor, const std::string& module, const std::string& seatID) {
  // A seat with any part missing has no name, so a half-filled record shows blank instead of a
  // broken text.
  if (floor.empty() || module.empty() || seatID.empty()) return "";
  // Floor "900" with module "1" is named as the business centre: seat "12" gives "비즈니스 센터" and
  // "12번" on two lines. Floor "2", module "1", seat "7" gives "2층 1모듈 7번", and so would other
  // modules of floor 900 use the ordinary form.
  if (floor == "900" && module == "1") return TextFormat::Format(kBusinessCentreFormat, {seatID});
  return TextFormat::Format(kSeatNameFormat, {floor, module, seatID});
}

void ChangeSeatPop::RegisterTemplate() { Engine::Blueprints::Register(kTemplate, &ChangeSeatPop::BuildTemplate); }

void ChangeSeatPop::BuildTemplate(Engine::GameObject& root) {
  Build::Place(root, {1920, 1080});
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kChangeSeatSortingOrder);
  // The template serves incoming requests; the canvas builds the other three types directly with
  // BuildPanel.
  BuildPanel(root.transform(), ChangeSeatPopupType::GetRequest);
}

ChangeSeatPop* ChangeSeatPop::BuildPanel(Engine::Transform* parent, ChangeSeatPopupType type) {
  Engine::RectTransform* panel = Build::Child("Panel", parent, {1000, 700});
  Build::Fill(*panel->gameObject(), Engine::Color::white());
  auto* pop = panel->gameObject()->AddComponent<ChangeSeatPop>();
  // Set before any opening, since both PopInit forms choose the title by it.
  pop->_popupType = type;
  pop->_titleText = Build::MakeLabel("TitleText", panel, "자리 맞바꾸기", {900, 140});
  pop->_titleText->rectTransform()->SetAnchoredPosition({0, 240});
  if (type != ChangeSeatPopupType::Requesting) {
    pop->_mySeatNo = Build::MakeLabel("MySeatNo", panel, "", {420, 100});
    // The two columns lie 460 apart and are 420 wide, which leaves a gap of 40 between them.
    pop->_mySeatNo->rectTransform()->SetAnchoredPosition({-230, 60});
    pop->_targetSeatNo = Build::MakeLabel("TargetSeatNo", panel, "", {420, 100});
    pop->_targetSeatNo->rectTransform()->SetAnchoredPosition({230, 60});
    pop->_targetName = Build::MakeLabel("TargetName", panel, "", {420, 60});
    pop->_targetName->rectTransform()->SetAnchoredPosition({230, -20});
  }

  Engine::RectTransform* request = Build::Child("PopupChangeRequest", panel, {1000, 120}, {0, -220});
  OnSeatPopClick(Build::MakeButton("AcceptButton", request, "수락", {300, 100}, {-180, 0}), pop,
                 &ChangeSeatPop::OnClickChangeAccept);
  OnSeatPopClick(Build::MakeButton("DeclineButton", request, "거절", {300, 100}, {180, 0}), pop,
                 &ChangeSeatPop::OnClickChangeCancel);
  // Built for every type but hidden at first, so popups opened for a desk never show it.
  request->gameObject()->SetActive(false);
  pop->_popupChangeRequest = request->gameObject();

  Engine::RectTransform* message = Build::Child("PopupMessage", panel, {1000, 700});
  Build::Fill(*message->gameObject(), Engine::Color::white());
  pop->_popupMessageText = Build::MakeLabel("MessageText", message, "", {900, 200});
  Engine::Button* confirm = Build::MakeButton("ConfirmButton", message, "확인", {300, 100}, {0, -220});
  // Listeners are added in this order so that the joystick is back before the popup is hidden or
  // destroyed.
  OnSeatPopClick(confirm, pop, &ChangeSeatPop::OnClickClose);
  OnSeatPopClick(confirm, pop, &ChangeSeatPop::Dismiss);
  message->gameObject()->SetActive(false);
  pop->_popupMessage = message->gameObject();
  Engine::Button* close = Build::MakeButton("CloseButton", panel, "", {80, 80}, {450, 300});
  OnSeatPopClick(close, pop, &ChangeSeatPop::OnClickClose);
  OnSeatPopClick(close, pop, &ChangeSeatPop::Dismiss);
  return pop;
}

}  // namespace Plimora
