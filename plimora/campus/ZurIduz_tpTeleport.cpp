// ZurIduz_tp: the seat teleport, the teleport points and the move notification.
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/campus/ZurIduz.h"
#include "plimora/campus/ZurIduzModule.h"
#include "plimora/campus/ZurIduzWorkSpace.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/core/Client.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/TextFormat.h"
#include "plimora/core/Utility.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

// Null when no park is current; callers also test the lookup's own result, since a module number
// may lead to a key that has no module.
ZurIduzModule* SeatModule(const Network::OfficeSeatInfo& seat) {
  ZurIduz* park = ZurIduz::Current();
  return park ? park->MaybeGetModule(ZurIduz_tp::ChangeModuleNoToModuleKey(seat.officeModuleNo)) : nullptr;
}

}  // namespace

// Matching is exact and the numbers are not in key order: "5" is the restaurant, not a workspace.
// Anything unlisted, such as "2" or an empty number, gives the four-letter text "NULL", so a
// caller can't detect it with empty().
std::string ZurIduz_tp::ChangeModuleNoToModuleKey(std::string_view moduleNo) {
  if (moduleNo == "1") return "M1WorkSpace";
  if (moduleNo == "3") return "M3WorkSpace";
  if (moduleNo == "4") return "M4WorkSpace";
  if (moduleNo == "6") return "M6WorkSpace";
  if (moduleNo == "5") return "NorthRestaurant";
  if (moduleNo == "Nextwing" || moduleNo == "TownHall") return std::string(moduleNo);
  return "NULL";
}

// The requested number is stored before the range check, so teleportPoint changes even when null
// comes back. With sixteen points, 0 to 15 give a transform, while -1 and 16 give null.
Engine::Transform* ZurIduz_tp::GetTpPoint(int pointNum) {
  teleportPoint = pointNum;
  if (!tpPoint || pointNum < 0 || pointNum >= static_cast<int>(tpPoint->tp_points().size())) return nullptr;
  return tpPoint->tp_points()[static_cast<std::size_t>(pointNum)].get();
}

void ZurIduz_tp::StartTeleportLocation(const Network::OfficeSeatInfo& seat) {
  HideParkBotSideMenu();
  CallParkBotBtn(false);
  StartEmployeeTeleport(seat);
  HideParkBotBtn(false);
}

// Picks what the desk move has to wait for. In the current area only the session changes, so the
// session's scene load finishes the move; in another area the area's scene must load first, and
// the session follows from there.
void ZurIduz_tp::StartEmployeeTeleport(const Network::OfficeSeatInfo& seat) {
  // Refused before employee is overwritten and before the old waits are dropped, so an earlier
  // teleport still under way goes on.
  if (seat.officeFloorNo.empty()) {
    using namespace UI;
    if (PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(kNoSeatText))
      popup->Show();
    return;
  }
  // Kept in the member because the later callbacks read it there, after this call has returned.
  employee = seat;
  const ParkArea area = ChangeSceneName(seat.officeFloorSceneName);
  if (ZurIduzModule* module = ZurIduzModule::CurrentModule()) module->OnExitMoudle();
  // Drops the handlers of an earlier teleport that has not arrived yet. Without this their handles
  // would be overwritten below, and the old handlers could no longer be removed.
  StopWaitingForSeatMove();
  Engine::Ref<ZurIduz_tp> self(this);
  if (area == currentArea) {
    // Only a connect that was asked for raises the load the desk move waits for.
    if (MoveToEmployeeSeatSession(true))
      if (Client* client = Client::GetInstance())
        _sameFloorHandle = client->OnSessionSceneLoaded().Add([self] {
          if (self) self->FinishEmployeeMoveSameFloor();
        });
  } else if (ZurIduz* park = ZurIduz::Current()) {
    // Added before the area change is asked for, so the end of that load can't be missed.
    _otherFloorHandle = SceneChangeManager::Instance()->OnFinishLoadScene.Add([self](const std::string& scene) {
      if (self) self->MoveEmployeeLocation(scene);
    });
    park->MoveToParkArea2(area);
  }
  CloseNotification();
  Appear();
  ResetSelectedBot();
}

