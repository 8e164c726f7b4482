/*
 * Drives the controller against box obstacles in an engine stepping at 50 frames a second, and
 * compares feet positions and flags with worked-out values. The fixture gives each test a fresh
 * floor and a player at the origin; Walk feeds motion frame by frame. Tests that teleport the
 * player call Physics::SyncTransforms before moving it.
 */
#include "engine/physics/CharacterController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

constexpr float kSkin = 0.08f;
constexpr float kTol = 5e-3f;  // the skin is kept to a few millimetres

// Keeps a copy of each reported hit, so a test can search them after the walk.
class HitLog : public Behaviour, public IControllerColliderHitHandler {
 public:
  void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit); }
  std::vector<ControllerColliderHit> hits;
};

class CharacterControllerTest : public ::testing::Test {
 protected:
  CharacterControllerTest() {
    // A centre at y = -0.5 and a height of 1 put the floor's top at y = 0.
    floor = Block("floor", {0, -0.5f, 0}, {40, 1, 40});
    player = Player("player", {0, 0, 0});
  }
  BoxCollider* Block(const char* name, Vector3 position, Vector3 size, Quaternion rotation = Quaternion::identity()) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPositionAndRotation(position, rotation);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }
  CharacterController* Player(const char* name, Vector3 position) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* capsule = go->AddComponent<CharacterController>();
    capsule->SetCenter({0, 1, 0});  // height 2, radius 0.5: feet at the object's position
    return capsule;
  }
  // A ramp rising along +x at the given angle whose top face starts on the floor at x = x0.
  void Ramp(float degrees, float x0) {
    const Quaternion tilt = Quaternion::Euler(0, 0, degrees);
    const Vector3 half(4, 0.1f, 3);
    // Places the box so that its tilted upper left edge, local (-4, 0.1), lands on (x0, 0), where
    // the slope leaves the floor.
    Block("ramp", Vector3(x0, 0, 0) - tilt * Vector3(-half.x, half.y, 0), half * 2, tilt);
    Physics::SyncTransforms();
  }
  // Walks by step per frame with the player's gravity (the vertical speed grows only while airborne).
  CollisionFlags Walk(Vector3 step, int frames, CharacterController* who = nullptr) {
    who = who ? who : player;
    CollisionFlags flags = CollisionFlags::None;
    float fall = 0;
    for (int i = 0; i < frames; ++i) {
      // fall is not reset on landing, so a player that fell keeps being pressed down and goes on
      // touching the floor. One already grounded starts with no downward motion.
      if (!who->isGrounded()) fall += 0.01f;
      flags |= who->Move(step + Vector3(0, -fall, 0));
      engine.Frames(1);
    }
    return flags;
  }
  Vector3 Feet() const { return player->transform()->position(); }

  // Members are built before the constructor's body runs, so the engine exists when Block and
  // Player create objects.
  TestEngine engine{1.0 / 50};
  BoxCollider* floor;
  CharacterController* player;
};

// The first move ends in the air at 1 - 0.5 = 0.5. The second asks for 2 down, but the floor stops
// it with the feet one skin above. Twenty steps of 0.1 then reach x = 2, and the final rise clears
// the grounded state.
TEST_F(CharacterControllerTest, LandsOnTheFloorAndStaysGrounded) {
  player->transform()->SetPosition({0, 1, 0});
  Physics::SyncTransforms();
  EXPECT_EQ(player->Move({0, -0.5f, 0}), CollisionFlags::None);
  EXPECT_FALSE(player->isGrounded());
  EXPECT_NEAR(Feet().y, 0.5f, 1e-4f);
  EXPECT_EQ(player->Move({0, -2, 0}), CollisionFlags::Below);
  EXPECT_TRUE(player->isGrounded());
  EXPECT_NEAR(Feet().y, kSkin, kTol);
  EXPECT_TRUE(HasFlag(Walk({0.1f, 0, 0}, 20), CollisionFlags::Below));
  EXPECT_TRUE(player->isGrounded());
  EXPECT_NEAR(Feet().x, 2, 1e-3f);
  EXPECT_NEAR(Feet().y, kSkin, kTol);
  player->Move({0, 1, 0});
  EXPECT_FALSE(player->isGrounded());
}

// The wall's near face is at 2.5 - 0.5 = 2, so the centre stops at 2 - 0.5 - 0.08 = 1.42, while z
// gets its full 40 * 0.1 = 4.
TEST_F(CharacterControllerTest, SlidesAlongAWallAndReportsTheSide) {
  auto* wall = Block("wall", {2.5f, 1, 0}, {1, 4, 40});
  auto* log = player->gameObject()->AddComponent<HitLog>();
  Walk({0, -0.1f, 0}, 1);
  const CollisionFlags flags = Walk({0.1f, 0, 0.1f}, 40);
  EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
  EXPECT_NEAR(Feet().x, 2 - 0.5f - kSkin, kTol);
  EXPECT_NEAR(Feet().z, 4, 1e-3f);  // the motion along the wall is kept whole
  EXPECT_NEAR(Feet().y, kSkin, kTol);
  const auto it = std::find_if(log->hits.begin(), log->hits.end(),
                               [&](const ControllerColliderHit& h) { return h.collider.get() == wall; });
  ASSERT_NE(it, log->hits.end());
  EXPECT_NEAR(it->normal.x, -1, 1e-3f);
  EXPECT_NEAR(it->point.x, 2, kTol);
  EXPECT_EQ(it->controller.get(), player);
}

