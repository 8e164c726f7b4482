// FurnitureManager's room sets: a bed in every bedroom and a TV stand in the living room (one for
// all living rooms together, or a small one in the bedrooms when the single living room has no wall
// long enough), each on the longest wall nothing leans on yet, facing into the room.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/floorplan/FurnitureManager.h"
#include "plimora/floorplan/FurnitureMath.h"
#include "plimora/floorplan/ShellParts.h"
#include "plimora/space/SpaceLayerStructure.h"
#include "plimora/space/StyleResources.h"

namespace Plimora {
namespace {

using Engine::Vector3;
using ZARARezaz::StyleResources;
using namespace FurnitureMath;

// Sorts the list in place, longest last, and takes the longest wall that passes, marking it; when
// none passes, the longest, marks untouched.
template <class Filter>
Engine::Result<std::shared_ptr<WallInfo>> ChooseWall(WallList& walls, Filter passes) {
  // Callers get an error for an empty list, which also keeps walls.back() below valid.
  if (walls.empty()) return Engine::Status(Engine::StatusCode::NotFound, "no walls to place furniture on");
  std::sort(walls.begin(), walls.end(), LengthFinder());
  for (auto wall = walls.rbegin(); wall != walls.rend(); ++wall)
    if (passes(**wall)) {
      (*wall)->isOccupied = true;
      // The list shares its walls with the rooms, so the mark shows in later searches, even when
      // the caller then rejects the wall as too short.
      return *wall;
    }
  return walls.back();
}

// Entrance walls pass this filter; PlaceLivingRoom is the caller that excludes them with its own.
bool Free(const WallInfo& wall) { return !wall.isOccupied; }

// The wall's midpoint by its stored length, in world units relative to the fixture layer.
Vector3 Midpoint(const WallInfo& wall, Vector3 d, float scaleFactor) {
  // d must have unit length, because the stored length does the scaling. Start (-100, 0, 100), d
  // (-1, 0, 0), length 500 and scale 100 give (-3.5, 0, 1).
  const Vector3 start = wall.startPosV3;
  return {(start.x + d.x * wall.length / 2) / scaleFactor, start.y / scaleFactor,
          (start.z + d.z * wall.length / 2) / scaleFactor};
}

}  // namespace

void FurnitureManager::LoadAssets() {
  const std::pair<Engine::Ref<Engine::GameObject>*, std::string_view> templates[] = {
      {&TVStand, StyleResources::TVSTAND}, {&TVStand_S, StyleResources::TVSTAND_S}, {&Sofa, StyleResources::SOFA},
      {&Table, StyleResources::TABLE},     {&BedGreen, StyleResources::BED},
  };
  for (const auto& [field, path] : templates) *field = ResourceManager::Load<Engine::GameObject>(path, ".blueprint");
}

Engine::Status FurnitureManager::SetFurnitures(float scale, std::string stylePath) {
  scaleFactor = scale;
  // These members carry results between the steps below, so values from an earlier call are
  // cleared first.
  furniturePosition = Vector3::zero();
  det = 0;
  theta = 0;
  styleRoot = std::move(stylePath);
  LoadAssets();
  Engine::GameObject* layerObject = Engine::GameObject::Find("Furnitures");
  // PlaceBed and PlaceTVStand use the layer and its component without testing them, so both are
  // required here before anything is placed.
  if (layerObject == nullptr || layerObject->GetComponent<ZARARezaz::SpaceLayerStructure>() == nullptr)
    return Engine::Status(Engine::StatusCode::NotFound, "no built shell: \"Furnitures\" is missing");
  bool livingDone = false;
  bool livingTooSmall = false;
  for (const std::shared_ptr<RoomInfo>& room : roomsInfo) {
    // MergeRooms selects rooms by this field; by the time the bedrooms are pooled after the loop,
    // it is set in each room.
    room->roomTypeEnum = static_cast<RoomType>(room->roomType);
    forward = Vector3::zero();
    Engine::Status placed;
    if (room->roomTypeEnum == RoomType::BedRoom) {
      placed = PlaceBed(layerObject, *room);
    } else if (room->roomTypeEnum == RoomType::LivingRoom && !livingDone) {
      // A single living room is tried on its own and may report itself too small; with more, their
      // walls are pooled for one stand.
      if (livingRoomCnt <= 1) {
        placed = PlaceLivingRoom(layerObject, *room, livingTooSmall);
      } else {
        Engine::Result<Vector3> at = MergeRooms(RoomType::LivingRoom);
        if (!at) return at.status();
        furniturePosition = *at;
        // A pool too short for a stand lets the next living room try again.
        if (!IsZero(*at)) {
          livingDone = true;
          placed = PlaceTVStand(layerObject, TVStand);
        }
      }
    }
    if (!placed.ok()) return placed;
  }
  // Runs after the loop, so the beds have already marked their walls and the small stand looks
  // among those left.
  if (bedRoomCnt <= 0 || !livingTooSmall) return {};
  Engine::Result<Vector3> at = MergeRooms(RoomType::BedRoom);
  if (!at) return at.status();
  furniturePosition = *at;
  // Zero is MergeRooms' answer for a wall that is too short, and it ends the call without a stand
  // but also without an error.
  return IsZero(*at) ? Engine::Status() : PlaceTVStand(layerObject, TVStand_S);
}

Engine::Status FurnitureManager::PlaceBed(Engine::GameObject* layerObject, RoomInfo& room) {
  center = FindCenter(room.walls);
  Engine::Result<std::shared_ptr<WallInfo>> chosen = ChooseWall(room.walls, Free);
  if (!chosen) return chosen.status();
  const WallInfo& wall = **chosen;
  const Vector3 delta = wall.endPosV3 - wall.startPosV3;
  // Five world units are the least: at scale 100 a wall of 500 gets a bed, one of 490 does not.
  // That is no failure, and the division below is reached with a non-zero length.
  if (delta.magnitude() / scaleFactor < 5) return {};
  const Vector3 d = delta / delta.magnitude();
  const Vector3 flat(d.x, 0, d.z);
  theta = SignedAngle(Vector3::right(), flat);
  // The wall's direction turned toward the room's centre.
  det = Vector3::Dot(Vector3::up(), Vector3::Cross(d, Normalise(center - wall.startPosV3)));
  // det is positive when the centre lies on the YawPlus90 side. For d = (-1, 0, 0) and a centre at
  // larger z it is positive, and the front becomes (0, 0, 1). Zero means that the centre lies on
  // the wall's line, which leaves the wall's own direction.
  forward = det < 0 ? Normalise(YawMinus90(flat)) : det > 0 ? Normalise(YawPlus90(flat)) : Normalise(flat);
  furniturePosition = Midpoint(wall, d, scaleFactor);
  Engine::Result<Engine::GameObject*> bed = ShellParts::Copy(BedGreen, "BedGreen");
  if (!bed) return bed.status();
  Engine::Transform* placed = (*bed)->transform();
  // Parented first, because the local position set next is relative to the layer.
  placed->SetParent(layerObject->transform(), true);
  // Moves the bed 1.2 world units from the wall's midpoint into the room.
  placed->SetLocalPosition(furniturePosition + forward * 1.2f);
  placed->SetRotation(Yaw(theta));
  (*bed)->SetName(BedGreen->name());
  layerObject->GetComponent<ZARARezaz::SpaceLayerStructure>()->AddState(*bed);
  return {};
}

Engine::Status FurnitureManager::PlaceLivingRoom(Engine::GameObject* layerObject, RoomInfo& room,
                                                 bool& livingTooSmall) {
  // When no wall passes, ChooseWall still returns the longest, so an entrance or occupied wall can
  // be used as the last choice.
  Engine::Result<std::shared_ptr<WallInfo>> chosen =
      ChooseWall(room.walls, [](const WallInfo& w) { return !w.isOccupied && !w.isEntrance; });
  if (!chosen) return chosen.status();
  const WallInfo& wall = **chosen;
  const Vector3 delta = wall.endPosV3 - wall.startPosV3;
  const Vector3 d = Normalise(delta);
  if (delta.magnitude() / scaleFactor < 5) {
    // Tells SetFurnitures to try the bedrooms once the rooms are done.
    livingTooSmall = true;
    return {};
  }
  Engine::Result<Vector3> inside = InsideOf(wall, 5);
  if (!inside) return inside.status();
  const Vector3 m = (wall.startPosV3 + wall.endPosV3) / 2;
  // A zero point means that InsideOf found no inner side; a fixed quarter turn from the wall then
  // stands in for the direction from its middle to the inner point.
  forward = Normalise(IsZero(*inside) ? YawPlus90(d) : *inside - m);
  // The wall part is scaled to world units, the 0.2 already is. A wall of 800 from (-100, 100)
  // toward -x gives (-5, 0, 1) and, facing +z, (-5, 0, 1.2).
  furniturePosition = forward * 0.2f + (wall.startPosV3 + d * wall.length / 2) / scaleFactor;
  return PlaceTVStand(layerObject, TVStand);
}

// Besides the returned position it leaves center, theta and forward in the members; PlaceTVStand
// depends on forward.
Engine::Result<Vector3> FurnitureManager::MergeRooms(RoomType rType) {
  WallList pooled;
  for (const std::shared_ptr<RoomInfo>& room : roomsInfo)
    if (room->roomTypeEnum == rType) pooled.insert(pooled.end(), room->walls.begin(), room->walls.end());
  center = FindCenter(pooled);
  Engine::Result<std::shared_ptr<WallInfo>> chosen = ChooseWall(pooled, Free);
  if (!chosen) return chosen.status();
  const WallInfo& wall = **chosen;
  const Vector3 delta = wall.endPosV3 - wall.startPosV3;
  const float c = delta.magnitude();
  // A pooled wall needs just 2 units, against 5 for a single living room. Returning here also
  // keeps c from being zero in the division below.
  if (c / scaleFactor < 2) return Vector3::zero();
  const Vector3 d(delta.x / c, 0, delta.z / c);
  theta = SignedAngle(Vector3::right(), d);
  Engine::Result<Vector3> inside = InsideOf(wall, 5);
  if (!inside) return inside.status();
  if (IsZero(*inside)) {
    Engine::Debug::Log("forward for furniture positioning is zero.");
    forward = YawPlus90(d);
  } else {
    forward = *inside - (wall.startPosV3 + wall.endPosV3) / 2;
  }
  forward = Normalise(forward);
  furniturePosition = Midpoint(wall, d, scaleFactor) + forward * 0.2f;
  return furniturePosition;
}

// Needs furniturePosition and forward set by PlaceLivingRoom or MergeRooms. theta is the turn from
// the copy's own front to that direction.
Engine::Status FurnitureManager::PlaceTVStand(Engine::GameObject* layerObject,
                                              const Engine::Ref<Engine::GameObject>& original) {
  Engine::Result<Engine::GameObject*> stand = ShellParts::Copy(original, "TV stand", furniturePosition);
  if (!stand) return stand.status();
  Engine::Transform* placed = (*stand)->transform();
  placed->SetParent(layerObject->transform(), true);
  placed->SetLocalPosition(furniturePosition);
  theta = SignedAngle(placed->forward(), forward);
  placed->SetRotation(Yaw(theta));
  (*stand)->SetName(original->name());
  layerObject->GetComponent<ZARARezaz::SpaceLayerStructure>()->AddState(*stand);
  return {};
}

}  // namespace Plimora
