// TileAssembly: builds the shell of a twin home from a floor-plan vector file, in one call: the space
// hierarchy ("XRSpace" with "PrimalSpace" and "MultiLayeredSpace"), walls of one-metre tiles on layer
// 15, doorways by their colour code, the floor grid with its border colliders, and the root moved so
// that the walls' middle sits about (1, 0, -1); then the exits to the town at the entrance doors.
// The furniture placement goes on from `plf` and `movedCenter`. A scene component of the home scene;
// the objects it makes belong to the scene. Main thread only.
//
//   Engine::Status built = shell->AssembleTiles(path, style.GetStyleRoot(), std::nullopt);
//   if (built.ok()) { shell->AssginGoEntrance(home); shell->SetExit(); }
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Result.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "plimora/floorplan/FloorBounds.h"
#include "plimora/floorplan/Floorplan3DInfo.h"
#include "plimora/floorplan/VectorLoader.h"
#include "plimora/space/XRSpaceStructure.h"

namespace Plimora {

class HomeExit;

class TileAssembly : public Engine::Behaviour {
 public:
  // The project's numbers of the layers "Wall" and "Floor" (the floor tiles' colliders).
  static constexpr int kWallLayer = 15;
  static constexpr int kFloorLayer = 8;

  // Set in the scene: the parent of the shell's root.
  Engine::Ref<Engine::GameObject> LoadParent;
  // The record of the last build and the root's world position after centring.
  std::shared_ptr<Floorplan3DInfo> plf;
  Engine::Vector3 movedCenter;
  Engine::Vector3 playerPosition;

  TileAssembly() = default;
  TileAssembly(const TileAssembly&) = default;

  void Start() override;

  // Stops with an error before any object is made when there is no file, the file does not read, or
  // ShellLimits refuses it; a missing template stops it where it is needed.
  Engine::Status AssembleTiles(const std::filesystem::path& vectorPath, std::string stylePath,
                               std::optional<std::string_view> encKey);
  // The entrance doorways (kinds 5, 7, 8, 9) of the active doorways under root, in hierarchy order.
  void AssginGoEntrance(Engine::Transform* root);
  // Replaces the exits of an earlier call by town warps at the entrance doorways, each facing in.
  Engine::Status SetExit();
  // [min, max] of the walls, in plan units.
  std::array<Engine::Vector3, 2> GetFloorBounds() const { return {floorBounds.min, floorBounds.max}; }

  // The steps of AssembleTiles.
  void LoadStyleSetTiles();
  void SetParents();
  Engine::Status AssembleWalls(const std::vector<std::shared_ptr<WallInfo>>& segs);
  Engine::Status AssembleDoorways(const std::vector<std::shared_ptr<DoorInfo>>& doors);
  Engine::Status SetFloor();
  Engine::Vector3 MoveHomeCenter();
  static void SetWallDetails(Engine::GameObject* go, bool isRest, Engine::Color color, float restSize);

  const std::vector<Engine::Ref<HomeExit>>& Exits() const { return _exit; }
  Engine::GameObject* FurnituresObj() const { return _furnituresObj.get(); }
  ZARARezaz::XRSpaceStructure* XRSpaceStructure() const { return _xrSpaceStructure.get(); }
  Engine::Transform* EntranceTransform() const { return _entranceTransform.get(); }
  const std::vector<Engine::Ref<Engine::GameObject>>& TEST_GoEntrance() const { return goEntrance; }
  Engine::Vector3 TEST_Margin() const { return margin; }

 private:
  Engine::GameObject* NewGroup(const char* name);
  Engine::Status AssembleWall(const WallInfo& w, std::optional<std::string>& previousRoom, Engine::GameObject*& cell,
                              bool first);
  Engine::Status LaySlidingPieces(const DoorInfo& o, Engine::GameObject* group);

  Engine::Ref<Engine::GameObject> outerWall01, outerWall02, wall, floor;
  Engine::Ref<Engine::GameObject> singleDoor, doubleDoor, slidingDoor, restSlidingDoor, window, glass;
  Engine::Ref<Engine::GameObject> entranceBlueprint, entSlidingDoor, entRestSlidingDoor, entDoubleDoor;
  Engine::Ref<Engine::GameObject> HouseParent;
  Engine::Ref<Engine::GameObject> assetBundleParent;
  VectorLoader loader;
  FloorBounds floorBounds;
  Engine::Vector3 floorScale;
  Engine::Vector3 floorCenter;
  float scaleFactor = 0;
  Engine::Vector3 margin;
  std::vector<Engine::Ref<Engine::GameObject>> goEntrance;
  std::vector<Engine::Ref<HomeExit>> _exit;
  Engine::Ref<Engine::GameObject> exitTrigger;
  std::optional<std::string> styleRoot;
  std::int32_t livingRoomCnt = 0;
  Engine::Ref<ZARARezaz::XRSpaceStructure> _xrSpaceStructure;
  Engine::Ref<Engine::Transform> _entranceTransform;
  Engine::Ref<Engine::GameObject> _furnituresObj;
};

}  // namespace Plimora
