/*
 * Tests doors and picking separately. The door tests place boxes around or in front of the player,
 * then tap the screen, cast a ray or replay a call, and read whether the door is open. The picker
 * tests place spots around a picker, let frames run and compare the current interaction with the
 * starts and finishes each spot counted. The door call's sender is static, so tests that set one
 * empty it at their end.
 */
#include "plimora/world/InteractionModule.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "plimora/avatar/PlayerRigTesting.h"
#include "plimora/editing/Door.h"
#include "plimora/session/SessionManager.h"
#include "plimora/world/InteractionTesting.h"

namespace Plimora {
namespace {

class InteractionModuleTest : public Testing::PlayerRigTest {
 protected:
  // A door around the player in a scene of that name, and where it shows on the screen.
  Door* DoorIn(const char* scene) {
    Door* door = nullptr;
    const Engine::Vector3 at = player->transform()->position();
    Load(scene, [&] { door = Box("Door", at, {3, 3, 3})->AddComponent<Door>(); });
    engine.Frames(2);
    // The door is centred on the player, so the player's own screen point is a tap on the door.
    const Engine::Vector3 screen = rig->camera()->WorldToScreenPoint(at);
    tap = {screen.x, screen.y};
    return door;
  }
  // Released where it began, after a drag to the side when asked.
  void Tap(bool drag) {
    Engine::InputDriver::BeginTouch(0, tap);
    engine.Frames(1);
    if (drag) {
      // Out to the side and back, so the release lands on the door again and only the movement
      // between differs from a plain tap.
      Engine::InputDriver::MoveTouch(0, tap + Engine::Vector2(300, 0));
      engine.Frames(1);
      Engine::InputDriver::MoveTouch(0, tap);
      engine.Frames(1);
    }
    Engine::InputDriver::EndTouch(0);
    engine.Frames(2);
  }
  // Set by DoorIn, which must therefore run before Tap.
  Engine::Vector2 tap;
};

TEST_F(InteractionModuleTest, AReleasedTapWorksTheDoorUnderItOnlyInAHomeUnpausedAndWithoutADrag) {
  // The first row opens the door; each other row changes one condition and keeps it shut.
  const struct {
    const char* scene;
    bool paused;
    bool drag;
    bool opens;
  } cases[] = {{"MiboHome", false, false, true},
               {"MiboHome", true, false, false},
               {"MiboHome", false, true, false},
               {"MiboTown", false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.paused ? " paused" : "") + (c.drag ? " drag" : ""));
    Door* door = DoorIn(c.scene);
    ASSERT_NE(door, nullptr);
    if (c.paused) player->interactionModule->Pause();
    Tap(c.drag);
    EXPECT_EQ(door->IsOpen(), c.opens);
    // The same player serves all rows, so a pause must not reach the next one.
    player->interactionModule->Play();
  }
}

TEST_F(InteractionModuleTest, ARayWorksTheNearestDoorFoundOnAHitItsParentsOrChildren) {
  Door* near = nullptr;
  Door* far = nullptr;
  Load("MiboHome", [&] {
    Engine::GameObject* frame = Box("Frame", {0, 1, 5}, {2, 2, 0.2f});
    // The leaf is a child of the frame, so the hit on the frame finds no door on itself or above
    // and looks below.
    near = Engine::GameObject::Create("Leaf", frame->transform())->AddComponent<Door>();
    far = Box("Far", {0, 1, 9}, {2, 2, 0.2f})->AddComponent<Door>();
  });
  engine.Frames(1);
  const Engine::Ray ray({0, 1, 0}, {0, 0, 1});
  player->interactionModule->InteractDoor(ray, false);
  // The frame at z = 5 is met before the box at z = 9, and the search stops at its door.
  EXPECT_TRUE(near->IsOpen()) << "the door below the hit collider";
  EXPECT_FALSE(far->IsOpen());
  player->interactionModule->InteractDoor(ray, false);
  EXPECT_FALSE(near->IsOpen()) << "a second time closes it";
}

TEST_F(InteractionModuleTest, ADoorBehindATableToggles) {
  Door* door = nullptr;
  Load("MiboHome", [&] {
    // The table at z = 3 is hit first but leads to no door, so the search goes on to z = 6.
    Box("Table", {0, 1, 3}, {2, 1, 1});
    door = Box("Door", {0, 1, 6}, {2, 2, 0.2f})->AddComponent<Door>();
  });
  engine.Frames(1);
  player->interactionModule->InteractDoor(Engine::Ray({0, 1, 0}, {0, 0, 1}), false);
  EXPECT_TRUE(door->IsOpen());
}

TEST_F(InteractionModuleTest, ADoorTapIsSentOnlyThroughARunningSessionWithAGuestManagerAndTogglesHereEitherWay) {
  Door* door = nullptr;
  SessionGuestManager* guests = nullptr;
  Load("MiboHome", [&] {
    door = Box("Door", {0, 1, 4}, {2, 2, 0.2f})->AddComponent<Door>();
    guests = Engine::GameObject::Create("Guests")->AddComponent<SessionGuestManager>();
  });
  engine.Frames(1);
  int sent = 0;
  Engine::Vector3 sentDir;
  InteractionModule::SetDoorRpcSender([&](const std::string&, Engine::Vector3, Engine::Vector3 dir) {
    ++sent;
    sentDir = dir;
  });
  SessionManager* sessions = SessionManager::Instance();
  const Engine::Ray ray({0, 1, 0}, {0, 0, 1});
  // The call asks for sending, but SendDoorRpc returns early while the session counts as shut
  // down; the toggle here does not depend on it.
  player->interactionModule->InteractDoor(ray, true);  // no session runs
  EXPECT_EQ(sent, 0);
  EXPECT_TRUE(door->IsOpen());
  sessions->SetIsShutDown(false);
  player->interactionModule->InteractDoor(ray, true);  // running, but no guest manager
  EXPECT_EQ(sent, 0);
  // With the guest manager set the last condition is met, and from here canCallRpc alone decides
  // whether the ray is sent.
  ASSERT_TRUE(sessions->SetGuestManager(guests));
  player->interactionModule->InteractDoor(ray, false);  // a replayed call is not sent again
  EXPECT_EQ(sent, 0);
  player->interactionModule->InteractDoor(ray, true);
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(sentDir, ray.direction);
  EXPECT_FALSE(door->IsOpen()) << "opened, closed, opened, closed";
  // The sender captures this test's locals by reference and would outlive them, so it is emptied;
  // the session is shut down again too.
  sessions->SetIsShutDown(true);
  InteractionModule::SetDoorRpcSender({});
}

TEST_F(InteractionModuleTest, AReplayedDoorTapTogglesOnEveryDeviceButTheSendersAndIsNotSentAgain) {
  Door* door = nullptr;
  Load("MiboHome", [&] { door = Box("Door", {0, 1, 4}, {2, 2, 0.2f})->AddComponent<Door>(); });
  engine.Frames(1);
  int sent = 0;
  InteractionModule::SetDoorRpcSender([&](const std::string&, Engine::Vector3, Engine::Vector3) { ++sent; });
  const Engine::Ray ray({0, 1, 0}, {0, 0, 1});
  // Signed out here, this device's own number is empty.
  InteractionModule::ReplayDoorTap("", ray);
  EXPECT_FALSE(door->IsOpen()) << "the sender's own call coming back";
  // This number differs from the empty own one, so the local player's module follows the ray.
  InteractionModule::ReplayDoorTap("77", ray);
  EXPECT_TRUE(door->IsOpen()) << "another user's tap";
  EXPECT_EQ(sent, 0);
  InteractionModule::SetDoorRpcSender({});
}

using Engine::Vector3;
using Testing::CountingInteraction;
using Testing::FixedCountingInteraction;

class InteractionPickerTest : public Testing::PickerTest {
 protected:
  // The picks of the next two frames.
  IInteraction* Picked() {
    engine.Frames(2);
    return picker->CurrentInteraction();
  }
};

TEST_F(InteractionPickerTest, TheNearestSpotInTheViewConeAndBehindNoWallIsCurrent) {
  struct Place {
    const char* name;
    Vector3 at;
    int layer = 0;
  };
  // Sideways offsets at depth 3 for 22 and 23 degrees, about 1.21 and 1.27, one on each side of
  // the default half angle of 22.5.
  const float inside = 3 * std::tan(22 * 0.017453292f), outside = 3 * std::tan(23 * 0.017453292f);
  // Side is 2 across and 1 ahead, about 63 degrees off, so it loses to Ahead although it is
  // nearer. High is 2.5 up at depth 3, about 40 degrees off. Left and Right are both about 3.04
  // away, so the order of the query decides. With the wall at z = 2, Hidden at 3 is blocked and
  // Exempt at 4 wins by its layer.
  const struct {
    const char* label;
    std::vector<Place> spots;
    bool wall;           // a wall across the view at z = 2
    const char* winner;  // null: none
  } cases[] = {
      {"nearest first", {{"Far", {0, 1, 4}}, {"Near", {0, 1, 2}}}, false, "Near"},
      {"a tie keeps the query order", {{"Left", {-0.5f, 1, 3}}, {"Right", {0.5f, 1, 3}}}, false, "Left"},
      {"a tie keeps the query order, mirrored", {{"Right", {0.5f, 1, 3}}, {"Left", {-0.5f, 1, 3}}}, false, "Right"},
      {"the nearest outside the cone is passed over", {{"Side", {2, 1, 1}}, {"Ahead", {0, 1, 4}}}, false, "Ahead"},
      {"none in the cone", {{"Side", {2, 1, 1}}, {"Behind", {0, 1, -2}}}, false, nullptr},
      {"at the picker's own position", {{"Here", {0, 1, 0}}}, false, nullptr},
      {"just inside the half angle", {{"Edge", {inside, 1, 3}}}, false, "Edge"},
      {"just outside the half angle", {{"Edge", {outside, 1, 3}}}, false, nullptr},
      {"above counts in the angle", {{"High", {0, 3.5f, 3}}}, false, nullptr},
      {"out of the sphere", {{"Away", {0, 1, 5.5f}}}, false, nullptr},
      {"behind a wall", {{"Hidden", {0, 1, 3}}}, true, nullptr},
      {"behind a wall on the exempt layer", {{"Sign", {0, 1, 3}, InteractionModule::kWallExemptLayer}}, true, "Sign"},
      {"a hidden nearer one gives way", {{"Hidden", {0, 1, 3}}, {"Exempt", {0, 1, 4}, 10}}, true, "Exempt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<CountingInteraction*> spots;
    LoadPicker([&] {
      if (c.wall) Wall({0, 1, 2});
      for (const Place& spot : c.spots) spots.push_back(Spot<>(spot.name, spot.at, spot.layer));
    });
    IInteraction* picked = Picked();
    // The cast of a null pick gives null, which reads as "none" below.
    auto* winner = dynamic_cast<CountingInteraction*>(picked);
    EXPECT_EQ(winner ? winner->gameObject()->name() : std::string("none"), c.winner ? c.winner : "none");
    // Two frames picked the winner, yet it started once, because SetInteraction ignores the one
    // already current; the others never started.
    for (CountingInteraction* spot : spots)
      EXPECT_EQ(spot->starts, spot == winner ? 1 : 0) << spot->gameObject()->name();
  }
}

TEST_F(InteractionPickerTest, WalkingAwayFinishesOnceAndComingBackStartsAgain) {
  CountingInteraction* shop = nullptr;
  LoadPicker([&] { shop = Spot<>("Shop", {0, 1, 3}); });
  EXPECT_EQ(Picked(), shop);
  // The shop is now 13 away, beyond the view distance of 5, so the pick passes null and finishes
  // it.
  picker->transform()->SetPosition({0, 1, -10});
  EXPECT_EQ(Picked(), nullptr);
  EXPECT_EQ(shop->finishes, 1);
  picker->transform()->SetPosition({0, 1, 0});
  EXPECT_EQ(Picked(), shop);
  EXPECT_EQ(shop->starts, 2);
  picker->SetInteraction(shop);
  EXPECT_EQ(shop->starts, 2) << "the current one again starts and finishes nothing";
  EXPECT_EQ(shop->finishes, 1);
}

TEST_F(InteractionPickerTest, PauseAndDeactivateFinishOnceAndTheNextPickStartsTheSameSpotAgain) {
  CountingInteraction* shop = nullptr;
  LoadPicker([&] { shop = Spot<>("Shop", {0, 1, 3}); });
  ASSERT_EQ(Picked(), shop);
  // Pause finishes the shop at once; the frames that follow return before any query.
  picker->Pause();
  EXPECT_EQ(Picked(), nullptr) << "paused, nothing is picked";
  EXPECT_EQ(shop->finishes, 1);
  picker->Play();
  EXPECT_EQ(Picked(), shop);
  EXPECT_EQ(shop->starts, 2);

  picker->DeactivateModule();
  EXPECT_EQ(Picked(), nullptr);
  EXPECT_EQ(shop->finishes, 2);
  // Play clears only the pause, so ActivateModule is still needed before the shop can be picked.
  picker->Pause();  // nothing current: nothing more to finish
  picker->Play();
  picker->ActivateModule();
  EXPECT_EQ(Picked(), shop);
  EXPECT_EQ(shop->starts, 3);
  EXPECT_EQ(shop->finishes, 2);
}

TEST_F(InteractionPickerTest, AStartOrFinishThatRaisesLeavesNoneCurrentAndPickingGoesOn) {
  CountingInteraction* broken = nullptr;
  CountingInteraction* other = nullptr;
  LoadPicker([&] {
    broken = Spot<>("Broken", {0, 1, 2});
    broken->throwOnStart = true;
    // Behind the picker, so no pick chooses it and only the direct call below can try to start it.
    other = Spot<>("Other", {0, 1, -2});
  });
  engine.Frames(1);
  EXPECT_EQ(picker->CurrentInteraction(), nullptr);
  const int tries = broken->starts;
  // Only a lower bound, since the number of frames run so far does not matter; the exact step is
  // checked after one more frame.
  EXPECT_GE(tries, 1);
  engine.Frames(1);
  // A failed start leaves none current and no record of the failure, so the same spot is chosen
  // afresh.
  EXPECT_EQ(broken->starts, tries + 1) << "tried again the next frame";
  broken->throwOnStart = false;
  ASSERT_EQ(Picked(), broken);

  broken->throwOnFinish = true;
  // The broken spot is cleared before its finish throws, and SetInteraction returns without
  // reaching the other.
  picker->SetInteraction(other);
  EXPECT_EQ(picker->CurrentInteraction(), nullptr);
  EXPECT_EQ(other->starts, 0) << "a failed finish starts nothing";
}

TEST_F(InteractionPickerTest, AForcedFixedInteractionHoldsWhileAnyOfItsCollidersIsInTheSphere) {
  FixedCountingInteraction* guide = nullptr;
  CountingInteraction* shop = nullptr;
  LoadPicker([&] {
    Wall({0, 1, -2});
    guide = Spot<FixedCountingInteraction>("Guide", {0, 1, -3});  // behind the player and a wall
    // A second collider under the guide, out of reach for now; the lookup through its parents
    // leads to the same interaction.
    Box("GuideFar", {0, 1, -20})->transform()->SetParent(guide->transform());
    shop = Spot<>("Shop", {0, 1, 2});
  });
  ASSERT_EQ(Picked(), shop);
  // Forcing skips the cone and wall tests, which the guide would fail; the following picks keep it
  // because its collider is in the sphere.
  picker->ForceInteraction(guide);
  EXPECT_EQ(shop->finishes, 1);
  EXPECT_EQ(Picked(), guide);
  EXPECT_EQ(shop->starts, 1) << "the nearer shop in view does not take over";

  // Moving the guide takes its child along, so the child is placed afterwards, at 4.5 and within
  // the reach of 5.
  guide->transform()->SetPosition({0, 1, -30});  // its second collider comes into reach instead
  guide->transform()->Find("GuideFar")->SetPosition({0, 1, -4.5f});
  EXPECT_EQ(Picked(), guide);
  // Now neither collider is in the sphere, so the hold ends and the usual pick finishes the guide
  // and starts the shop.
  guide->transform()->Find("GuideFar")->SetPosition({0, 1, -40});
  EXPECT_EQ(Picked(), shop);
  EXPECT_EQ(guide->finishes, 1);
  EXPECT_EQ(guide->starts, 1);
}

}  // namespace
}  // namespace Plimora