// The kerb's top is at 0.125 + 0.125 = 0.25, within the step offset; the ledge's is at 0.35,
// beyond it. The two lie apart in z, so each walk meets just one of them.
TEST_F(CharacterControllerTest, StepsOntoLedgesUpToTheStepOffset) {
  Block("kerb", {3, 0.125f, 0}, {2, 0.25f, 4});
  Block("ledge", {3, 0.175f, 5}, {2, 0.35f, 2});  // just higher than the step offset of 0.3
  Walk({0.1f, 0, 0}, 40);
  EXPECT_NEAR(Feet().y, 0.25f + kSkin, kTol);
  EXPECT_GT(Feet().x, 3.5f);
  player->transform()->SetPosition({0, 0, 5});
  Physics::SyncTransforms();
  const CollisionFlags flags = Walk({0.1f, 0, 0}, 40);
  EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
  // The rounded foot rests on the ledge's edge: its centre is radius + skin from (2, 0.35).
  const float centre = 0.5f + kSkin;
  // The lower sphere's centre is 0.58 above the floor and so 0.23 above the edge. The distance
  // across is sqrt(0.3364 - 0.0529), about 0.53, which puts x near 1.47.
  EXPECT_NEAR(Feet().x, 2 - std::sqrt(centre * centre - (centre - 0.35f) * (centre - 0.35f)), kTol);
  EXPECT_NEAR(Feet().y, kSkin, kTol);
}

// The cases of 40 and 50 degrees lie on either side of the default limit of 45.
TEST_F(CharacterControllerTest, ClimbsGentleSlopesAndRefusesSteepOnes) {
  struct Case {
    float degrees;
    bool climbs;
  } cases[] = {{30, true}, {40, true}, {50, false}, {70, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    engine.Frames(1);
    auto* slope = GameObject::Find("ramp");
    // Removed at once, so that the old ramp does not stand beside the next one.
    if (slope) DestroyImmediate(slope);
    Ramp(c.degrees, 1);
    player->transform()->SetPosition({0, 0, 0});
    Physics::SyncTransforms();
    Walk({0.1f, 0, 0}, 60);
    if (c.climbs) {
      EXPECT_GT(Feet().y, 1.0f);
      EXPECT_GT(Feet().x, 2.5f);
    } else {
      EXPECT_LT(Feet().y, 0.3f);
      EXPECT_LT(Feet().x, 1.0f);
    }
  }
}

// The underside is at 3 - 0.1 = 2.9. Head plus skin stops there, so the feet end near 0.82 and
// most of the asked rise of 2 is cut off.
TEST_F(CharacterControllerTest, CeilingStopsTheRiseWithAbove) {
  Block("ceiling", {0, 3, 0}, {4, 0.2f, 4});
  Walk({0, -0.1f, 0}, 1);
  EXPECT_EQ(player->Move({0, 2, 0}), CollisionFlags::Above);
  EXPECT_NEAR(Feet().y + 2 + kSkin, 2.9f, kTol);
}

// With a radius of 0.5 each, the centres stay at least 1 apart, so the first walk ends well short
// of its 4 units. Once the other takes no collisions, the same steps carry the player past it.
TEST_F(CharacterControllerTest, OtherControllersBlockUnlessTheyTakeNoCollisions) {
  auto* other = Player("other", {3, 0, 0});
  Walk({0.1f, 0, 0}, 40);
  EXPECT_NEAR(Feet().x, 3 - 1 - 2 * kSkin, 0.1f);  // the other's capsule plus this one's skin
  other->SetDetectCollisions(false);
  Walk({0.1f, 0, 0}, 40);
  EXPECT_GT(Feet().x, 4);
}

// The child's unit box spans x from 0.1 to 1.1, overlapping the capsule and jutting out ahead. If
// it counted as an obstacle, the player could not cover the full 20 * 0.1 = 2.
TEST_F(CharacterControllerTest, ItsOwnChildCollidersNeverBlockIt) {
  auto* body = GameObject::Create("body", player->transform());
  body->transform()->SetLocalPosition({0.6f, 1, 0});
  body->AddComponent<BoxCollider>();
  Walk({0.1f, 0, 0}, 20);
  EXPECT_NEAR(Feet().x, 2, 1e-3f);
}

// A move of 0.0005 is under the default minimum of 0.001, so the grounded state survives it. The
// disabled controller also returns None, but logs an error, which the capture has to be in place
// to catch.
TEST_F(CharacterControllerTest, SmallOrDisabledMovesChangeNothing) {
  Walk({0, -0.1f, 0}, 1);
  ASSERT_TRUE(player->isGrounded());
  const Vector3 before = Feet();
  EXPECT_EQ(player->Move({0.0005f, 0, 0}), CollisionFlags::None);
  EXPECT_EQ(Feet(), before);
  EXPECT_TRUE(player->isGrounded());
  player->SetEnabled(false);
  LogCapture log;
  EXPECT_EQ(player->Move({1, 0, 0}), CollisionFlags::None);
  EXPECT_TRUE(log.Contains(LogType::Error, "CharacterController::Move"));
  EXPECT_EQ(Feet(), before);
}

// At 1/50 s a frame, 0.1 along x is 5 units a second and 0.2 along z is 10.
TEST_F(CharacterControllerTest, VelocityIsTheLastMoveOverItsFrame) {
  engine.Frames(1);
  player->Move({0.1f, -0.01f, 0.2f});
  EXPECT_NEAR(player->velocity().x, 0.1f / Time::deltaTime(), 1e-2f);
  EXPECT_NEAR(player->velocity().z, 0.2f / Time::deltaTime(), 1e-2f);
}

}  // namespace
}  // namespace Engine
