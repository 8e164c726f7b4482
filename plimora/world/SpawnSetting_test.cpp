/*
 * Tests spawn points in a loaded town scene: the one made at run time, the area that draws a
 * random point in a disc, and the plane that fades the screen when the player touches it. The
 * plane's fixture builds on the common one and adds a floor, a fade panel and a falling box. Those
 * tests wait on the panel's animator state, with a frame limit, instead of on fixed times.
 */
#include "plimora/world/SpawnSetting.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "plimora/ui/FadeInFadeOutPanel.h"
#include "plimora/ui/UITesting.h"
#include "plimora/world/AreaSpawnSetting.h"
#include "plimora/world/TempPlaneSpawnSetting.h"

namespace Plimora {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

// Compares each axis by itself, so a failure names the axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class SpawnSettingTest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    // The base fixture must be set up before a scene can be loaded with it.
    UISceneTest::SetUp();
    Load("Town");
  }
};

TEST_F(SpawnSettingTest, CreatedSettingHoldsThePoseAndACameraAtYaw135) {
  const struct {
    Vector3 position;
    Vector3 euler;
  } cases[] = {{{0, 0, 0}, {0, 0, 0}}, {{3, 1, -7}, {0, 270, 0}}, {{-2, 0, 5}, {10, 45, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position.x);
    SpawnSetting* setting = SpawnSetting::CreateSpawnSetting(c.position, Quaternion::Euler(c.euler));
    EXPECT_EQ(setting->gameObject()->name(), "RuntimeCreateSpawn");
    ExpectNear(setting->transform()->position(), Vector3::zero());
    Engine::Transform* player = setting->PlayerSettingTransform();
    Engine::Transform* camera = setting->CameraSettingTransform();
    // Asserts stop the test here, since the lines below dereference both pointers.
    ASSERT_NE(player, nullptr);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(player->gameObject()->name(), "RuntimeCreatedSetting");
    EXPECT_EQ(camera->gameObject()->name(), "RuntimeCreatedCameraSetting");
    EXPECT_EQ(player->parent(), setting->transform());
    EXPECT_EQ(camera->parent(), setting->transform());
    ExpectNear(player->position(), c.position);
    // Rotations are compared by the angle between them, because different Euler triples can
    // describe the same rotation.
    EXPECT_NEAR(Quaternion::Angle(player->rotation(), Quaternion::Euler(c.euler)), 0, 1e-2f);
    ExpectNear(camera->position(), Vector3::zero());
    EXPECT_NEAR(Quaternion::Angle(camera->rotation(), Quaternion::Euler(0, 135, 0)), 0, 1e-2f);
  }
  // A created setting is not the scene's default spawn object.
  EXPECT_EQ(Engine::GameObject::Find("SpawnSetting"), nullptr);
}

TEST_F(SpawnSettingTest, SetCameraRotationTurnsTheCameraInWorldSpace) {
  SpawnSetting* setting = SpawnSetting::CreateSpawnSetting({1, 0, 1}, Quaternion::identity());
  // The parent is turned first so that world and local space differ: set as a local rotation, the
  // camera's yaw would come out as 225 instead of 135.
  setting->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  setting->SetCameraRotation(2, 135, 0);
  EXPECT_NEAR(Quaternion::Angle(setting->CameraSettingTransform()->rotation(), Quaternion::Euler(2, 135, 0)), 0, 1e-2f);
  // Without a camera transform there is nothing to turn.
  SpawnSetting* bare = Engine::GameObject::Create("bare")->AddComponent<SpawnSetting>();
  bare->SetCameraRotation(1, 2, 3);
  EXPECT_EQ(bare->CameraSettingTransform(), nullptr);
}

// Radius 0 is the edge case where the point must be the centre itself; radius 3 gives a real disc.
// The area is moved and turned so that local and world values differ.
TEST_F(SpawnSettingTest, AreaDrawsOnePointInsideItsDisc) {
  for (float radius : {0.0f, 3.0f}) {
    SCOPED_TRACE(radius);
    Engine::GameObject* area = Engine::GameObject::Create("Area");
    area->transform()->SetPosition({10, 2, -4});
    area->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
    auto* setting = area->AddComponent<AreaSpawnSetting>();
    setting->radius = radius;
    // Read through the const base, as the users of a spawn point do; the override makes its point
    // on this first read.
    const SpawnSetting& asBase = *setting;
    Engine::Transform* first = asBase.PlayerSettingTransform();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "SpawnPoint");
    EXPECT_EQ(first->parent(), area->transform());
    // A second read must return the same transform and add no second child, or the spawn point
    // would change between reads.
    EXPECT_EQ(asBase.PlayerSettingTransform(), first);
    EXPECT_EQ(area->transform()->childCount(), 1);
    const Vector3 local = first->localPosition();
    EXPECT_FLOAT_EQ(local.y, 0);
    EXPECT_LE(local.x * local.x + local.z * local.z, radius * radius + 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(first->localRotation(), Quaternion::identity()), 0, 1e-3f);
    if (radius == 0) ExpectNear(first->position(), {10, 2, -4});
  }
}

