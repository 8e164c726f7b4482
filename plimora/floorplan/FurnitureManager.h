// FurnitureManager: places the fixtures of a twin home from the plan's symbols, after the shell
// builder (TileAssembly) has made the home's hierarchy and centred it. It takes the shell's record
// and centre (InitializePlf), rebuilds the rooms from the flat wall list (SetRoomsInfo) and
// dispatches every symbol by its colour code, each inside its own guard (SetSymbols). A plain object
// owned by the home manager, one per home scene; the objects it places belong to the scene. Main
// thread only.
//
//   FurnitureManager furniture;
//   furniture.InitializePlf(shell->plf, shell->movedCenter);
//   if (furniture.SetRoomsInfo(plan.rooms, plan.walls).ok()) furniture.SetSymbols(plan.symbols);
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Result.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "plimora/floorplan/Floorplan3DInfo.h"

namespace ZARARezaz {
class MultiLayeredSpaceStructure;
class SpaceLayerStructure;
}  // namespace ZARARezaz

namespace Plimora {

using RoomList = std::vector<std::shared_ptr<RoomInfo>>;
using WallList = std::vector<std::shared_ptr<WallInfo>>;
using SymbolList = std::vector<std::shared_ptr<SymbolInfo>>;

// Walls by plan length, ascending.
struct LengthFinder {
  bool operator()(const std::shared_ptr<WallInfo>& a, const std::shared_ptr<WallInfo>& b) const {
    return a->length < b->length;
  }
};
// Symbols by their larger side, ascending.
struct SymbolComparer {
  bool operator()(const std::shared_ptr<SymbolInfo>& a, const std::shared_ptr<SymbolInfo>& b) const {
    return std::max(a->width, a->height) < std::max(b->width, b->height);
  }
};

class FurnitureManager {
 public:
  // One entry per room that owns a wall, in order of first appearance, holding the flat list's walls.
  RoomList roomsInfo;
  // The record's own room list, not a copy.
  std::shared_ptr<RoomList> originRooms;
  float scaleFactor = 0;
  Engine::Vector3 movedCenter;
  std::int32_t livingRoomCnt = 0;
  std::int32_t bedRoomCnt = 0;
  std::map<std::string, SymbolList> kitchenGroups;
  SymbolList groupedKitchens;
  std::vector<Engine::Ref<Engine::GameObject>> furnitures;

  // The fixture templates; a template the bundles lack stays null.
  Engine::Ref<Engine::GameObject> upstairs, downstairs, upDownStairs, toiletBowl, washStand, bathTub, showerBoothWall,
      doorShowerBooth, moduleS, moduleM, stove, sink, topClosetKitchen, stoveWithCloset, sinkWithCloset, pillarCollider,
      closet2doorsRoom, closet3doorsRoom, closet1doorShoes, closet2doorsShoes;

  void InitializePlf(const std::shared_ptr<Floorplan3DInfo>& info, Engine::Vector3 homeCenter);
  // Fails on a wall whose room id names no room.
  Engine::Status SetRoomsInfo(const RoomList& rooms, const WallList& walls);
  void LoadSymbolAssets();
  // The spawn point of the last entrance, or zero. One symbol's failure is logged with its id and
  // the others are still placed; only a failure before the dispatch ends the call.
  Engine::Result<Engine::Vector3> SetSymbols(const SymbolList& symbols);

  // The rectangle's centre: (x - R(width / 2), 0, z + R(height / 2)), halves rounding to even.
  static Engine::Vector3 SymbolCenter(const SymbolInfo& symbol);
  // A plan position in the world of the built home.
  Engine::Vector3 ToWorld(Engine::Vector3 plan) const { return plan / scaleFactor + movedCenter; }

  // The processors of the fixture kinds (the bathroom, shower, kitchen, closet and entrance builders).
  Engine::Result<Engine::GameObject*> ProcessToilet(const RoomInfo* room, SymbolInfo& symbol);
  Engine::Result<bool> ProcessShowerBooth(Engine::GameObject* parent, const RoomInfo* room, SymbolInfo& symbol,
                                          const SymbolInfo* door);
  Engine::Result<Engine::Vector3> ProcessEntrance(const RoomInfo* room, SymbolInfo& symbol);
  SymbolList DivideKitchenGroups(const SymbolList& kitchens);
  Engine::Result<bool> ProcessKitchen(Engine::GameObject* parent, const RoomInfo* room, SymbolInfo& symbol,
                                      const SymbolList& kitchens, const SymbolList& kitchenSubs);
  Engine::Result<bool> ProcessCloset(Engine::GameObject* parent, const RoomInfo* room, SymbolInfo& symbol);

 private:
  struct Layers {
    Engine::GameObject* furnitures = nullptr;
    ZARARezaz::SpaceLayerStructure* fixtureLayer = nullptr;
    Engine::GameObject* multi = nullptr;
    ZARARezaz::MultiLayeredSpaceStructure* spaceLayers = nullptr;
  };
  struct Kitchens {
    SymbolList subs;
    SymbolList runs;
  };

  Engine::Status PlaceSymbol(const Layers& layers, const SymbolList& symbols, const Kitchens& kitchens, SymbolInfo& s,
                             Engine::Vector3& spawn);
  Engine::Status PlacePillar(const Layers& layers, const SymbolInfo& s);
  Engine::Status PlaceFixture(const Layers& layers, const RoomInfo* room, SymbolInfo& s, const char* name);
  // A group object around a processor: kept under `keeper` when the processor says so, else destroyed.
  Engine::Status PlaceGroup(const char* name, Engine::GameObject* keeper, const Layers& layers,
                            const std::function<Engine::Result<bool>(Engine::GameObject*)>& process);
  const RoomInfo* OriginRoom(const std::string& roomID) const;

  std::shared_ptr<Floorplan3DInfo> plan_;
};

}  // namespace Plimora
