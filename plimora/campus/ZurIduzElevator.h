// ZurIduzElevator: the campus elevator panel of the campus canvas: one button per destination, a
// preview of the user's avatar and the current floor's marker. A destination teleports the player:
// in the current area at once, else after an area move; a destination inside a module enters the
// module's session; then the hub says where the player was moved. Owned by its GameObject; main
// thread only.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "plimora/avatar/Player.h"
#include "plimora/campus/ParkArea.h"

namespace Plimora {

class ZurIduzElevator : public Engine::Behaviour {
 public:
  static constexpr const char* kPreviewTemplate = "Blueprints/Preview_EV";
  static constexpr const char* TP_1F_NEXTWING = "Nextwing";
  static constexpr const char* TP_1F_6MODULE = "1F6M";
  static constexpr const char* TP_2F_1MODULE = "2F1M";
  static constexpr const char* TP_2F_3MODULE = "2F3M";
  static constexpr const char* TP_3F_1MODULE = "3F1M";
  static constexpr const char* TP_1F_RESTAURANT = "1F5M";
  static constexpr const char* TP_4F_TOWNHALL = "4F1M";
  static constexpr const char* TP_4F_4MODULE = "4F4M";
  static constexpr const char* TP_4F_6MODULE = "4F6M";
  static constexpr const char* TP_5F_1MODULE = "5F1M";
  static constexpr const char* TP_5F_3MODULE = "5F3M";
  static constexpr const char* TP_5F_4MODULE = "5F4M";
  static constexpr const char* TP_5F_6MODULE = "5F6M";
  static constexpr const char* TP_SECRET_ROOM = "SECRET";
  static constexpr const char* TP_BUSINESS_ROOM = "BUSINESS";
  static constexpr const char* TP_1F_LOBY = "1FLOBY";

  struct Destination {
    const char* code;
    ParkArea area;
    int point;
    const char* moduleNo;
    const char* notification;
  };
  static const std::array<Destination, 16>& Destinations();

  // ---- set in the template ----
  Engine::Ref<Engine::GameObject> elevatorScreen;
  Engine::Ref<Engine::GameObject> elevatorScreenIsFloor;
  Engine::Ref<Engine::GameObject> elevatorSecretButton;
  Engine::Ref<Engine::GameObject> elevatorBusinessButton;

  ZurIduzElevator() = default;
  ZurIduzElevator(const ZurIduzElevator& other)
      : Engine::Behaviour(other),
        elevatorScreen(other.elevatorScreen),
        elevatorScreenIsFloor(other.elevatorScreenIsFloor),
        elevatorSecretButton(other.elevatorSecretButton),
        elevatorBusinessButton(other.elevatorBusinessButton) {}

  int CurrentFloor() const;
  ParkArea CurrentArea() const;
  bool IsOpen() const { return elevatorScreen && elevatorScreen->activeSelf(); }
  Plimora::Player* PreviewPlayer() const;
  const std::string& NotificationMessage() const { return notificationMessage; }

  // Ignored while the loading screen is loading.
  void OpenElevator();
  void CloseElevatorPlace();
  // A code outside the table only closes the panel.
  void StartTeleportPoint(const std::string& posStr);
  void StartTeleport(ParkArea selectArea);
  // True when the move waits for a session's scene load.
  bool MoveToModuleArea(bool loading);
  void FinishSameSceneMove();
  void FinishSceneMove(const std::string& sceneName);

  void OnDestroy() override;

  static void BuildTemplate(Engine::GameObject& panelRoot);

 private:
  void MovePlayerToPoint();
  Engine::Routine FadeAroundLobbyMove();
  void StopListening();

  Engine::Ref<Engine::GameObject> previewObject;
  Engine::Ref<Plimora::Player> previewPlayer;
  std::string moduleStr;
  std::string notificationMessage;
  Engine::Ref<Engine::Transform> teleportPosition;
  Engine::EventHandle _sameSceneHandle = 0;
  Engine::EventHandle _sceneHandle = 0;
};

}  // namespace Plimora
