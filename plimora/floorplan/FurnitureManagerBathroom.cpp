// FurnitureManager's bathroom fixtures: toilets, wash stands and baths against their lean wall, and
// shower booths laid as glass panels with one door panel.
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "plimora/floorplan/FurnitureManager.h"
#include "plimora/floorplan/FurnitureMath.h"
#include "plimora/floorplan/ShellParts.h"
#include "plimora/space/SpaceLayerStructure.h"

namespace Plimora {
namespace {

using Engine::Vector3;
using namespace FurnitureMath;
using Colors = FloorplanColors;

bool StandsAcrossItsWall(const SymbolInfo& symbol) {
  return symbol.hexColor == Colors::Toilet || symbol.hexColor == Colors::WashStand;
}

// A toilet or wash stand's forward stands across its wall; a bath's runs along it.
bool Qualifies(const SymbolInfo& symbol, float a) {
  // Both signs are accepted because a wall may be drawn in either direction. A forward of +z
  // against a wall along x gives 90 or -90 and passes here; 45 degrees passes for neither kind of
  // fixture. The bounds themselves are excluded.
  if (StandsAcrossItsWall(symbol)) return (60 < a && a < 110) || (-110 < a && a < -60);
  return a > 160 || a < -160 || (-20 < a && a < 20);
}

}  // namespace

// The room comes from the record's list, not from roomsInfo, so a wall that names no room there
// gives an error. A zero vector is a successful result that callers must test for before taking a
// direction from it.
Engine::Result<Vector3> FurnitureManager::InsideOf(const WallInfo& wall, float reach) {
  const RoomInfo* room = wall.room ? OriginRoom(*wall.room) : nullptr;
  if (room == nullptr)
    return Engine::Status(Engine::StatusCode::NotFound, "wall " + wall.wallID + " lies in no room of the plan");
  const Vector3 m = (wall.startPosV3 + wall.endPosV3) / 2;
  const Vector3 d = WallDirection(wall);
  return FindInsideForward({m + YawMinus90(d) * reach, m + YawPlus90(d) * reach}, room->walls);
}

std::shared_ptr<WallInfo> FurnitureManager::LeanWallOfToilet(const CandidateWalls& walls, const SymbolInfo& symbol,
                                                             bool orthogonal, Vector3& offset) {
  std::shared_ptr<WallInfo> lean;
  const Vector3 centre = symbol.center;
  // DistancePoint2Vector answers (100, 100, 100) when the foot lies off the wall, and the length
  // of that vector is the square root of 30000, about 173.2. Starting there with a strict
  // comparison keeps such walls from being chosen. On slanted walls best is a length to exceed
  // instead, so it starts at 0.
  float best = orthogonal ? std::sqrt(30000.0f) : 0;
  for (const CandidateWall& entry : walls) {
    const std::shared_ptr<WallInfo>& wall = entry.first;
    if (orthogonal) {
      if (!Qualifies(symbol, SignedAngle(WallDirection(*wall), symbol.forwardV3))) continue;
      const Vector3 q = DistancePoint2Vector(centre, wall->startPosV3, wall->endPosV3);
      // The nearest qualifying wall wins, and of two equally near walls the one found first stays.
      // Wall, offset and distance change together so that the offset belongs to the returned wall.
      if (q.magnitude() < best) lean = wall, offset = q, best = q.magnitude();
      continue;
    }
    // The symbol's forward plays no part on slanted walls; only the length of wall inside the
    // rectangle counts.
    const std::vector<Vector3> c = GetCrosses(*wall, symbol, false);
    // Candidate pieces of the wall inside the rectangle: from an end inside to the crossing, or
    // between two crossings.
    auto consider = [&](Vector3 from, Vector3 to) {
      const float length = (from - to).magnitude();
      const Vector3 q = DistancePoint2Vector(centre, from, to);
      if (length > best) lean = wall, offset = q, best = length;
    };
    // With a single crossing the wall ends inside the rectangle, and the piece runs from that end
    // to the crossing. StrictlyInside leaves out an end lying on the edge. A wall without
    // crossings is passed over.
    if (c.size() == 1) {
      if (StrictlyInside(symbol, wall->startPosV3)) consider(wall->startPosV3, c[0]);
      if (StrictlyInside(symbol, wall->endPosV3)) consider(wall->endPosV3, c[0]);
    } else if (c.size() == 2) {
      consider(c[1], c[0]);
    }
  }
  return lean;
}

Engine::Result<Engine::GameObject*> FurnitureManager::ProcessToilet(const RoomInfo* candidRoom, SymbolInfo& symbol) {
  Engine::Result<CandidateWalls> walls = FindCandidateWalls(candidRoom, symbol);
  if (!walls) return walls.status();
  Vector3 offset;
  const std::shared_ptr<WallInfo> found = LeanWallOfToilet(*walls, symbol, CheckWallOrientation(*walls), offset);
  // Having no wall to lean on is not an error: the caller gets a null object and nothing is
  // placed.
  if (!found) return nullptr;
  WallInfo& lean = *found;
  // The mark is set on the shared wall object before the remaining steps, so it stays even if one
  // of them fails.
  lean.isOccupied = true;
  Engine::Result<Vector3> inside = InsideOf(lean, 2);
  if (!inside) return inside.status();
  const Vector3 m = (lean.startPosV3 + lean.endPosV3) / 2;
  // When neither side of the wall tests as inside, the fixture falls back to facing a quarter turn
  // from the wall's direction.
  const Vector3 f = IsZero(*inside) ? YawPlus90(WallDirection(lean)) : Normalise(*inside - m);
  theta = SignedAngle(Vector3::forward(), f);

  const bool isToilet = symbol.hexColor == Colors::Toilet;
  const bool isWashStand = symbol.hexColor == Colors::WashStand;
  // Any colour other than the toilet's or the wash stand's is placed as a bath, so the caller has
  // to pass only bathroom fixtures.
  const Engine::Ref<Engine::GameObject>& original = isToilet ? toiletBowl : isWashStand ? washStand : bathTub;
  const char* name = isToilet ? "toiletBowl" : isWashStand ? "washStand" : "bathTub";
  Engine::Result<Engine::GameObject*> copy = ShellParts::Copy(original, name);
  if (!copy) return copy.status();
  Engine::Transform* placed = (*copy)->transform();
  if (isToilet || isWashStand) {
    // The toilet stands at the wall line, the wash stand three tenths of the way toward the centre.
    const float share = isToilet ? 1.0f : 0.7f;
    placed->SetRotation(Yaw(theta));
    // Centre minus offset is the foot on the wall. With the centre at z 130 and the wall at z 100
    // the offset is 30: a toilet lands at 100, a wash stand at 130 - 21 = 109, which is 1.09 at
    // scale 100 before movedCenter is added.
    placed->SetPosition(movedCenter + (symbol.center - offset * share) / scaleFactor);
  } else {
    // A bath lies along its wall, so its object turns a quarter further; theta itself keeps the
    // facing into the room.
    placed->SetRotation(Yaw(theta + 90));
    placed->SetPosition(ToWorld(symbol.center));
  }
  return *copy;
}

Engine::Result<bool> FurnitureManager::ProcessShowerBooth(Engine::GameObject* parentGroup,
                                                          const RoomInfo* candidateRoom, SymbolInfo& symbol,
                                                          const SymbolInfo* doorSymbol) {
  if (candidateRoom == nullptr)
    return Engine::Status(Engine::StatusCode::NotFound, "ProcessShowerBooth: the symbol has no room");
  int axisAligned = 0;
  for (const std::shared_ptr<WallInfo>& wall : candidateRoom->walls) {
    const Vector3 d = WallDirection(*wall);
    // A component above 0.9 allows a tilt of roughly 25 degrees from an axis. A wall at 45 degrees
    // has 0.707 in both and does not count.
    if (std::fabs(static_cast<double>(d.x)) > 0.9 || std::fabs(static_cast<double>(d.z)) > 0.9) ++axisAligned;
  }
  if (axisAligned < 2) return false;
  const Vector3 pos = symbol.posV3;
  const float width = static_cast<float>(symbol.width);
  const float height = static_cast<float>(symbol.height);
  Vector3 start, end;
  // The booth is reduced to the centre line along its longer side, starting at the larger x or z.
  // A corner at (0, 0) with 100 by 250 gives a line from (-50, 250) to (-50, 0). A square takes
  // the second branch.
  if (symbol.width > symbol.height) {
    start = {pos.x, pos.y, pos.z + height / 2};
    end = {pos.x - width, pos.y, pos.z + height / 2};
  } else {
    start = {pos.x - width / 2, pos.y, pos.z + height};
    end = {pos.x - width / 2, pos.y, pos.z};
  }
  if (Engine::Status laid = AssembleShowerBooth(parentGroup, start, end, symbol, doorSymbol); !laid.ok()) return laid;
  return true;
}

Engine::Status FurnitureManager::AssembleShowerBooth(Engine::GameObject* parent, Vector3 start, Vector3 end,
                                                     const SymbolInfo& /*symbol*/, const SymbolInfo* doorSymbol) {
  const float length = (end - start).magnitude();
  const std::int32_t count = UnitCount(length, scaleFactor);
  const Vector3 d = Normalise(end - start);
  const float phi = SignedAngle(Vector3::forward(), YawPlus90(d));
  // The leftover fraction of a unit spread over the panels; a line shorter than a unit gets one
  // panel as long as the line.
  const float stretch = (length / scaleFactor - static_cast<float>(count)) / static_cast<float>(count);
  const Vector3 origin = movedCenter + start / scaleFactor;
  // Without a door symbol this stays -1, which matches no panel, and the booth is laid entirely in
  // wall panels.
  int door = -1;
  if (doorSymbol != nullptr) {
    float nearest = INFINITY;
    for (int k = 0; k < count; ++k) {
      // Distances are taken to the whole-unit marks along the line, starting at its origin. On a
      // tie the panel nearer the start becomes the door.
      const float distance = (ToWorld(doorSymbol->center) - (origin + d * static_cast<float>(k))).magnitude();
      if (distance < nearest) door = k, nearest = distance;
    }
  }
  for (int k = 0; k < count; ++k) {
    // The first panel sits half a unit along and each next one 1 + stretch further: 0.5, then 1.75
    // for a stretch of 0.25.
    const float along = static_cast<float>(k) + 0.5f + stretch * static_cast<float>(k);
    Engine::Result<Engine::GameObject*> panel =
        AddModule(k == door ? doorShowerBooth : showerBoothWall, parent, origin + d * along);
    if (!panel) return panel.status();
    (*panel)->transform()->SetRotation(Yaw(phi));
    (*panel)->transform()->SetLocalScale({1 + stretch, 1, 1});
  }
  return {};
}

// The group must already carry a SpaceLayerStructure, because the copy is registered with it
// without a check.
Engine::Result<Engine::GameObject*> FurnitureManager::AddModule(const Engine::Ref<Engine::GameObject>& original,
                                                                Engine::GameObject* group, Vector3 position) {
  Engine::Result<Engine::GameObject*> copy = ShellParts::Copy(original, "module", position);
  if (!copy) return copy.status();
  (*copy)->SetName(original->name());
  group->GetComponent<ZARARezaz::SpaceLayerStructure>()->AddState(*copy);
  return *copy;
}

}  // namespace Plimora
