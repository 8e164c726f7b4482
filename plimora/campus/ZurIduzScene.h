// ZurIduzScene: the builder of the eight office-campus scenes ("NQ_R&D_Outside" .. "NQ_R&D_5F", the
// secret lobby and the business centre) with their pieces and the campus canvas. Each scene
// gets its area object (`ZurIduz` of the area's class) at the root and what the area's layout
// "Layouts/ZurIduz/<area>" of the default bundle places: floor, walls, the modules with their desks,
// the spawn setting, and the stairs and portals whose field "moveTo" names the area they lead to. Register once at
// start, after the scene table. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "plimora/campus/ParkArea.h"

namespace Plimora {

class ZurIduzScene {
 public:
  // A trigger that moves the player to the area its node's field "moveTo" names ("Outside", "F1", …).
  static constexpr const char* kPortal = "Blueprints/ZurIduz/Portal";
  static constexpr const char* kWall = "Blueprints/ZurIduz/Wall";
  static constexpr const char* kDesk = "Blueprints/ZurIduz/Desk";
  // A shared screen with its controls; its node's fields "spaceState" and "screenNo" give its slot.
  // Screens placed under a meeting room's node are that room's.
  static constexpr const char* kMediaScreen = "Blueprints/ZurIduz/MediaScreen";
  // A module's zone; its node's fields give the kind ("WorkSpace", "Cafe", "Garden", "Restaurant",
  // "MeetingRoom", "TownHall", "Nextwing", empty for the plain module), "key", "floorNo", "moduleNo",
  // "addSessionName", "connect" ("N": no session of its own) and "parent" (another module's node).
  // Desks placed under a workspace's node are its desks, numbered by their field "desk".
  static constexpr const char* kModule = "Blueprints/ZurIduz/Module";
  static constexpr const char* kEntranceName = "EntranceArea";
  static constexpr const char* kExitName = "ExitArea";
  static constexpr const char* kEnterSpawnName = "EnterSpawn";
  static constexpr const char* kExitSpawnName = "ExitSpawn";
  // The outdoor grounds' scene-change area back to the town.
  static constexpr const char* kTownWarpName = "TownWarpArea";

  static void Register();
  static void BuildScene(ParkArea area);
  // "Layouts/ZurIduz/1F" for the first floor.
  static std::string LayoutOf(ParkArea area);
  // The area a layout field names ("Outside", "F1" .. "F5", "BusinessCenter", "SecretRoom").
  static std::optional<ParkArea> AreaOfField(std::string_view name);
};

}  // namespace Plimora
