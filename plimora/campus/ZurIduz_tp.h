// ZurIduz_tp: the office campus's hub, the one campus controller that lives across area changes.
// It knows the current area and floor, owns the park-bot button and its menu, and greets the user
// on the first arrival at the first floor, holds the teleport points, and teleports the player to an
// employee's seat: the right area, the workspace's session, the desk. It is part of the
// campus canvas's template; while one lives, the campus overlay exists. Owned by its GameObject;
// main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/campus/ParkArea.h"
#include "plimora/backend/OrganizationRecords.h"
#include "plimora/campus/ZurIduzBotBtn.h"
#include "plimora/campus/ZurIduz_tp_point.h"
#include "plimora/ui/DisappearObject.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora {

class ZurIduzElevator;
class ZurIduzFloorMap;
class ZurIduz_bot;

class ZurIduz_tp : public Engine::Behaviour {
 public:
  static constexpr const char* kWelcomeSpeaker = "파크리";
  static constexpr const char* kWelcomeFormat = "{0}님! R&D Park에 오신 것을 환영합니다";
  static constexpr float kWelcomeSeconds = 5;

  static constexpr const char* kNoSeatText = "해당 임직원의 자리 정보가 없습니다.";
  static constexpr const char* kMovedFormat = "{0}층 {1}모듈로 이동했습니다.";
  static constexpr const char* kMovedToBusinessCenter = "비즈니스 센터로 이동했습니다.";

  // ---- set in the template; the bot button and the teleport points are made at start when missing ----
  Engine::Ref<ZurIduzBotBtn> parkBotBtn;
  Engine::Ref<Engine::GameObject> parkBotMenu;
  Engine::Ref<UI::NotificationPanel> tpNotification;
  Engine::Ref<ZurIduz_tp_point> tpPoint;
  Engine::Ref<ZurIduzElevator> elevator;
  Engine::Ref<ZurIduzFloorMap> floorMap;

  ZurIduz_tp() = default;
  ZurIduz_tp(const ZurIduz_tp& other) = default;

  // The live hub, or null.
  static ZurIduz_tp* Instance() { return _instance.get(); }

  ZurIduzBotBtn* ParkBotBtn() const { return parkBotBtn.get(); }
  ZurIduz_bot* SelectParkBot() const;
  // The bot's side menu: the hub's first child.
  Engine::GameObject* SideMenu() const;
  int CurrentFloor() const { return currentFloor; }
  ParkArea CurrentArea() const { return currentArea; }

  void UpdateCurrentFloor(ParkArea area);
  // The outdoor grounds and the secret lobby hide the button whatever the caller asks.
  void HideParkBotBtn(bool shouldHide);
  void CallParkBotBtn(bool isOn);
  void ShowParkBotSideMenu(ZurIduz_bot* bot);
  void HideParkBotSideMenu();
  // The side menu's close button.
  void OnCloseBtn();
  // The bot button and the HUD go while a side menu is open.
  void CanvasOff();
  void Disappear();
  void Appear();
  void ShowElevatorUI();
  // The floor map: where the player and the own seat are, a colleague's seat, or the floors alone.
  void OnMyLocation();
  void OnEmployeeLocation(const Network::UserOrganizationInfo& employee);
  void OnFloorGuide();
  void RefreshPartBotButtonPosition();
  // Removes the hub's objects that live outside the canvas.
  void StartDestroy();
  // Once per hub, after the first scene load on the first floor: the park bot's welcome.
  void FirstEntryZurIduz(const std::string& sceneName);

  // ---- seat teleports (ZurIduz_tpTeleport.cpp) ----
  void StartTeleportLocation(const Network::OfficeSeatInfo& employee);
  void StartEmployeeTeleport(const Network::OfficeSeatInfo& employee);
  // True when a connect was asked for.
  bool MoveToEmployeeSeatSession(bool loading);
  void MoveOfficeSeat();
  // A seat record names the business centre, or else its floor and module.
  void OpenNotification(const std::string& message, const std::optional<Network::OfficeSeatInfo>& employee);
  void CloseNotification();
  // The teleport point of that number, remembered as the last asked for; null outside the points.
  Engine::Transform* GetTpPoint(int pointNum);
  int TeleportPoint() const { return teleportPoint; }
  static std::string ChangeModuleNoToModuleKey(std::string_view moduleNo);
  static ParkArea ChangeSceneName(std::string_view sceneName) { return ParkAreaOfScene(sceneName); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static bool AreaShowsBotBtn(ParkArea area);

  void FinishEmployeeMoveSameFloor();
  void MoveEmployeeLocation(const std::string& sceneName);
  void StopWaitingForSeatMove();
  // The remembered bot stands as before its menu opened.
  void ResetSelectedBot();
  template <class T>
  T* Make(const char* path);

  Engine::EventHandle _firstEntryHandle = 0;
  Engine::EventHandle _sameFloorHandle = 0;
  Engine::EventHandle _otherFloorHandle = 0;
  std::optional<Network::OfficeSeatInfo> employee;
  Engine::Ref<ZurIduz_bot> selectParkBot;
  UI::DisappearObject disappearObject;
  int teleportPoint = -1;
  int currentFloor = -1;
  ParkArea currentArea = ParkArea::Outside;
  static inline Engine::Ref<ZurIduz_tp> _instance;
};

}  // namespace Plimora
