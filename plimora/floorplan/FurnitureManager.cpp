/*
 * Prepares the state that the placing methods share and then hands every non-null symbol to
 * PlaceSymbol. InitializePlf has to run first, because scaleFactor turns plan lengths into units
 * and originRooms serves the room look-ups. SetRoomsInfo regroups the flat wall list by room.
 * SetSymbols loads the templates, finds the built shell in the scene, prepares and groups the
 * kitchen symbols in a first pass and places everything in a second. Errors before the second pass
 * go back to the caller; errors within it are logged and the loop goes on.
 */
#include "plimora/floorplan/FurnitureManager.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/CapsuleCollider.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/floorplan/FurnitureMath.h"
#include "plimora/floorplan/ShellParts.h"
#include "plimora/space/MultiLayeredSpaceStructure.h"
#include "plimora/space/SpaceLayerStructure.h"
#include "plimora/space/SymbolResources.h"

namespace Plimora {
namespace {

using Colors = FloorplanColors;

bool IsKitchenRun(const SymbolInfo& s) {
  return s.hexColor == Colors::KitchenBase || s.hexColor == Colors::KitchenCabinet;
}
bool IsKitchenSub(const SymbolInfo& s) { return s.hexColor == Colors::Stove || s.hexColor == Colors::Sink; }

}  // namespace

void FurnitureManager::InitializePlf(const std::shared_ptr<Floorplan3DInfo>& info, Engine::Vector3 homeCenter) {
  plan_ = info;
  livingRoomCnt = info->livingRoomCnt;
  bedRoomCnt = info->bedRoomCnt;
  scaleFactor = info->scale;
  // An aliasing pointer: it points at the room list inside the record but shares ownership of the
  // whole record, so the list lives as long as originRooms is held.
  originRooms = std::shared_ptr<RoomList>(info, &info->rooms);
  movedCenter = homeCenter;
}

Engine::Status FurnitureManager::SetRoomsInfo(const RoomList& rooms, const WallList& walls) {
  roomsInfo.clear();
  for (const std::shared_ptr<WallInfo>& w : walls) {
    // The length, in plan units, is written to the caller's wall before its room is checked. A
    // failing call has therefore changed that wall too, and leaves roomsInfo with the rooms built
    // so far.
    w->length = (w->endPosV3 - w->startPosV3).magnitude();
    const auto owner = std::find_if(rooms.begin(), rooms.end(), [&](const std::shared_ptr<RoomInfo>& r) {
      // A wall without a room id matches nothing here and ends the call just like an unknown id.
      return r && w->room && r->roomID == *w->room;
    });
    if (owner == rooms.end())
      return Engine::Status(Engine::StatusCode::NotFound,
                            "wall " + w->wallID + " names no room: " + w->room.value_or("(none)"));
    const RoomInfo& r = **owner;
    const auto rebuilt = std::find_if(roomsInfo.begin(), roomsInfo.end(),
                                      [&](const std::shared_ptr<RoomInfo>& room) { return room->roomID == r.roomID; });
    if (rebuilt != roomsInfo.end()) {
      (*rebuilt)->walls.push_back(w);
      continue;
    }
    // The new room copies the id, type and centre but shares its wall objects with the flat list,
    // so a mark set on a wall through roomsInfo shows in both.
    auto room = std::make_shared<RoomInfo>();
    room->roomID = r.roomID;
    room->roomType = r.roomType;
    room->roomTypeEnum = r.roomTypeEnum;
    room->center = r.center;
    room->walls.push_back(w);
    roomsInfo.push_back(std::move(room));
  }
  return {};
}

void FurnitureManager::LoadSymbolAssets() {
  const std::pair<Engine::Ref<Engine::GameObject>*, const char*> templates[] = {
      {&toiletBowl, "toiletBowl"},
      {&washStand, "washStand"},
      {&bathTub, "bathTub"},
      {&showerBoothWall, "ShowerBoothWall_1M"},
      {&doorShowerBooth, "ShowerBoothDoor_1M"},
      {&moduleS, "kitchenS"},
      {&moduleM, "kitchenM"},
      {&sink, "kitchen_sink"},
      {&stove, "stove"},
      {&topClosetKitchen, "kitchen_w_closet"},
      {&sinkWithCloset, "sink_w_closet"},
      {&stoveWithCloset, "stove_w_closet"},
      {&closet2doorsRoom, "closet2doors_room"},
      {&closet3doorsRoom, "closet3doors_room"},
      {&closet1doorShoes, "closet1door_shoes"},
      {&closet2doorsShoes, "closet2doors_shoes"},
      {&pillarCollider, "pillarCollider"},
      {&upstairs, "Upstairs"},
      {&downstairs, "Downstairs"},
      {&upDownStairs, "UpDownStairs"},
  };
  for (const auto& [field, name] : templates)
    *field = ResourceManager::Load<Engine::GameObject>(std::string(ZARARezaz::SymbolResources::FURNITURES) + name,
                                                       ".blueprint");
}

// posV3 is the corner with the largest x and the smallest z, so the centre lies toward -x and +z.
// Corner (-150, 100) with 40 by 60 gives (-170, 0, 130). A width of 25 halves to 12.5 and rounds
// to 12, while 27 gives 13.5 and rounds to 14.
Engine::Vector3 FurnitureManager::SymbolCenter(const SymbolInfo& symbol) {
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  const float halfWidth = std::nearbyint(static_cast<float>(symbol.width) / 2);
  const float halfHeight = std::nearbyint(static_cast<float>(symbol.height) / 2);
  return {symbol.posV3.x - halfWidth, 0, symbol.posV3.z + halfHeight};
}

Engine::Result<Engine::Vector3> FurnitureManager::SetSymbols(const SymbolList& symbols) {
  LoadSymbolAssets();
  Layers layers;
  layers.furnitures = Engine::GameObject::Find("Furnitures");
  layers.multi = Engine::GameObject::Find("MultiLayeredSpace");
  layers.fixtureLayer = layers.furnitures ? layers.furnitures->GetComponent<ZARARezaz::SpaceLayerStructure>() : nullptr;
  layers.spaceLayers = layers.multi ? layers.multi->GetComponent<ZARARezaz::MultiLayeredSpaceStructure>() : nullptr;
  // A component can only be non-null if its object was found, so this one test covers all four
  // pointers in layers.
  if (!layers.fixtureLayer || !layers.spaceLayers)
    return Engine::Status(Engine::StatusCode::NotFound,
                          "no built shell: \"Furnitures\" or \"MultiLayeredSpace\" is missing");
  Kitchens kitchens;
  // Kitchen symbols are prepared ahead of the dispatch because PlaceSymbol receives the complete
  // lists: a run placed early can already read the centre and module count of one further down.
  for (const std::shared_ptr<SymbolInfo>& s : symbols) {
    if (!s) continue;
    if (IsKitchenSub(*s)) {
      s->center = SymbolCenter(*s);
      kitchens.subs.push_back(s);
    } else if (IsKitchenRun(*s)) {
      s->center = SymbolCenter(*s);
      s->moduleCnt = FurnitureMath::UnitCount(static_cast<float>(std::max(s->width, s->height)), scaleFactor);
      kitchens.runs.push_back(s);
    }
  }
  kitchenGroups.clear();
  groupedKitchens = DivideKitchenGroups(kitchens.runs);
  Engine::Vector3 spawn = Engine::Vector3::zero();
  for (const std::shared_ptr<SymbolInfo>& s : symbols) {
    if (!s) continue;
    s->center = SymbolCenter(*s);
    if (Engine::Status placed = PlaceSymbol(layers, symbols, kitchens, *s, spawn); !placed.ok())
      Engine::Debug::LogError("SetSymbols(): " + placed.message() + " - " + s->symbolID);
  }
  return spawn;
}

const RoomInfo* FurnitureManager::OriginRoom(const std::string& roomID) const {
  if (!originRooms) return nullptr;
  for (const std::shared_ptr<RoomInfo>& room : *originRooms)
    if (room && room->roomID == roomID) return room.get();
  return nullptr;
}

// The returned pointer is owned by roomsInfo and must not be kept across SetRoomsInfo, which
// clears the list. Entries need no null check because SetRoomsInfo creates each one itself.
RoomInfo* FurnitureManager::RebuiltRoom(const std::string& roomID) const {
  for (const std::shared_ptr<RoomInfo>& room : roomsInfo)
    if (room->roomID == roomID) return room.get();
  return nullptr;
}

}  // namespace Plimora
