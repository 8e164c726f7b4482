/*
 * Checks how an exit marker finds its facing from the walls around it and how a running tutorial
 * hides its parts. Markers and walls are built by hand in a bare test engine, with no floor-plan
 * builder, so each test decides where a wall stands and on which layer. UpdateRay is called
 * directly, while the tutorial test needs a frame for Start to run.
 */
#include "plimora/editing/HomeExit.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/world/SceneChangeArea.h"

namespace Plimora {
namespace {

using Engine::Vector3;

class HomeExitTest : public testing::Test {
 protected:
  // A marker at the origin facing `forward`, with its sign, arrow and change area.
  HomeExit* Marker(Vector3 forward) {
    Engine::GameObject* root = Engine::GameObject::Create("TownWarp");
    auto* exit = root->AddComponent<HomeExit>();
    exit->_exitAnimator = Engine::GameObject::Create("Sign", root->transform())->AddComponent<Engine::Animator>();
    exit->_exitArrow = Engine::GameObject::Create("Arrow", root->transform());
    exit->_changeArea = Engine::GameObject::Create("Area", root->transform())->AddComponent<SceneChangeArea>();
    // Turned after the children are attached, so the sign, whose forward UpdateRay reads, turns
    // along with the root.
    root->transform()->SetForward(forward);
    return exit;
  }
  static void Wall(Vector3 position, int layer) {
    Engine::GameObject* wall = Engine::GameObject::Create("Wall");
    wall->SetLayer(layer);
    wall->transform()->SetPosition(position);
    // Five units high and centred at y 2, the wall spans -0.5 to 4.5, so a ray at height 2 meets
    // it.
    wall->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(10, 5, 0.2f));
  }

  Engine::TestEngine engine;
};

TEST_F(HomeExitTest, AMarkerFacingAwayFromTheHouseTurnsAroundOnce) {
  struct Case {
    const char* what;
    Vector3 forward;
    int wallLayer;
    Vector3 facing;
    bool stillToShoot;
  };
  // The wall stands at z 20 in each row. Facing -z, the ray finds nothing and the marker turns to
  // +z, yet the search stays open because no ray has hit so far. A wall on layer 0 is outside the
  // mask 1 << 15, so it counts as a miss and the marker turns away from it.
  const Case cases[] = {
      {"facing a floor-plan wall", {0, 0, 1}, HomeExit::kWallLayer, {0, 0, 1}, false},
      {"facing away", {0, 0, -1}, HomeExit::kWallLayer, {0, 0, 1}, true},
      {"facing a wall of another layer", {0, 0, 1}, 0, {0, 0, -1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine.Frames(1);
    Wall(Vector3(0, 2, 20), c.wallLayer);
    HomeExit* exit = Marker(c.forward);
    exit->UpdateRay();
    EXPECT_EQ(exit->transform()->forward(), c.facing);
    EXPECT_EQ(exit->ShouldRayShot(), c.stillToShoot);
    // Only a finished search must ignore the second call; an open one casts again and may turn the
    // marker back.
    exit->UpdateRay();
    if (!c.stillToShoot) {
      EXPECT_EQ(exit->transform()->forward(), c.facing) << "found once, kept";
    }
    // Clears the scene, or this row's wall would still be there for the next row's ray.
    Engine::ResetForTests();
  }
  // The near face is at 120 - 0.1 = 119.9, out of reach of the ray of 100.
  Wall(Vector3(0, 2, 120), HomeExit::kWallLayer);
  HomeExit* far = Marker(Vector3(0, 0, 1));
  far->UpdateRay();
  EXPECT_TRUE(far->ShouldRayShot()) << "a wall beyond 100 units is no hit";
}

TEST_F(HomeExitTest, DuringATutorialTheExitStaysHiddenUntilShown) {
  for (bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial ? "tutorial" : "no tutorial");
    TutorialManager::Instance()->SetTutorialStarted(tutorial);
    HomeExit* exit = Marker(Vector3(0, 0, 1));
    engine.Frames(1);
    EXPECT_EQ(exit->ChangeArea()->gameObject()->activeSelf(), !tutorial);
    EXPECT_EQ(exit->_exitArrow->activeSelf(), !tutorial);
    EXPECT_EQ(exit->_exitAnimator->enabled(), !tutorial);
    // An explicit call wins over the tutorial state, which is read in Start alone.
    exit->SetActiveHomeExit(true);
    EXPECT_TRUE(exit->ChangeArea()->gameObject()->activeSelf());
    EXPECT_TRUE(exit->_exitAnimator->enabled());
  }
}

}  // namespace
}  // namespace Plimora
