// FurnitureTesting: what the furniture placement tests share: small plans built as records in code
// (each room holding its own wall records and the flat list its twins, with the lengths a server
// writes), the shell's hierarchy ("XRSpace" at the moved centre, "MultiLayeredSpace", "Furnitures")
// over the registered templates, and the placed objects read back by name. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "plimora/floorplan/FloorplanTesting.h"
#include "plimora/floorplan/FurnitureManager.h"
#include "plimora/floorplan/FurnitureMath.h"
#include "plimora/space/MultiLayeredSpaceStructure.h"
#include "plimora/space/SpaceLayerStructure.h"

namespace Plimora::Testing {

// Rooms come first: Wall and Symbol attach to the last room added and have nothing to attach to
// before the first Room call. Room, Wall and Box return the plan for chaining, while Symbol
// returns the new record and so ends a chain. Copying a plan copies only the pointer, so both
// copies then edit the same records.
class FurniturePlan {
 public:
  using XZ = std::pair<float, float>;

  explicit FurniturePlan(float scale) : info(std::make_shared<Floorplan3DInfo>()) { info->scale = scale; }

  // The number and the enum are set from the same value so that the record and its text form
  // agree. Only living rooms and bedrooms are counted; a room of another type leaves both counts
  // as they are.
  FurniturePlan& Room(std::string id, RoomType type = RoomType::LivingRoom) {
    auto room = std::make_shared<RoomInfo>();
    room->roomID = std::move(id);
    room->roomType = static_cast<std::int32_t>(type);
    room->roomTypeEnum = type;
    room->center = {0, 0, 0};
    info->rooms.push_back(room);
    if (type == RoomType::LivingRoom) ++info->livingRoomCnt;
    if (type == RoomType::BedRoom) ++info->bedRoomCnt;
    return *this;
  }
  // A wall of the last room, in its own list and (as a distinct record) in the flat list.
  FurniturePlan& Wall(std::string id, XZ start, XZ end) {
    // Each pass creates its own record, so marking the room's wall as occupied does not show on
    // its flat twin, and a test can tell which of the two was touched. The id is copied, not
    // moved, because the second pass needs it again.
    for (auto* list : {&info->rooms.back()->walls, &info->walls}) {
      auto wall = std::make_shared<WallInfo>();
      wall->wallID = id;
      wall->room = info->rooms.back()->roomID;
      wall->startPos = {start.first, 0, start.second};
      wall->endPos = {end.first, 0, end.second};
      wall->startPosV3 = {start.first, 0, start.second};
      wall->endPosV3 = {end.first, 0, end.second};
      // Taken from the end points so it can't disagree with them: (0, 0) to (-300, 400) gives 500.
      wall->length = (wall->endPosV3 - wall->startPosV3).magnitude();
      wall->thickness = 10;
      wall->hexColor = "#a0a0a0";
      list->push_back(std::move(wall));
    }
    return *this;
  }
  // Walls around x in [x0, x1], z in [z0, z1] (x1 < x0 <= 0), named prefix + "s", "w", "n", "e".
  FurniturePlan& Box(const std::string& prefix, float x0, float z0, float x1, float z1) {
    // Each wall starts where the one before ended, so the four close a loop. Box("a", 0, 0, -400,
    // 300) gives "as" from (0, 0) to (-400, 0), "aw" up to (-400, 300), "an" back to (0, 300) and
    // "ae" down to (0, 0), with lengths 400, 300, 400 and 300.
    return Wall(prefix + "s", {x0, z0}, {x1, z0})
        .Wall(prefix + "w", {x1, z0}, {x1, z1})
        .Wall(prefix + "n", {x1, z1}, {x0, z1})
        .Wall(prefix + "e", {x0, z1}, {x0, z0});
  }
  // The returned reference stays good when more symbols are added, since the list holds pointers
  // and the record itself does not move. A test can therefore keep it and adjust fields later, but
  // must then change pos and posV3, or forward and forwardV3, together.
  SymbolInfo& Symbol(std::string id, std::string_view color, XZ pos, int width, int height,
                     Engine::Vector3 forward = {0, 0, 1}) {
    auto symbol = std::make_shared<SymbolInfo>();
    symbol->symbolID = std::move(id);
    symbol->roomID = info->rooms.back()->roomID;
    symbol->hexColor = std::string(color);
    symbol->pos = {pos.first, 0, pos.second};
    symbol->posV3 = {pos.first, 0, pos.second};
    // The position is the corner with the largest x and the smallest z, as StrictlyInside reads
    // it. A symbol at (-100, 50) with width 80 and height 40 covers x from -180 to -100 and z from
    // 50 to 90.
    symbol->width = width;
    symbol->height = height;
    symbol->forward = {forward.x, forward.y, forward.z};
    symbol->forwardV3 = forward;
    info->symbols.push_back(symbol);
    return *symbol;
  }
  // The plan as a vector file: rooms with their own walls, the flat walls and the symbols.
  std::string Text() const {
    // Strings are pasted in without escaping, so ids and colours must hold no quotes or
    // backslashes. Numbers go through std::to_string, which keeps six decimals, so a plan read
    // back from this text can differ slightly from the records. The centre is written as zero
    // whatever the record holds.
    std::string rooms, walls, symbols;
    for (const auto& room : info->rooms) {
      std::string own;
      for (const auto& wall : room->walls) Add(own, WallText(*wall));
      Add(rooms, "{\"roomID\":\"" + room->roomID + "\",\"roomType\":" + std::to_string(room->roomType) +
                     ",\"walls\":[" + own + "],\"center\":[0,0,0]}");
    }
    for (const auto& wall : info->walls) Add(walls, WallText(*wall));
    for (const auto& s : info->symbols)
      Add(symbols, "{\"symbolID\":\"" + s->symbolID + "\",\"roomID\":\"" + s->roomID + "\",\"pos\":" + Pos(s->posV3) +
                       ",\"width\":" + std::to_string(s->width) + ",\"height\":" + std::to_string(s->height) +
                       ",\"forward\":" + Pos(s->forwardV3) + ",\"hexColor\":\"" + s->hexColor + "\"}");
    return "{\"scale\":" + std::to_string(info->scale) + ",\"livingRoomCnt\":" + std::to_string(info->livingRoomCnt) +
           ",\"bedRoomCnt\":" + std::to_string(info->bedRoomCnt) + ",\"rooms\":[" + rooms + "],\"walls\":[" + walls +
           "],\"symbols\":[" + symbols + "]}";
  }
  RoomInfo& OwnRoom(std::size_t index) const { return *info->rooms[index]; }
  // Throws on an unknown id, so a mistyped name ends the test with that id in the message. The
  // reference is to the live record, which lets a test change a wall before placing or check it
  // afterwards.
  WallInfo& FlatWall(const std::string& id) const {
    for (const auto& wall : info->walls)
      if (wall->wallID == id) return *wall;
    throw std::out_of_range(id);
  }
  // Searches the rooms in the order they were added; if two rooms use the same wall id, the
  // earlier room's wall is returned.
  WallInfo& OwnWall(const std::string& id) const {
    for (const auto& room : info->rooms)
      for (const auto& wall : room->walls)
        if (wall->wallID == id) return *wall;
    throw std::out_of_range(id);
  }

