// TileAssembly's walls and floor: one tile per whole metre of wall plus a rest tile, room cells by
// runs of walls, and the floor grid with its border colliders.
#include <cmath>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "plimora/floorplan/ShellParts.h"
#include "plimora/floorplan/TileAssembly.h"
#include "plimora/space/CellSpaceStructure.h"
#include "plimora/space/GroupStructure.h"
#include "plimora/space/PrimalSpaceStructure.h"

namespace Plimora {

// Walls are taken in plan order, since the room cells depend on which wall follows which. SetFloor
// needs the floorScale worked out here, so it has to run later.
Engine::Status TileAssembly::AssembleWalls(const std::vector<std::shared_ptr<WallInfo>>& segs) {
  std::optional<std::string> previousRoom = "00";
  Engine::GameObject* cell = nullptr;
  // The first wall must open a cell even when its room is "00", the value previousRoom starts
  // with; otherwise cell would still be null when the wall is put into it.
  bool first = true;
  for (const std::shared_ptr<WallInfo>& w : segs) {
    if (Engine::Status laid = AssembleWall(*w, previousRoom, cell, first); !laid.ok()) return laid;
    first = false;
  }
  // The floor is flat, so heights are dropped before and after the extent is taken. The bounds
  // stay in plan units and only floorScale is in metres: walls from 100 to 430 at a scale of 100
  // give 3.3.
  floorBounds.min.y = 0;
  floorBounds.max.y = 0;
  floorBounds.Scale();
  floorBounds.scale.y = 0;
  floorScale = floorBounds.scale / scaleFactor;
  return {};
}

Engine::Status TileAssembly::AssembleWall(const WallInfo& w, std::optional<std::string>& previousRoom,
                                          Engine::GameObject*& cell, bool first) {
  // Grows in plan units, before any division by the scale factor.
  floorBounds.Grow(w.startPosV3, w.endPosV3);
  const Engine::Vector3 d = w.endPosV3 - w.startPosV3;
  const float L = d.magnitude() / scaleFactor;
  Engine::GameObject* group = Engine::GameObject::Create("wallGroup");
  auto* structure = group->AddComponent<ZARARezaz::GroupStructure>();
  structure->length = L;
  structure->wallType = w.hexColor;
  const auto n = static_cast<std::int32_t>(std::floor(L));
  // Any code other than the two outer ones gets the plain wall tile.
  const Engine::Ref<Engine::GameObject>& tile = w.hexColor == FloorplanColors::OuterWall01   ? outerWall01
                                                : w.hexColor == FloorplanColors::OuterWall02 ? outerWall02
                                                                                             : wall;
  const float rest = L - static_cast<float>(n);
  // Whole tiles run from 0 to n - 1, and i == n is the rest tile, laid only when something is left
  // over. A length of 3.4 gives tiles at 0, 1, 2 and a rest tile at 3 with scale 0.4; 3.0 gives
  // three tiles; 0.6 gives a rest tile alone.
  for (std::int32_t i = 0; i < n || (i == n && rest > 0); ++i) {
    Engine::Result<Engine::GameObject*> copy = ShellParts::Copy(tile, "wall tile", {static_cast<float>(i), 0, 0});
    if (!copy) return copy.status();
    ShellParts::Adopt(*copy, group);
    (*copy)->SetLayer(kWallLayer);
    SetWallDetails(*copy, i == n, Engine::Color(), rest);
    structure->Geometries.emplace_back(*copy);
  }
  // Posed after the tiles are in, so their offsets along x turn with the group onto the wall's
  // direction.
  group->transform()->SetPositionAndRotation(w.startPosV3 / scaleFactor, ShellParts::Yaw(d));
  const bool sameRoom = previousRoom && w.room && *previousRoom == *w.room;
  // A cell stands for a run of walls and not for a room: the rooms "00", "00", "kitchen", "00"
  // give three cells, two of them named "00". A wall without a room that follows one with a room
  // opens a cell with an empty name.
  if (first || (previousRoom && !sameRoom)) {
    cell = ShellParts::Make(w.room.value_or(""), HouseParent.get());
    cell->AddComponent<ZARARezaz::CellSpaceStructure>();
    HouseParent->GetComponent<ZARARezaz::PrimalSpaceStructure>()->CellSpaces.emplace_back(cell);
  }
  previousRoom = w.room;
  ShellParts::Adopt(group, cell);
  cell->GetComponent<ZARARezaz::CellSpaceStructure>()->Groups.emplace_back(group);
  return {};
}

void TileAssembly::SetWallDetails(Engine::GameObject* go, bool isRest, Engine::Color /*color*/, float restSize) {
  go->SetName("InnerWall");
  Engine::Transform* t = go->transform();
  // The rest tile's width replaces the template's x scale and does not multiply it. Height is
  // kept, and thickness is 0.5 for each tile.
  const Engine::Vector3 scale = t->localScale();
  t->SetLocalScale({isRest ? restSize : scale.x, scale.y, 0.5f});
}

// Column by column; the tiles of the outer rows and columns get a collider two metres high, an
// invisible wall around the home.
Engine::Status TileAssembly::SetFloor() {
  // The floor is registered as one more cell of the primal space, with a single group that holds
  // all its tiles.
  Engine::GameObject* floorGroup = ShellParts::Make("FloorGroup", HouseParent.get());
  auto* cellStructure = floorGroup->AddComponent<ZARARezaz::CellSpaceStructure>();
  HouseParent->GetComponent<ZARARezaz::PrimalSpaceStructure>()->CellSpaces.emplace_back(floorGroup);
  Engine::GameObject* subGroup = ShellParts::Make("SubGroup", floorGroup);
  auto* tiles = subGroup->AddComponent<ZARARezaz::GroupStructure>();
  tiles->scale = floorScale;
  cellStructure->Groups.emplace_back(subGroup);
  const float X = floorScale.x + margin.x;
  const float Z = floorScale.z + margin.z;
  const auto lastColumn = static_cast<std::int64_t>(std::floor(X));
  const auto lastRow = static_cast<std::int64_t>(std::floor(Z));
  // A part of a metre still gets a full tile: X = 5.3 gives six columns, X = 5 gives five.
  for (std::int64_t i = 0; static_cast<float>(i) < X; ++i) {
    for (std::int64_t j = 0; static_cast<float>(j) < Z; ++j) {
      Engine::Result<Engine::GameObject*> copy = ShellParts::Copy(floor, "floor tile");
      if (!copy) return copy.status();
      Engine::GameObject* tile = *copy;
      // The grid runs toward -x and +z, the side on which the plan's walls lie. With a margin of 2
      // the first tile stands at (-1, 0, 1). This is a world position, so the root must not have
      // been moved yet.
      tile->transform()->SetPosition(
          {-(static_cast<float>(i) + margin.x / 2), 0, static_cast<float>(j) + margin.z / 2});
      if (i == 0 || j == 0 || i == lastColumn || j == lastRow) {
        Engine::BoxCollider* box =
            tile->transform()->childCount() > 0
                ? tile->transform()->GetChild(0)->gameObject()->GetComponent<Engine::BoxCollider>()
                : nullptr;
        // Looked for only on the tiles that are to be raised; a template without the collider ends
        // the build here.
        if (box == nullptr)
          return Engine::Status(Engine::StatusCode::NotFound, "floor tile without a box collider on its first child");
        // The box spans y from 0 to 2 and reaches one metre from the tile's origin toward -x and
        // -z.
        box->SetCenter({-0.5f, 1, -0.5f});
        box->SetSize({1, 2, 1});
      }
      ShellParts::Adopt(tile, subGroup);
      tile->SetName("floor");
      // The list is ordered by column: with three rows, tile (i, j) is at i * 3 + j.
      tiles->Geometries.emplace_back(tile);
    }
  }
  return {};
}

}  // namespace Plimora
