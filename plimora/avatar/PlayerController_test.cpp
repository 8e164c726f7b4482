/*
 * Exercises the player controller on a simulated rig with a player, a body, a camera and a client.
 * The tests feed input through the stick, keys, buttons or direct calls, step the engine by a
 * fixed frame time, and then read back positions, animator parameters and the animation hashes
 * that were reported. Expected distances and waits are worked out from that frame time, so a
 * change to it or to the speeds and delays moves the numbers. Where an effect should come back
 * afterwards, such as the board or the camera state, the test sets it first and checks it again at
 * the end.
 */
#include "plimora/avatar/PlayerController.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "plimora/avatar/JoystickController.h"
#include "plimora/avatar/MiboGarage.h"
#include "plimora/avatar/PlayerColliderHelper.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/avatar/PlayerRigTesting.h"
#include "plimora/avatar/SkateBtnUI.h"

namespace Plimora {
namespace {

using Engine::Vector3;

class PlayerControllerTest : public Testing::PlayerRigTest {
 protected:
  float Heading() const { return player->transform()->eulerAngles().y; }
  Vector3 Flat(Vector3 v) const { return {v.x, 0, v.z}; }
};

TEST_F(PlayerControllerTest, TheStickWalksBelowHalfDeflectionAndRunsFromItAtTheMoveSpeed) {
  rig->SetRotation(0, 0, 0);  // the camera looks along the world's forward axis
  const struct {
    float deflection;
    bool walk, run;
  } cases[] = {{0.49f, true, false}, {0.5f, false, true}, {1, false, true}, {0, false, false}};
  // The pair 0.49 and 0.5 pins the border between walking and running, with 0.5 itself counting as
  // a run.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deflection);
    Stick(0, c.deflection);
    // Lets the new deflection take effect before the start position is taken, so that the ten
    // measured frames all run at one speed.
    engine.Frames(2);
    const Vector3 before = player->transform()->position();
    engine.Frames(10);
    const Vector3 moved = Flat(player->transform()->position() - before);
    EXPECT_EQ(BodyAnimator()->GetBool(PlayerController::WALK), c.walk);
    EXPECT_EQ(BodyAnimator()->GetBool(PlayerController::RUN), c.run);
    // Move speed 10 times the deflection, over ten frames of 0.02 s: 0.49 gives 0.98 and full
    // deflection gives 2. Walking has no speed of its own; it is just a smaller deflection.
    EXPECT_NEAR(moved.z, 10 * c.deflection * 10 * kFrame, 1e-3);
    EXPECT_NEAR(moved.x, 0, 1e-3);
    EXPECT_NEAR(controller->FinalDirectionLength(), c.deflection, 1e-5);
    EXPECT_EQ(body->transform()->position(), player->transform()->position()) << "the body rides the capsule";
  }
}

TEST_F(PlayerControllerTest, StickUpFollowsTheCameraYaw) {
  // With the camera turned by 90 degrees its forward is the world's x axis, so the whole movement
  // must show up in x and none in z.
  rig->SetRotation(0, 90, 0);
  Stick(0, 1);
  engine.Frames(5);
  const Vector3 before = player->transform()->position();
  engine.Frames(5);
  const Vector3 moved = Flat(player->transform()->position() - before);
  EXPECT_NEAR(moved.x, 10 * 5 * kFrame, 1e-3) << "up on the stick is the camera's forward";
  EXPECT_NEAR(moved.z, 0, 1e-3);
}

TEST_F(PlayerControllerTest, JumpsAtMostOncePerLockoutAndKeepsTheLandingSpeedOnTheGround) {
  Engine::InputDriver::TapKey(Engine::KeyCode::Space);
  engine.Frames(3);
  EXPECT_EQ(Reports(PlayerController::JUMP), 1);
  EXPECT_TRUE(controller->IsJumping());
  Engine::InputDriver::TapKey(Engine::KeyCode::Space);  // airborne and within 0.8 s
  engine.Frames(3);
  // A direct call has to pass the same lockout as the key, so the count of reports stays at one.
  controller->Jump();  // the jump button's way in
  EXPECT_EQ(Reports(PlayerController::JUMP), 1);

  ASSERT_TRUE(engine.FramesUntil([&] { return !controller->IsJumping(); }, 200));
  const float landing = controller->YVelocity();
  // The fall speed at touchdown is negative and must still be the same five frames later. Code
  // that reads YVelocity cannot take a value below zero to mean that the player is falling.
  EXPECT_LT(landing, 0);
  engine.Frames(5);
  EXPECT_EQ(controller->YVelocity(), landing) << "not reset on landing";
  EXPECT_NEAR(player->transform()->position().y, 0, 0.1);

  // 0.8 s is 40 frames of 0.02 s; the extra frame covers the cut to a whole number and steps past
  // the end of the lockout.
  engine.Frames(static_cast<int>(0.8 / kFrame) + 1);
  controller->Jump();
  EXPECT_EQ(Reports(PlayerController::JUMP), 2);
  EXPECT_FLOAT_EQ(controller->YVelocity(), controller->_jumpForce);
}

TEST_F(PlayerControllerTest, ThePetJumpsWithThePlayerButNotAgainBeforeItLands) {
  // Layer 8 is named only when no layer is called Floor yet, so an existing layer of that name is
  // used as it is.
  if (Engine::LayerMask::NameToLayer("Floor") < 0) {
    ASSERT_TRUE(Engine::LayerMask::SetLayerName(8, "Floor"));
  }
  Box("Floor", {2, -0.45f, 0}, {4, 1, 4}, Engine::LayerMask::NameToLayer("Floor"));  // a pet lands on floors
  // The floor's top is at -0.45 + 0.5 = 0.05 and the pet's underside at 0.3 - 0.25 = 0.05, so the
  // pet starts out resting on the floor.
  Engine::GameObject* dog = Box("Pet", {2, 0.3f, 0}, {0.5f, 0.5f, 0.5f});
  Engine::Rigidbody* dogBody = dog->AddComponent<Engine::Rigidbody>();
  Pet* pet = dog->AddComponent<Pet>();
  player->pet = pet;
  engine.Frames(5);
  controller->Jump();
  EXPECT_TRUE(pet->IsJumping());
  engine.Frames(1);
  // Gravity has already taken a little off the kick of 8 after one frame, hence the looser limit
  // of 7.
  EXPECT_GT(dogBody->velocity().y, 7.0f);

  // The owner may jump again after 0.8 s; the pet, kicked at 8, is still in the air then.
  engine.Frames(static_cast<int>(0.8 / kFrame) + 1);
  ASSERT_TRUE(pet->IsJumping());
  const float before = dogBody->velocity().y;
  // The player's second jump must count while the pet ignores it. Gravity alone lowers the pet's
  // speed over the next frame, whereas another kick would raise it.
  controller->Jump();
  EXPECT_EQ(Reports(PlayerController::JUMP), 2);
  engine.Frames(1);
  EXPECT_LT(dogBody->velocity().y, before) << "no second kick in the air";

  ASSERT_TRUE(engine.FramesUntil([&] { return !pet->IsJumping(); }, 600)) << "landing ends the jump";
  engine.Frames(static_cast<int>(0.8 / kFrame) + 1);
  controller->Jump();
  EXPECT_TRUE(pet->IsJumping());
}

TEST_F(PlayerControllerTest, AHalfDeflectedStickTurnsMoreSlowlyThanAFullOne) {
  // Puts the player back at the origin with heading 0 before a run, so the runs start from the
  // same pose and can be compared.
  const auto headingAfter = [&](float deflection, int frames) {
    controller->MovePosition(Vector3::zero(), Engine::Quaternion::identity(), false);
    rig->SetRotation(0, 0, 0);
    Stick(deflection, 0);  // towards the right: a quarter turn
    engine.Frames(frames);
    Stick(0, 0);
    engine.Frames(1);
    return Heading();
  };
  const float full = headingAfter(1, 6);
  const float half = headingAfter(0.5f, 6);
  // Three frames at full deflection add up to the same scaled time as six at half: 3 x 0.02 x 1 =
  // 6 x 0.02 x 0.5 = 0.06 s.
  const float fullHalfTime = headingAfter(1, 3);
  EXPECT_GT(full, half + 5);
  EXPECT_GT(half, 0);
  // The spring's time step is scaled by the deflection: half the stick is half the turning time.
  EXPECT_NEAR(half, fullHalfTime, 6);
  // After 60 frames, 1.2 s, the turn has to be finished, and it may not swing past 90 degrees by
  // more than half a degree.
  EXPECT_LT(headingAfter(1, 60), 90.5f);
  EXPECT_NEAR(headingAfter(1, 60), 90, 0.5f);
  EXPECT_NEAR(body->transform()->eulerAngles().y, Heading(), 1e-3) << "the body turns with the player";
}

TEST_F(PlayerControllerTest, SwimsWhileTheShortRayMeetsWaterTakingTheBoardAndTheTubesAlong) {
  controller->OnSkateBoard(true, false);
  engine.Frames(1);
  ASSERT_TRUE(body->SkateBoard()->activeSelf());
  // The water's top lies at -0.5 + 0.5 = 0, half a unit below where the player is put. The pool
  // covers x from 15 to 25, so the later return to the origin is well clear of it.
  Testing::PlayerRigTest::Box("Pool", {20, -0.5f, 0}, {10, 1, 10}, Engine::LayerMask::NameToLayer("Water"));
  controller->MovePosition({20, 0.5f, 0}, Engine::Quaternion::identity(), false);
  engine.Frames(3);
  EXPECT_TRUE(controller->IsSwimming());
  EXPECT_TRUE(BodyAnimator()->GetBool(PlayerController::SWIM));
  EXPECT_FALSE(body->SkateBoard()->activeSelf());
  EXPECT_FALSE(client->EmotionButton()->interactable());
  // Counts the active tubes because exactly one of the group may show while swimming, whichever it
  // is.
  int tubes = 0;
  for (Engine::Transform* tube : body->_tubeGroupRoot->children()) tubes += tube->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(tubes, 1);

  controller->MovePosition(Vector3::zero(), Engine::Quaternion::identity(), false);
  engine.Frames(3);
  EXPECT_FALSE(controller->IsSwimming());
  EXPECT_TRUE(client->EmotionButton()->interactable());
  EXPECT_TRUE(body->SkateBoard()->activeSelf()) << "the board comes back on dry ground";
  for (Engine::Transform* tube : body->_tubeGroupRoot->children()) EXPECT_FALSE(tube->gameObject()->activeSelf());
}

TEST_F(PlayerControllerTest, TheSkateToggleMountsTheBoardAtTheHigherSpeedAndAnEmoteEndsOnMounting) {
  controller->PlayEmotionAnimation("Sit");
  ASSERT_TRUE(controller->IsPlayingEmotionAnimation());
  SkateBtnUI::Instance()->OnToggleValueChanged(true);
  EXPECT_TRUE(controller->IsOnSkate());
  // The base speed of 10 raised by the board; dismounting below must give exactly 10 again.
  EXPECT_FLOAT_EQ(controller->MoveSpeed(), 18);
  EXPECT_TRUE(BodyAnimator()->GetBool(PlayerController::BOARD));
  EXPECT_FALSE(controller->IsPlayingEmotionAnimation());
  // Idle is reported because an emote was running when the board was mounted.
  EXPECT_EQ(Reports(Engine::Animator::StringToHash("Idle")), 1);

  Engine::InputDriver::TapKey(Engine::KeyCode::Space);
  engine.Frames(2);
  // The same key leads to the board's own jump while riding, and the ordinary jump must not be
  // reported as well.
  EXPECT_EQ(Reports(PlayerController::BOARD_JUMP), 1);
  EXPECT_EQ(Reports(PlayerController::JUMP), 0);

  SkateBtnUI::Instance()->OnToggleValueChanged(false);
  EXPECT_FLOAT_EQ(controller->MoveSpeed(), 10);
  EXPECT_FALSE(body->SkateBoard()->activeSelf());
}

TEST_F(PlayerControllerTest, ARoadBelowIsFoundByItsTagAndTheCarComesAndGoesWithIt) {
  Engine::GameObject* road = Testing::PlayerRigTest::Box("Road", {-20, -0.45f, 0}, {10, 1, 10});
  road->SetTag("Road");
  auto* helper = player->GetComponent<PlayerColliderHelper>();
  ASSERT_NE(helper, nullptr);
  const struct {
    Vector3 at;
    bool onRoad;
  } cases[] = {{{0, 0, 0}, false}, {{-20, 0.1f, 0}, true}, {{-20, 3, 0}, true}, {{-20, 6.5f, 0}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at.y);
    player->transform()->SetPosition(c.at);
    // The position was written straight to the transform, so physics has to be brought up to date
    // before the check looks for the road.
    Engine::Physics::SyncTransforms();
    EXPECT_EQ(helper->CheckOnRoad(), c.onRoad);
  }

  // The body needs a garage with at least one car to show, so a bare car is registered as a
  // blueprint and handed to it.
  auto* garage = Engine::GameObject::Create("Garage")->AddComponent<MiboGarage>();
  Engine::Blueprints::Register("Test/Cars/Car0", [](Engine::GameObject& root) { root.AddComponent<MiboCar>(); });
  garage->miboCarBlueprints = {Engine::Blueprints::Get("Test/Cars/Car0")->GetComponent<MiboCar>()};
  controller->OnSkateBoard(true, false);
  controller->OnCar(true);
  EXPECT_TRUE(controller->IsOnCar());
  EXPECT_NE(body->Car(), nullptr);
  EXPECT_TRUE(BodyAnimator()->GetBool(PlayerController::DRIVE));
  EXPECT_FALSE(body->SkateBoard()->activeSelf()) << "no board under a car";
  controller->OnCar(false);
  // The car is expected to be gone one frame after it is dismissed, not within the call itself.
  engine.Frames(1);
  EXPECT_EQ(body->Car(), nullptr);
  EXPECT_FALSE(BodyAnimator()->GetBool(PlayerController::DRIVE));
  EXPECT_TRUE(body->SkateBoard()->activeSelf()) << "back on the board it rode before";
}

TEST_F(PlayerControllerTest, EmotesAndPosesSetTheirParametersAndReportTheirHashes) {
  controller->PlayEmotionAnimation("Sit");
  EXPECT_EQ(Reports(Engine::Animator::StringToHash("Sit")), 1);
  engine.Frames(1);
  EXPECT_TRUE(BodyAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Sit"));
  // Half of the emote's contract is how it ends: pushing the stick must clear the flag without any
  // call to a reset method.
  Stick(0, 1);
  engine.Frames(2);
  EXPECT_FALSE(controller->IsPlayingEmotionAnimation()) << "moving ends the emote";
  Stick(0, 0);
  engine.Frames(1);

  controller->Hug();
  // The report is made before the routine's first wait, so it can be checked straight after the
  // call.
  EXPECT_EQ(Reports(PlayerController::HUG), 1);

  controller->OnSkateBoard(true, false);
  controller->Photo();
  EXPECT_TRUE(BodyAnimator()->GetBool(PlayerController::PHOTO));
  EXPECT_FALSE(controller->IsOnSkate());
  controller->FinishPhoto();
  EXPECT_FALSE(BodyAnimator()->GetBool(PlayerController::PHOTO));
  EXPECT_TRUE(controller->IsOnSkate()) << "the board it had before the photo";

  // Starts from a heading of 70 degrees so that the turn to 0 made by CoverEyes can be seen.
  player->transform()->SetRotation(Engine::Quaternion::Euler(0, 70, 0));
  controller->CoverEyes();
  EXPECT_TRUE(BodyAnimator()->GetBool(PlayerController::COVEREYES));
  EXPECT_NEAR(Heading(), 0, 1e-3);
  controller->OpenEyes();
  EXPECT_FALSE(BodyAnimator()->GetBool(PlayerController::COVEREYES));

  for (int team : {0, 1}) {
    SCOPED_TRACE(team);
    client->SetMultiSessionTeamIndex(team);
    controller->OnPlayTugOfWarIdleAnimation();
    EXPECT_EQ(BodyAnimator()->GetBool(PlayerController::MIRROR), team == 0);
    EXPECT_TRUE(BodyAnimator()->GetBool(PlayerController::TUG_START));
    // Sets the parameter by name and reads it back by the controller's constant, which ties the
    // two together.
    controller->OnPlayTugOfWarAnimation("Tug_Action");
    EXPECT_TRUE(BodyAnimator()->GetBool(PlayerController::TUG_ACTION));
    // All three parameters must be cleared here, or the mirroring of team 0 would carry over into
    // the pass for team 1.
    controller->OnResetTugOfWarParameters();
    for (int parameter : {PlayerController::TUG_START, PlayerController::TUG_ACTION, PlayerController::MIRROR})
      EXPECT_FALSE(BodyAnimator()->GetBool(parameter));
  }
}

TEST_F(PlayerControllerTest, TheCostumeChangeAppliesTheSetAt1100msAndGivesTheControlsBackAt2600ms) {
  controller->OnSkateBoard(true, false);
  controller->ChangeCostumeSet("Sets/Pilot");
  JoystickController* joystick = client->Joystick();
  EXPECT_FALSE(SkateBtnUI::Instance()->gameObject()->activeSelf());
  EXPECT_FALSE(joystick->IsHandleActivated());
  EXPECT_FALSE(controller->IsOnSkate());
  EXPECT_TRUE(BodyAnimator()->GetBool(PlayerController::CHANGE_COSTUME));

  // 1.05 s is cut to 52 frames, 1.04 s, just before the set is due at 1.1 s. Five more frames
  // reach 1.14 s, just after it.
  engine.Frames(static_cast<int>(1.05 / kFrame));
  EXPECT_TRUE(body->AvatarCostumeSetPath().empty());
  engine.Frames(static_cast<int>(0.1 / kFrame));
  EXPECT_EQ(body->AvatarCostumeSetPath(), "Sets/Pilot");
  EXPECT_FALSE(BodyAnimator()->GetBool(PlayerController::CHANGE_COSTUME));
  // The set is already on, but the controls stay locked until the second wait is over.
  EXPECT_FALSE(joystick->IsHandleActivated());

  // Another 75 frames bring the total to 2.64 s, past the 2.6 s at which the joystick, the button
  // and the board return.
  engine.Frames(static_cast<int>(1.5 / kFrame));
  EXPECT_TRUE(joystick->IsHandleActivated());
  EXPECT_TRUE(SkateBtnUI::Instance()->gameObject()->activeSelf());
  EXPECT_TRUE(controller->IsOnSkate());

  controller->ChangeCostumeSet("");
  EXPECT_TRUE(body->AvatarCostumeSetPath().empty()) << "taken off at once";
}

TEST_F(PlayerControllerTest, TeleportsPlaceThePlayerAndItsBody) {
  Engine::GameObject* platform = Engine::GameObject::Create("Platform");
  player->transform()->SetParent(platform->transform(), true);
  // An odd angle that neither teleport uses, so a body turned by mistake would be noticed.
  body->transform()->SetRotation(Engine::Quaternion::Euler(0, 33, 0));
  controller->MovePosition({5, 0, 7}, Engine::Quaternion::Euler(0, 90, 0), false);
  EXPECT_EQ(player->transform()->parent(), nullptr) << "leaves a moving platform";
  EXPECT_NEAR((Flat(player->transform()->position()) - Vector3(5, 0, 7)).magnitude(), 0, 1e-4);
  EXPECT_NEAR(player->transform()->position().y, 0, 0.1) << "one movement step ran";
  EXPECT_NEAR((body->transform()->position() - player->transform()->position()).magnitude(), 0, 1e-5);
  EXPECT_NEAR(body->transform()->eulerAngles().y, 33, 1e-3) << "a pose teleport leaves the body's rotation";

  Engine::GameObject* seat = Engine::GameObject::Create("Seat");
  seat->transform()->SetPositionAndRotation({-3, 0, 2}, Engine::Quaternion::Euler(0, 180, 0));
  controller->OnSitOnBench(*seat->transform());
  // The comparison is exact because this teleport runs no movement step that could shift the
  // player.
  EXPECT_EQ(player->transform()->position(), Vector3(-3, 0, 2));
  EXPECT_EQ(body->transform()->position(), Vector3(-3, 0, 2));
  EXPECT_NEAR(body->transform()->eulerAngles().y, 180, 1e-3);
}

TEST_F(PlayerControllerTest, ATargetInsideTheHalfAngleConeLocksTheShoulderView) {
  constexpr int kTargetLayer = 9;
  // The mask has one bit for each layer, so layer 9 is 1 << 9 = 512 and the other boxes in the
  // scene are ignored.
  controller->_targetLayerMask = 1 << kTargetLayer;
  const struct {
    float degrees, distance;
    bool locked;
  } cases[] = {{0, 3, true}, {20, 3, true}, {30, 3, false}, {0, 8, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    rig->ChangeCameraState(CameraController::CameraState::Quarter);
    const Vector3 at = Engine::Quaternion::Euler(0, c.degrees, 0) * Vector3::forward() * c.distance;
    Engine::GameObject* target = Testing::PlayerRigTest::Box("Target", at, {0.2f, 0.2f, 0.2f}, kTargetLayer);
    engine.Frames(2);
    EXPECT_EQ(controller->HasTarget(), c.locked);
    EXPECT_EQ(rig->CurrentCameraState() == CameraController::CameraState::ShoulderView, c.locked);
    // Removes the target at once, so the next search finds nothing and the shoulder view has to be
    // released.
    Engine::DestroyImmediate(target);
    engine.Frames(2);
    EXPECT_FALSE(controller->HasTarget());
    EXPECT_EQ(rig->CurrentCameraState(), CameraController::CameraState::Quarter) << "released: the state before";
  }
}

TEST_F(PlayerControllerTest, AHitPushesAlongItsDirectionForHalfASecondAndAZeroHitNotAtAll) {
  const struct {
    Vector3 velocity;
    float distance;
  } cases[] = {{{6, 0, 0}, 12}, {{0, 0, 0}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    controller->MovePosition(Vector3::zero(), Engine::Quaternion::identity(), false);
    engine.Frames(1);
    controller->Hit(c.velocity);
    // 40 frames are 0.8 s, longer than the push, so the final position is read when the player has
    // stopped.
    engine.Frames(40);
    // Force 1 falling by 2 per second, one step a frame until 0.5 s: 25 steps of 1 - 0.04 k.
    EXPECT_NEAR(player->transform()->position().x, c.distance, 0.05);
    EXPECT_NEAR(player->transform()->position().z, 0, 1e-3);
  }
}

}  // namespace
}  // namespace Plimora