  std::shared_ptr<Floorplan3DInfo> info;

 private:
  static std::string Pos(Engine::Vector3 p) {
    return "[" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + "]";
  }
  static std::string WallText(const WallInfo& w) {
    return "{\"wallID\":\"" + w.wallID + "\",\"room\":\"" + w.room.value_or("") +
           "\",\"startPos\":" + Pos(w.startPosV3) + ",\"endPos\":" + Pos(w.endPosV3) +
           ",\"thickness\":" + std::to_string(w.thickness) + ",\"hexColor\":\"" + w.hexColor +
           "\",\"length\":" + std::to_string(w.length) + "}";
  }
  // The comma depends on the list being empty, so "a" and then "b" become "a,b" with none at the
  // front.
  static void Add(std::string& list, const std::string& item) { list += (list.empty() ? "" : ",") + item; }
};

// A copy of the values at the time of reading, so it does not follow later changes to the object.
// The scale is local to the parent, and the parent is kept by name only.
struct PlacedObject {
  std::string name;
  Engine::Vector3 position;
  // Degrees about up, from +z.
  float yaw = 0;
  Engine::Vector3 scale;
  std::string parent;
};

// The raw pointers are borrowed from the scene and set in SetUp. The manager is a plain member,
// and the test framework builds a new fixture for each test, so no placement state carries over.
class FurnitureTest : public FloorplanTest {
 protected:
  void SetUp() override {
    FloorplanTest::SetUp();
    root = Engine::GameObject::Create("XRSpace");
    Engine::GameObject* multi = Engine::GameObject::Create("MultiLayeredSpace", root->transform());
    layers = multi->AddComponent<ZARARezaz::MultiLayeredSpaceStructure>();
    Engine::GameObject* furnitures = Engine::GameObject::Create("Furnitures", multi->transform());
    furnitures->AddComponent<ZARARezaz::SpaceLayerStructure>();
    // The node is listed in the component as well as parented, so it can be reached both through
    // the layers and through the transform tree.
    layers->SpaceLayers.emplace_back(furnitures);
  }

