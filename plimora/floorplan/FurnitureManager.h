// FurnitureManager: places the fixtures and furniture of a twin home from the plan's symbols and
// rooms, after the shell builder (TileAssembly) has made the home's hierarchy and centred it. It
// takes the shell's record and centre (InitializePlf), rebuilds the rooms from the flat wall list
// (SetRoomsInfo), dispatches every symbol by its colour code, each inside its own guard (SetSymbols),
// then furnishes the bedrooms and living rooms (SetFurnitures). A plain object owned by the home
// manager, one per home scene; the objects it places belong to the scene. Main thread only.
//
// Its geometry works in plan units: a plan position p lies at p / scaleFactor + movedCenter, angles
// are degrees about up, and every fixture leans on a wall that it marks `isOccupied`.
//
//   FurnitureManager furniture;
//   furniture.InitializePlf(shell->plf, shell->movedCenter);
//   if (furniture.SetRoomsInfo(plan.rooms, plan.walls).ok()) furniture.SetSymbols(plan.symbols);
//   furniture.SetFurnitures(plan.scale, style.GetStyleRoot());
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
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
// A wall a symbol leans on, with its distance; lists of them keep the order the walls were found in.
using CandidateWall = std::pair<std::shared_ptr<WallInfo>, float>;
using CandidateWalls = std::vector<CandidateWall>;
// A rectangle's four corners.
using Corners = std::array<Engine::Vector3, 4>;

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
  // Left by the wall look-ups: the last perpendicular foot, and the chosen wall's foot and the axis
  // from it toward the symbol.
  Engine::Vector3 symbolForward, posOnWall, posToWall;
  // Working values of the last piece placed; theta is its yaw in degrees.
  Engine::Vector3 furniturePosition, forward, center;
  float det = 0;
  float theta = 0;
  std::string styleRoot;

  // The fixture templates; a template the bundles lack stays null.
  Engine::Ref<Engine::GameObject> upstairs, downstairs, upDownStairs, toiletBowl, washStand, bathTub, showerBoothWall,
      doorShowerBooth, moduleS, moduleM, stove, sink, topClosetKitchen, stoveWithCloset, sinkWithCloset, pillarCollider,
      closet2doorsRoom, closet3doorsRoom, closet1doorShoes, closet2doorsShoes;
  // The room-set templates.
  Engine::Ref<Engine::GameObject> TVStand, TVStand_S, Sofa, Table, BedGreen;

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

  // ---- wall geometry (FurnitureManagerWalls.cpp), in plan units ----
  // The offset from the perpendicular foot on the segment to the point, or (100, 100, 100) when the
  // foot lies off the segment; the foot is left in posToWall.
  Engine::Vector3 DistancePoint2Vector(Engine::Vector3 point, Engine::Vector3 start, Engine::Vector3 end);
  float FindNearestWall(Engine::Vector3 coord, const WallInfo& wall);
  // The wall nearest to pos (or to the rectangle's centre), marked occupied here and in roomsInfo;
  // fails when no wall lies within 1000.
  Engine::Result<std::shared_ptr<WallInfo>> FindCandidateWall(const RoomInfo* candidRoom, Engine::Vector3 pos,
                                                              std::int32_t w, std::int32_t h, bool isByCenter);
  // The walls within 50 of 14 points along the symbol's long edges, each with its smallest distance.
  Engine::Result<CandidateWalls> FindCandidateWalls(const RoomInfo* candidRoom, const SymbolInfo& symbol);
  // Whether the first wall lies within 5 degrees of an axis.
  static bool CheckWallOrientation(const CandidateWalls& walls);
  static bool CheckWallOrientation(const CandidateWall& entry);
  // The first of two points that the walls enclose, or zero; merged walls are not boundaries.
  static Engine::Vector3 FindInsideForward(const std::array<Engine::Vector3, 2>& vecs, const WallList& walls);
  static bool isSymbolInside(Engine::Vector3 center, const WallList& walls);
  // The mean of the walls' start points; zero for no walls.
  static Engine::Vector3 FindCenter(const WallList& walls);
  // Where two segments cross in the x-z plane, or zero.
  static Engine::Vector3 GetIntersectionPoint(Engine::Vector3 ap1, Engine::Vector3 ap2, Engine::Vector3 bp1,
                                              Engine::Vector3 bp2);
  // Where the wall crosses the symbol's edges; orthogonal asks for the run's two ends instead of
  // fewer than two crossings.
  static std::vector<Engine::Vector3> GetCrosses(const WallInfo& candidateWall, const SymbolInfo& symbol,
                                                 bool isOrthogonal);
  // Two collinear walls as one (thickness 2, in no room), marking both; no id when they are not.
  Engine::Result<std::shared_ptr<WallInfo>> MergeWalls(const WallList& walls);
  // Orients the runs that meet at corners p[i] and q[j] and still have no origin; returns them.
  SymbolList CalcOriginDirForward(const std::shared_ptr<SymbolInfo>& moduleA,
                                  const std::shared_ptr<SymbolInfo>& moduleB, const Corners& p, const Corners& q, int i,
                                  int j);

  // ---- fixtures ----
  // A toilet, wash stand or bath against its lean wall, facing into the room; null without one.
  Engine::Result<Engine::GameObject*> ProcessToilet(const RoomInfo* candidRoom, SymbolInfo& symbol);
  // False for a room with fewer than two axis-aligned walls.
  Engine::Result<bool> ProcessShowerBooth(Engine::GameObject* parentGroup, const RoomInfo* candidateRoom,
                                          SymbolInfo& symbol, const SymbolInfo* doorSymbol);
  Engine::Status AssembleShowerBooth(Engine::GameObject* parent, Engine::Vector3 start, Engine::Vector3 end,
                                     const SymbolInfo& symbol, const SymbolInfo* doorSymbol);
  // Marks the entrance's walls; false when it has none.
  Engine::Result<bool> ProcessEntrance(const RoomInfo* candidRoom, SymbolInfo& symbol);
  Engine::Result<Engine::GameObject*> ProcessStairs(const RoomInfo* candidRoom, SymbolInfo& symbol);

  // ---- kitchen runs ----
  // Groups the runs that meet into "typeL" or "typeC" and orients them at their corners.
  SymbolList DivideKitchenGroups(const SymbolList& kitchens);
  void GenKitchenModules();
  Engine::Result<bool> ProcessKitchen(Engine::GameObject* parent, const RoomInfo* candidRoom, SymbolInfo& symbol,
                                      const SymbolList& kitchens, const SymbolList& kitchenSubs);
  Engine::Status AssembleKitchen(Engine::GameObject* parent, const RoomInfo* candidRoom, const WallInfo& leanWall,
                                 SymbolInfo& symbol, const SymbolList& kitchens, const SymbolList& kitchenSubs,
                                 bool isIgnoreWall);
  Engine::Status AssembleKitchenDiagonal(Engine::GameObject* parent, const WallInfo& leanWall, SymbolInfo& symbol,
                                         const std::vector<Engine::Vector3>& crosses, const SymbolList& kitchenSubs);

  // ---- closets ----
  Engine::Result<bool> ProcessCloset(Engine::GameObject* parent, const RoomInfo* candidRoom, SymbolInfo& symbol);
  Engine::Status AssembleCloset(Engine::GameObject* parent, const WallInfo& candidWall, const SymbolInfo& symbol,
                                const std::vector<Engine::Vector3>& crosses);
  Engine::Status AssembleClosetDiagonal(Engine::GameObject* parent, const WallInfo& leanWall, const SymbolInfo& symbol,
                                        const std::vector<Engine::Vector3>& crosses);

  // ---- room sets (FurnitureManagerRooms.cpp) ----
  // A bed in every bedroom and the living room's TV stand; an error ends the call, keeping what was
  // placed.
  Engine::Status SetFurnitures(float scaleFactor, std::string stylePath);
  void LoadAssets();
  // The TV stand's place for the pooled rooms of that type, relative to the fixture layer, or zero.
  Engine::Result<Engine::Vector3> MergeRooms(RoomType rType);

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
  Engine::Status PlaceEntrance(SymbolInfo& s, Engine::Vector3& spawn);
  const RoomInfo* OriginRoom(const std::string& roomID) const;
  RoomInfo* RebuiltRoom(const std::string& roomID) const;
  // A copy of the template, named after it, added to the group's layer.
  Engine::Result<Engine::GameObject*> AddModule(const Engine::Ref<Engine::GameObject>& original,
                                                Engine::GameObject* group, Engine::Vector3 position);
  Engine::Status PlaceBed(Engine::GameObject* layerObject, RoomInfo& room);
  Engine::Status PlaceLivingRoom(Engine::GameObject* layerObject, RoomInfo& room, bool& livingTooSmall);
  Engine::Status PlaceTVStand(Engine::GameObject* layerObject, const Engine::Ref<Engine::GameObject>& original);
  // The wall the fixture leans on, null for none; offset runs from it to the centre.
  std::shared_ptr<WallInfo> LeanWallOfToilet(const CandidateWalls& walls, const SymbolInfo& symbol, bool orthogonal,
                                             Engine::Vector3& offset);
  Engine::Result<bool> KitchenStraight(Engine::GameObject* parent, const RoomInfo* candidRoom, SymbolInfo& symbol,
                                       const CandidateWalls& walls, const SymbolList& kitchens,
                                       const SymbolList& kitchenSubs);
  Engine::Status KitchenDirection(const WallInfo& leanWall, SymbolInfo& symbol);
  Engine::Status KitchenOriginAndFacing(const WallInfo& leanWall, SymbolInfo& symbol, bool isIgnoreWall);
  Engine::Status LayKitchenModules(Engine::GameObject* parent, const SymbolInfo& run, Engine::Vector3 origin,
                                   Engine::Vector3 dir, Engine::Vector3 facing, std::int32_t count,
                                   const std::map<std::int32_t, std::string>& fixtures);
  // On a slanted wall: the wall with the longest piece inside the rectangle, and that piece's ends.
  static std::vector<Engine::Vector3> SlantedLean(const CandidateWalls& walls, const SymbolInfo& symbol,
                                                  std::shared_ptr<WallInfo>& lean);
  Engine::Status MarkRebuilt(const RoomInfo& candidRoom, const std::string& wallID);
  Engine::Status LayClosetModules(Engine::GameObject* parent, Engine::Vector3 origin, Engine::Vector3 d,
                                  Engine::Vector3 n, std::int32_t count);
  // Of the two points `reach` to each side of the wall's midpoint, the one inside the wall's room, or
  // zero when neither is.
  Engine::Result<Engine::Vector3> InsideOf(const WallInfo& wall, float reach);

  std::shared_ptr<Floorplan3DInfo> plan_;
};

}  // namespace Plimora
