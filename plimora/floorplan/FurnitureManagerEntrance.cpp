// FurnitureManager's entrance, which marks the walls the living room's TV stand keeps off and gives
// the spawn point, and the staircase, which no symbol colour leads to yet.
#include <string>

#include "engine/core/Transform.h"
#include "plimora/floorplan/FurnitureManager.h"
#include "plimora/floorplan/FurnitureMath.h"
#include "plimora/floorplan/ShellParts.h"

namespace Plimora {
namespace {

using Engine::Vector3;
using namespace FurnitureMath;

// A forward snapped to the nearest axis; a value that is not a number leaves it as it is.
Vector3 SnapToAxis(Vector3 forward) {
  const float a = SignedAngle(forward, Vector3::forward());
  if (-45 < a && a < 45) return {0, 0, 1};
  if (45 <= a && a < 135) return {1, 0, 0};
  if ((135 <= a && a <= 180) || (-180 <= a && a <= -135)) return {0, 0, -1};
  if (-135 < a && a <= -45) return {-1, 0, 0};
  return forward;
}

}  // namespace

// The spawn point stands one unit up and one unit behind the entrance's forward.
Engine::Status FurnitureManager::PlaceEntrance(SymbolInfo& s, Vector3& spawn) {
  const Vector3 f = Normalise(s.forwardV3);
  Engine::Result<bool> marked = ProcessEntrance(RebuiltRoom(s.roomID), s);
  if (!marked) return marked.status();
  spawn = ToWorld(s.center) + Vector3(0, 1, 0) - f;
  return {};
}

Engine::Result<bool> FurnitureManager::ProcessEntrance(const RoomInfo* candidRoom, SymbolInfo& symbol) {
  Engine::Result<CandidateWalls> walls = FindCandidateWalls(candidRoom, symbol);
  if (!walls) return walls.status();
  if (walls->empty()) return false;
  for (const CandidateWall& entry : *walls)
    for (const std::shared_ptr<WallInfo>& wall : candidRoom->walls)
      if (wall->wallID == entry.first->wallID) {
        wall->isEntrance = true;
        break;
      }
  return true;
}

Engine::Result<Engine::GameObject*> FurnitureManager::ProcessStairs(const RoomInfo* candidRoom, SymbolInfo& symbol) {
  Engine::Result<std::shared_ptr<WallInfo>> wall =
      FindCandidateWall(candidRoom, symbol.posV3, symbol.width, symbol.height, true);
  if (!wall) return wall.status();
  if (CheckWallOrientation(CandidateWall(*wall, 0))) symbol.forwardV3 = SnapToAxis(symbol.forwardV3);
  Engine::Result<Engine::GameObject*> stairs = ShellParts::Copy(upstairs, "Upstairs", ToWorld(symbol.center));
  if (!stairs) return stairs.status();
  (*stairs)->transform()->SetRotation(Yaw(SignedAngle(Vector3::forward(), Normalise(symbol.forwardV3))));
  return *stairs;
}

}  // namespace Plimora