  // The home's root at `moved`, then the manager's first two entry steps.
  void Prepare(const FurniturePlan& plan, Engine::Vector3 moved = Engine::Vector3::zero()) {
    // The root is moved by the same offset the manager is given; if the two differed, the placed
    // objects and the home would not line up.
    root->transform()->SetPosition(moved);
    furniture.InitializePlf(plan.info, moved);
    const Engine::Status rebuilt = furniture.SetRoomsInfo(plan.info->rooms, plan.info->walls);
    // ASSERT_TRUE leaves the function without a value, so it must stand in a function returning
    // void. That is why it can't move into Place.
    ASSERT_TRUE(rebuilt.ok()) << rebuilt.ToString();
  }
  // The result of SetSymbols is handed back unchecked, so a test can also examine a failed
  // placement.
  Engine::Result<Engine::Vector3> Place(const FurniturePlan& plan, Engine::Vector3 moved = Engine::Vector3::zero()) {
    Prepare(plan, moved);
    return furniture.SetSymbols(plan.info->symbols);
  }

  // The placed objects under the home's root, in hierarchy order; a name selects them.
  std::vector<PlacedObject> Placed(std::string_view name = {}) const {
    std::vector<PlacedObject> found;
    Collect(root->transform(), name, found);
    return found;
  }

  static void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
  }

  Engine::GameObject* root = nullptr;
  ZARARezaz::MultiLayeredSpaceStructure* layers = nullptr;
  FurnitureManager furniture;
  Engine::LogCapture log;

 private:
  static void Collect(Engine::Transform* at, std::string_view name, std::vector<PlacedObject>& found) {
    for (Engine::Transform* child : at->children()) {
      const std::string& own = child->gameObject()->name();
      // Without a name, objects called "Body" are left out, but asking for "Body" by name still
      // finds them. The recursion below is outside this test, so the children of a skipped object
      // are visited too.
      if (name.empty() ? own != "Body" : own == name) {
        const Engine::Vector3 facing = child->forward();
        // The angle lies within -180 to 180, so an object turned by 270 degrees reads as -90:
        // facing +x gives 90 and facing -x gives -90.
        found.push_back({own, child->position(), FurnitureMath::SignedAngle(Engine::Vector3::forward(), facing),
                         child->localScale(), at->gameObject()->name()});
      }
      Collect(child, name, found);
    }
  }
};

}  // namespace Plimora::Testing
