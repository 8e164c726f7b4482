/*
 * Runs the home template builder's steps one by one on small scenes: the limit boxes around the
 * floor, the door components, the spawn and a build that must fail. The fixture makes a builder
 * for each test, Floor adds the group of tiles and Limit looks a finished box up by name. The
 * one-tile and door tests run their step twice, since repeating it must not add a second set of
 * boxes or doors.
 */
#include "plimora/floorplan/HomeTemplateBuilder.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "plimora/editing/Door.h"
#include "plimora/editing/HomeExit.h"
#include "plimora/floorplan/FloorplanTesting.h"
#include "plimora/space/GroupStructure.h"

namespace Plimora {
namespace {

using Engine::GameObject;
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class HomeTemplateBuilderTest : public Testing::FloorplanTest {
 protected:
  // The base fixture has to be set up before any object is created. The spawn starts at the origin
  // unrotated, so the positions the spawn test expects cannot be left over from here.
  void SetUp() override {
    FloorplanTest::SetUp();
    builder = GameObject::Create("Builder")->AddComponent<HomeTemplateBuilder>();
    builder->_homeSpawn = SpawnSetting::CreateSpawnSetting(Vector3::zero(), Engine::Quaternion::identity());
  }
  // The floor group "SubGroup" with tiles at the positions.
  static void Floor(std::initializer_list<Vector3> tiles) {
    GameObject* group = GameObject::Create("SubGroup");
    auto* structure = group->AddComponent<ZARARezaz::GroupStructure>();
    for (Vector3 p : tiles) {
      GameObject* tile = GameObject::Create("Floor", group->transform());
      tile->transform()->SetPosition(p);
      structure->Geometries.emplace_back(tile);
    }
  }
  // Null means either no object of that name or one without a box collider, so callers assert
  // before they dereference.
  static Engine::BoxCollider* Limit(const char* name) {
    GameObject* limit = GameObject::Find(name);
    return limit ? limit->GetComponent<Engine::BoxCollider>() : nullptr;
  }
  HomeTemplateBuilder* builder = nullptr;
};

// The tile at (-1.5, 0, 0.5) gives two corners, itself and the point 2 m further in x and z, (0.5,
// 0, 2.5). Each limit stands on one of the four combinations, and its collider centre pushes the
// box along one side. For limit1, x runs around 0.5 - 2.5 = -2 with half of 5 to each side, so
// from -4.5 to 0.5; y runs from 0 to 10.
TEST_F(HomeTemplateBuilderTest, OneTileGivesFourLimitsTwoMetresOut) {
  Floor({{-1.5f, 0, 0.5f}});
  builder->SetHomeLimite();
  builder->SetHomeLimite();  // a second call adds nothing
  const struct {
    const char* name;
    Vector3 position, size, center;
  } cases[] = {{"limit1", {0.5f, 0, 2.5f}, {5, 10, 1}, {-2.5f, 5, 0}},
               {"limit2", {0.5f, 0, 0.5f}, {1, 10, 3}, {0, 5, 1.5f}},
               {"limit3", {-1.5f, 0, 2.5f}, {1, 10, 3}, {0, 5, -1.5f}},
               {"limit4", {-1.5f, 0, 0.5f}, {5, 10, 1}, {2.5f, 5, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Engine::FindObjectsOfType<Engine::BoxCollider>().size(), 4u);
    Engine::BoxCollider* box = Limit(c.name);
    ASSERT_NE(box, nullptr);
    ExpectNear(box->transform()->position(), c.position);
    ExpectNear(box->size(), c.size);
    ExpectNear(box->center(), c.center);
    EXPECT_EQ(box->gameObject()->layer(), Engine::LayerMask::NameToLayer("Ignore Raycast"));
  }
}

// Without a group no limit is made at all. With a group that has no tiles the limits do appear,
// measured from zero: limit1 stands 2 m out in x and z, at (2, 0, 2).
TEST_F(HomeTemplateBuilderTest, NoFloorGroupOrNoTilesLeavesTheLimitsAtTheOrigin) {
  builder->SetHomeLimite();
  EXPECT_EQ(Limit("limit1"), nullptr);
  Floor({});
  builder->SetHomeLimite();
  ASSERT_NE(Limit("limit1"), nullptr);
  ExpectNear(Limit("limit1")->transform()->position(), {2, 0, 2});
  ExpectNear(Limit("limit1")->size(), {2, 10, 1});
}

// Covers four tagged doors: an animator on the door itself, one on a child, one whose child
// already carries a Door, and one with no animator. The Door component goes where the animator is,
// an existing one is not doubled, and a door without an animator gets none.
TEST_F(HomeTemplateBuilderTest, DoorsGetOneDoorEachAndAreOpened) {
  auto tagged = [](const char* name) {
    GameObject* door = GameObject::Create(name);
    door->SetTag("Door");
    return door;
  };
  GameObject* own = tagged("OwnAnimator");
  own->AddComponent<Engine::Animator>();
  GameObject* child = tagged("ChildAnimator");
  GameObject* leaf = GameObject::Create("Leaf", child->transform());
  leaf->AddComponent<Engine::Animator>();
  GameObject* equipped = tagged("Equipped");
  GameObject* part = GameObject::Create("Part", equipped->transform());
  part->AddComponent<Engine::Animator>();
  part->AddComponent<Door>();
  GameObject* bare = tagged("Bare");
  builder->InitDoor();
  builder->InitDoor();
  EXPECT_EQ(own->GetComponentsInChildren<Door>(true).size(), 1u);
  EXPECT_NE(own->GetComponent<Door>(), nullptr);
  EXPECT_NE(leaf->GetComponent<Door>(), nullptr);
  EXPECT_EQ(child->GetComponentsInChildren<Door>(true).size(), 1u);
  EXPECT_EQ(equipped->GetComponentsInChildren<Door>(true).size(), 1u);
  EXPECT_EQ(bare->GetComponentInChildren<Door>(true), nullptr);
  builder->OpenAllDoor();
  for (GameObject* door : {own, child, equipped}) EXPECT_TRUE(door->GetComponentInChildren<Door>(true)->IsOpen());
}

TEST_F(HomeTemplateBuilderTest, TheSpawnFallsBackToAnExitThenToTheNegatedRoot) {
  GameObject* space = GameObject::Create("XRSpace");
  space->transform()->SetPosition({3, 7, -2});
  builder->SetHomeSpawn();
  // The root's x and z change sign and its height of 7 is dropped.
  ExpectNear(builder->HomeSpawn()->PlayerSettingTransform()->position(), {-3, 0, 2});
  // Comparing by the angle between rotations avoids depending on which Euler angles describe the
  // same turn.
  EXPECT_NEAR(Engine::Quaternion::Angle(builder->HomeSpawn()->CameraSettingTransform()->rotation(),
                                        Engine::Quaternion::Euler(2, 135, 0)),
              0, 1e-2f);

  GameObject* exit = GameObject::Create("Exit");
  exit->transform()->SetPosition({1, 0, 1});
  exit->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
  exit->AddComponent<HomeExit>();
  // With an exit in the scene the root no longer counts, although XRSpace is still there.
  builder->SetHomeSpawn();
  // 4 m against the exit's right axis (world -z for a quarter turn), turned a quarter back.
  ExpectNear(builder->HomeSpawn()->PlayerSettingTransform()->position(), {1, 0, 5});
  EXPECT_NEAR(builder->HomeSpawn()->PlayerSettingTransform()->eulerAngles().y, 0, 1e-2f);
}

// The file is readable JSON but lacks the root, so the build must report failure and leave no
// limits behind.
TEST_F(HomeTemplateBuilderTest, AHomeWithoutItsRootFailsTheBuild) {
  const std::filesystem::path file = Write("Empty.json", "{}");
  Engine::LogCapture log;
  EXPECT_FALSE(builder->BuildHome(file.string()).ok());
  EXPECT_EQ(GameObject::Find("limit1"), nullptr);
}

}  // namespace
}  // namespace Plimora
