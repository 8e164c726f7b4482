// FurnitureManager's closets: the wall a closet stands against and one-unit closet modules along
// its span, facing into the room.
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "plimora/floorplan/FurnitureManager.h"
#include "plimora/floorplan/FurnitureMath.h"

namespace Plimora {

using Engine::Vector3;
using namespace FurnitureMath;

// False means no closet was laid because the wall does not suit it; an error status means a lookup
// or a module failed. The wall is marked occupied before the modules are laid, so an error while
// laying leaves the mark.
Engine::Result<bool> FurnitureManager::ProcessCloset(Engine::GameObject* parent, const RoomInfo* candidRoom,
                                                     SymbolInfo& symbol) {
  Engine::Result<std::shared_ptr<WallInfo>> nearest =
      FindCandidateWall(candidRoom, symbol.posV3, symbol.width, symbol.height, true);
  if (!nearest) return nearest.status();
  const CandidateWalls walls = {{*nearest, 0}};
  if (!CheckWallOrientation(walls)) {
    std::shared_ptr<WallInfo> lean;
    const std::vector<Vector3> crosses = SlantedLean(walls, symbol, lean);
    if (!lean) return false;
    if (Engine::Status marked = MarkRebuilt(*candidRoom, lean->wallID); !marked.ok()) return marked;
    if (Engine::Status laid = AssembleClosetDiagonal(parent, *lean, symbol, crosses); !laid.ok()) return laid;
    return true;
  }

  // The one wall it stands against must run along the closet.
  const Vector3 u = WallDirection(**nearest);
  // The wall must lie within 60 degrees of the closet's long side. A closet 100 wide and 40 high
  // beside a wall along z has u.x = 0 and gets no modules. A square closet takes the x test.
  if (!(symbol.height > symbol.width ? std::fabs(u.z) > 0.5f : std::fabs(u.x) > 0.5f)) return false;
  const WallInfo& lean = **nearest;
  if (RoomInfo* rebuilt = RebuiltRoom(candidRoom->roomID); rebuilt != nullptr) {
    for (const std::shared_ptr<WallInfo>& wall : rebuilt->walls)
      if (wall->wallID.find(lean.wallID) != std::string::npos) wall->isOccupied = true;
  } else {
    return Engine::Status(Engine::StatusCode::NotFound,
                          "room " + candidRoom->roomID + " is not among the rebuilt rooms");
  }
  // With true, a wall that only runs beside the closet still yields two points: a closet 240 wide
  // from x = -150 and 10 units off its wall is filled from x = -150 toward -x.
  const std::vector<Vector3> crosses = GetCrosses(lean, symbol, true);
  // A closet at any distance from its wall is filled, 10 plan units included.
  if (Engine::Status laid = AssembleCloset(parent, lean, symbol, crosses); !laid.ok()) return laid;
  return true;
}

Engine::Status FurnitureManager::AssembleCloset(Engine::GameObject* parent, const WallInfo& candidWall,
                                                const SymbolInfo& symbol, const std::vector<Vector3>& crosses) {
  if (crosses.size() < 2)
    return Engine::Status(Engine::StatusCode::NotFound, "the closet's wall does not cross it twice");
  // The order of the crossings decides where the run begins and which way it goes. A span of 240
  // at scale 100 gives two modules, centred 0.5 and 1.5 units from crosses[0], and the last 0.4
  // stays empty.
  const Vector3 d = Normalise(crosses[1] - crosses[0]);
  Vector3 n;
  if (IsZero(candidWall.startPosV3))
    n = symbol.height < symbol.width ? Vector3(0, 0, 1) : Vector3(-1, 0, 0);
  else
    n = Normalise(DistancePoint2Vector(symbol.center, candidWall.startPosV3, candidWall.endPosV3));
  return LayClosetModules(parent, ToWorld(crosses[0]), d, n,
                          UnitCount((crosses[1] - crosses[0]).magnitude(), scaleFactor));
}

Engine::Status FurnitureManager::AssembleClosetDiagonal(Engine::GameObject* parent, const WallInfo& leanWall,
                                                        const SymbolInfo& /*symbol*/,
                                                        const std::vector<Vector3>& crosses) {
  if (crosses.size() < 2)
    return Engine::Status(Engine::StatusCode::NotFound, "the closet's slanted wall does not cross it twice");
  // The run starts at the crossing nearer the wall's end, so start and d must switch together. A
  // wall from (-300, 150) to (-100, 250), crossed at (-200, 200), is filled from there back toward
  // (-300, 150).
  const bool fromFirst = (crosses[0] - leanWall.endPosV3).magnitude() < (crosses[1] - leanWall.endPosV3).magnitude();
  const Vector3 start = fromFirst ? crosses[0] : crosses[1];
  const Vector3 d = Normalise(fromFirst ? crosses[1] - crosses[0] : crosses[0] - crosses[1]);
  Engine::Result<Vector3> inside = InsideOf(leanWall, 2);
  if (!inside) return inside.status();
  // The room's side sets the facing here because the closet's centre can lie behind a slanted
  // wall: a centre at (-250, 150) is below the wall above, which passes z = 175 there.
  const Vector3 n = Normalise(*inside - (leanWall.startPosV3 + leanWall.endPosV3) / 2);
  return LayClosetModules(parent, ToWorld(start), d, n, UnitCount((crosses[1] - crosses[0]).magnitude(), scaleFactor));
}

// Each module sits half a unit along the run from its slot and 0.6 units out from the wall.
Engine::Status FurnitureManager::LayClosetModules(Engine::GameObject* parent, Vector3 origin, Vector3 d, Vector3 n,
                                                  std::int32_t count) {
  const float a = SignedAngle(Vector3::forward(), n);
  for (std::int32_t i = 0; i < count; ++i) {
    Engine::Result<Engine::GameObject*> module =
        AddModule(closet2doorsShoes, parent, origin + d * static_cast<float>(i) + n * 0.6f + d * 0.5f);
    // A failed module ends the run, and those added before it are not removed here.
    if (!module) return module.status();
    (*module)->transform()->SetRotation(Yaw(a));
  }
  return {};
}

}  // namespace Plimora
