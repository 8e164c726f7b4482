// Floorplan3DInfo and its parts: the record of a floor-plan vector file (rooms, walls, doorways and
// fixture symbols, in plan units that the file's `scale` turns into metres), read by VectorLoader and
// shared by the shell builder and the furniture placement. Lists hold shared records so that a wall
// marked through one list is marked in every list that holds it. Plain data; main thread.
//
//   std::shared_ptr<Floorplan3DInfo> plan = ...;
//   for (const std::shared_ptr<WallInfo>& wall : plan->walls) length += wall->length;
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Plimora {

// A number outside 1 to 7 is kept as it is.
enum class RoomType : std::int32_t {
  Unknown = 1,
  LivingRoom = 2,
  BedRoom = 3,
  BathRoom = 4,
  Balcony = 5,
  Closet = 6,
  Hallway = 7
};

// The kinds, compared as exact text: an upper-case spelling is another kind.
struct FloorplanColors {
  static constexpr std::string_view OuterWall01 = "#646464";
  static constexpr std::string_view OuterWall02 = "#323232";
  static constexpr std::string_view SingleDoor = "#ff3c80";
  static constexpr std::string_view DoubleDoor = "#643c80";
  static constexpr std::string_view SlidingDoor = "#0a3c80";
  static constexpr std::string_view Window = "#333333";
  static constexpr std::string_view Glass = "#969696";
  static constexpr std::string_view Pillar = "#00c7e1";
  static constexpr std::string_view Closet = "#9aff00";
  static constexpr std::string_view Toilet = "#32ffff";
  static constexpr std::string_view WashStand = "#3296ff";
  static constexpr std::string_view Bath = "#0032ff";
  static constexpr std::string_view ShowerBooth = "#2dcfde";
  static constexpr std::string_view ShowerBoothDoor = "#2dcf7a";
  static constexpr std::string_view KitchenBase = "#ffff00";
  static constexpr std::string_view KitchenCabinet = "#ffc8c8";
  static constexpr std::string_view Stove = "#ff01eb";
  static constexpr std::string_view Sink = "#ffc800";
  static constexpr std::string_view Entrance = "#963c82";
  static constexpr std::string_view Unbuilt = "#c0ff4c";
};

struct WallInfo {
  std::string wallID;
  // Absent lets the wall join the room cell of the wall before it.
  std::optional<std::string> room;
  std::vector<float> startPos;
  std::vector<float> endPos;
  float thickness = 0;
  std::string hexColor;
  std::vector<float> color;
  std::int32_t numSplit = 0;
  bool isMultiDoors = false;
  float length = 0;
  // Derived by the loader, then worked on by the builders.
  Engine::Vector3 startPosV3;
  Engine::Vector3 endPosV3;
  Engine::Color colorC{0, 0, 0, 0};
  bool isOccupied = false;
  bool isEntrance = false;
};
PLIMORA_JSON_RECORD(WallInfo, wallID, room, startPos, endPos, thickness, hexColor, color, numSplit, isMultiDoors,
                    length, isOccupied, isEntrance)

struct DoorInfo {
  std::string doorID;
  std::vector<float> startPos;
  std::vector<float> endPos;
  std::vector<float> orientation;
  std::string hexColor;
  std::vector<float> color;
  std::string wallID;
  std::int32_t doorCnt = 0;
  float length = 0;
  bool isEntrance = false;
  Engine::Vector3 startPosV3;
  Engine::Vector3 endPosV3;
  Engine::Vector3 orientationV3;
  Engine::Color colorC{0, 0, 0, 0};
};
PLIMORA_JSON_RECORD(DoorInfo, doorID, startPos, endPos, orientation, hexColor, color, wallID, doorCnt, length,
                    isEntrance)

struct SymbolInfo {
  std::string symbolID;
  std::string roomID;
  std::vector<float> pos;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<float> forward;
  std::string hexColor;
  std::vector<float> color;
  Engine::Vector3 posV3;
  Engine::Vector3 forwardV3;
  Engine::Color colorC{0, 0, 0, 0};
  Engine::Vector3 center;
  Engine::Vector3 origin;
  Engine::Vector3 dir;
  std::int32_t moduleCnt = 0;
};
PLIMORA_JSON_RECORD(SymbolInfo, symbolID, roomID, pos, width, height, forward, hexColor, color, moduleCnt)

struct RoomInfo {
  std::string roomID;
  std::int32_t roomType = 0;
  std::vector<std::shared_ptr<WallInfo>> walls;
  std::vector<float> center;
  Engine::Vector3 centerV3;
  RoomType roomTypeEnum{};
};
PLIMORA_JSON_RECORD(RoomInfo, roomID, roomType, walls, center)

struct Floorplan3DInfo {
  float scale = 0;
  std::vector<float> min;
  std::vector<float> max;
  std::vector<float> playerPosition;
  std::int32_t livingRoomCnt = 0;
  std::int32_t bedRoomCnt = 0;
  std::vector<std::shared_ptr<RoomInfo>> rooms;
  std::vector<std::shared_ptr<WallInfo>> originWalls;
  std::vector<std::shared_ptr<DoorInfo>> originDoors;
  std::vector<std::shared_ptr<DoorInfo>> doorways;
  std::vector<std::shared_ptr<WallInfo>> walls;
  std::vector<std::shared_ptr<SymbolInfo>> symbols;
};
PLIMORA_JSON_RECORD(Floorplan3DInfo, scale, min, max, playerPosition, livingRoomCnt, bedRoomCnt, rooms, originWalls,
                    originDoors, doorways, walls, symbols)

// Room for the keys of the twin-home file pair; nothing fills or reads them yet.
struct DwellprintCryptionKey {
  std::optional<std::string> plv_key;
  std::optional<std::string> plf_key;
};

}  // namespace Plimora