TEST_F(SpawnSettingTest, AreaPointsSpreadOverTheDisc) {
  // Uniform over the area: about a quarter of the points lie within half the radius.
  int inner = 0;
  // Radius 1 inside radius 2 covers a quarter of the area, so about 100 of 400 points are expected
  // inside. The limits of 50 and 150 leave wide room for chance, yet a distance drawn evenly from
  // 0 to the radius would put about 200 inside and fail.
  constexpr int kAreas = 400;
  for (int i = 0; i < kAreas; ++i) {
    auto* setting = Engine::GameObject::Create("Area")->AddComponent<AreaSpawnSetting>();
    setting->radius = 2;
    const Vector3 p = setting->PlayerSettingTransform()->localPosition();
    if (p.x * p.x + p.z * p.z <= 1) ++inner;
  }
  EXPECT_GT(inner, kAreas / 8);
  EXPECT_LT(inner, kAreas * 3 / 8);
}

class TempPlaneSpawnSettingTest : public SpawnSettingTest {
 protected:
  void SetUp() override {
    // Loads the town first; the plane and the panel are made in that scene.
    SpawnSettingTest::SetUp();
    Engine::GameObject* plane = Engine::GameObject::Create("TempPlane");
    plane->AddComponent<Engine::BoxCollider>()->SetSize({20, 0.2f, 20});
    setting = plane->AddComponent<TempPlaneSpawnSetting>();
    Engine::GameObject* spot = Engine::GameObject::Create("Spot", plane->transform());
    // The height of 0.1 is half the plane's thickness of 0.2.
    spot->transform()->SetLocalPosition({1, 0.1f, 1});
    setting->_playerSettingTransform = spot->transform();
    fade = ui().RequestGetUI<UI::FadeInFadeOutPanel>(true);
    ASSERT_NE(fade, nullptr);
    // The panel starts covered; uncover it so that a fade out shows.
    fade->FadeIn({});
    ASSERT_TRUE(engine.FramesUntil([&] { return InState("Faded"); }, 60));
  }
  // A falling box with the tag; moved away once it has landed.
  Engine::Rigidbody* Drop(const char* tag) {
    Engine::GameObject* body = Engine::GameObject::Create("Faller");
    body->SetTag(tag);
    // Starts a little above the plane, so the contact comes from falling under physics and not
    // from being placed in touch.
    body->transform()->SetPosition({0, 0.8f, 0});
    body->AddComponent<Engine::BoxCollider>();
    return body->AddComponent<Engine::Rigidbody>();
  }
  // The panel's controller: "Fade Out" leads to "Shown" (the cover is up), "Fade In" to "Faded".
  bool InState(const char* state) const {
    return fade->Animator()->GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  TempPlaneSpawnSetting* setting = nullptr;
  UI::FadeInFadeOutPanel* fade = nullptr;
};

TEST_F(TempPlaneSpawnSettingTest, PlayerContactFadesOutAndLeavingFadesIn) {
  // The static getter must hand out the transform of the plane that is in the scene.
  EXPECT_EQ(TempPlaneSpawnSetting::SpawnSetting(), setting->PlayerSettingTransform());
  Engine::Rigidbody* player = Drop("PlayerCollider");
  ASSERT_TRUE(engine.FramesUntil([&] { return InState("Shown"); }, 200));
  player->SetUseGravity(false);
  // Kinematic and without gravity, the box stays where it is moved to and cannot fall back onto
  // the plane, which would start another fade out.
  player->SetIsKinematic(true);
  player->MovePosition({0, 30, 0});
  EXPECT_TRUE(engine.FramesUntil([&] { return InState("Faded"); }, 200));
}

TEST_F(TempPlaneSpawnSettingTest, OtherCollidersAreIgnored) {
  Engine::Rigidbody* box = Drop("Untagged");
  // The box comes to rest on the plane: it has touched it for many steps.
  ASSERT_TRUE(engine.FramesUntil([&] { return box->transform()->position().y < 0.7f; }, 200));
  // Time for a wrong fade out to show itself; without this wait the check could pass before the
  // animator had moved.
  engine.Frames(60);
  EXPECT_TRUE(InState("Faded"));
}

}  // namespace
}  // namespace Plimora