// A handle of 0 means that nothing is waiting. Both are zeroed at the end, which makes a second
// call harmless.
void ZurIduz_tp::StopWaitingForSeatMove() {
  if (Client* client = Client::GetInstance(); client && _sameFloorHandle) client->OnSessionSceneLoaded().Remove(_sameFloorHandle);
  if (SceneChangeManager* scenes = SceneChangeManager::GetInstance(); scenes && _otherFloorHandle)
    scenes->OnFinishLoadScene.Remove(_otherFloorHandle);
  _sameFloorHandle = 0;
  _otherFloorHandle = 0;
}

// True means only that a connect was asked for, not that it succeeded. A business centre floor
// uses the park's default session; another floor uses the session of the seat's own module.
bool ZurIduz_tp::MoveToEmployeeSeatSession(bool loading) {
  if (!employee) return false;
  ZurIduz* park = ZurIduz::Current();
  if (!park) return false;
  std::string session;
  if (IsBusinessCenterFloor(employee->officeFloorNo))
    session = park->DefaultSessionName();
  else if (ZurIduzModule* module = SeatModule(*employee))
    session = module->ModuleSessionName();
  // Reached with an empty name when the module can't be resolved; the player then stays in the
  // present session.
  if (session.empty()) return false;
  SessionManager::Instance()->ConnectToSession(Utility::GetSceneBuildIdByName(employee->officeFloorSceneName),
                                               SessionManager::SessionMode::Single, session, loading, HomeKind::Cnt,
                                               true, "");
  return true;
}

// The handler is removed first: left in place, it would pull the player back to the desk at a
// later session load.
void ZurIduz_tp::FinishEmployeeMoveSameFloor() {
  StopWaitingForSeatMove();
  MoveOfficeSeat();
}

// Runs once the new area's scene has loaded, when the seat's module can be looked up in the new
// park. It connects with loading off and goes on to the desk at once, without waiting for a
// session load.
void ZurIduz_tp::MoveEmployeeLocation(const std::string& /*sceneName*/) {
  StopWaitingForSeatMove();
  MoveToEmployeeSeatSession(false);
  MoveOfficeSeat();
}

void ZurIduz_tp::MoveOfficeSeat() {
  if (!employee) return;
  auto* workSpace = dynamic_cast<ZurIduzWorkSpace*>(SeatModule(*employee));
  if (!workSpace) return;
  std::int32_t seat = 0;
  const std::string& text = employee->officeSeatNo;
  // from_chars reads the leading digits, so "12A" gives 12. Text that starts with no number, or
  // one too large for 32 bits, ends the move here with no notification.
  if (text.empty() || std::from_chars(text.data(), text.data() + text.size(), seat).ec != std::errc()) return;
  Engine::Transform* desk = workSpace->GetDeskNo(seat);
  Client* client = Client::GetInstance();
  // Only the position comes from the desk; the player's present rotation is passed along.
  if (desk && client && client->Player() && client->Player()->playerController)
    client->Player()->playerController->MovePosition(desk->position(), client->Player()->transform()->rotation(), true);
  OpenNotification("", employee);
}

// A seat takes precedence over the message, which is why MoveOfficeSeat can pass an empty one.
// Floor "1" with module "6" gives "1층 6모듈로 이동했습니다."
void ZurIduz_tp::OpenNotification(const std::string& message, const std::optional<Network::OfficeSeatInfo>& seat) {
  std::string text = message;
  if (seat)
    text = IsBusinessCenterFloor(seat->officeFloorNo)
               ? std::string(kMovedToBusinessCenter)
               : TextFormat::Format(kMovedFormat, {seat->officeFloorNo, seat->officeModuleNo});
  UI::NotificationPanel* panel = tpNotification.get();
  if (!panel) return;
  // The label sits on the panel's first child; a panel without children still opens, just without
  // the text.
  if (Engine::Transform* first = panel->transform()->childCount() > 0 ? panel->transform()->GetChild(0) : nullptr) {
    first->gameObject()->SetActive(true);
    if (auto* label = first->GetComponent<Engine::Text>()) label->SetText(text);
  }
  panel->gameObject()->SetActive(true);
  panel->OpenWindow();
}

void ZurIduz_tp::CloseNotification() {
  if (tpNotification && tpNotification->gameObject()->activeInHierarchy()) tpNotification->CloseWindow();
}

}  // namespace Plimora
