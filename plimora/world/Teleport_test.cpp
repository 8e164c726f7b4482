/*
 * Drives three kinds of move within one scene against a signed-in client in a loaded town: the
 * teleport, the two-way floor change and the instant move. The fixture supplies the ground, named
 * target points and a position check; each test then steps the engine by frames and checks what
 * has happened by then. A frame counts as 0.02 s, so 50 frames make one second.
 */
#include "plimora/world/Teleport.h"

#include <gtest/gtest.h>

#include "engine/anim/RuntimeAnimatorController.h"
#include "plimora/avatar/Player.h"
#include "plimora/world/IndoorChangeFloorInstant.h"
#include "plimora/world/MiboTownTesting.h"
#include "plimora/world/PlazaToLounge.h"

namespace Plimora {
namespace {

class MovesInSceneTest : public Testing::MiboTownTest {
 protected:
  void SetUp() override {
    MiboTownTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ServeTown({"N", "N", "N", "N"});
    ASSERT_NO_FATAL_FAILURE(LoadTown());
    // The town's data comes with a reply, so the set-up waits until the editor holds it before the
    // tests move anyone.
    ASSERT_TRUE(FramesUntilReply([&] { return editor->LoadedTownData().has_value(); }));
    Engine::GameObject* ground = Engine::GameObject::Create("Ground");
    // A box one unit high centred at -0.5 has its top at y 0, the height of every target point; it
    // reaches 500 units each way, well past the farthest coordinate, 60.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({1000, 1, 1000});
  }
  static Engine::Transform* Point(const char* name, Engine::Vector3 at) {
    Engine::Transform* point = Engine::GameObject::Create(name)->transform();
    point->SetPosition(at);
    return point;
  }
  // Height is left out, so a player who settles a little above or below the point still counts as
  // arrived.
  bool PlayerNear(Engine::Vector3 at) const {
    const Engine::Vector3 p = client->Player()->transform()->position();
    return std::abs(p.x - at.x) < 1e-3f && std::abs(p.z - at.z) < 1e-3f;
  }
  std::vector<std::string> SpaceEntries() const {
    // A request without a space code is kept as an empty entry, so it still counts and would show
    // up in the comparison.
    std::vector<std::string> out;
    for (const auto& r : backend.Requests("Usage/CreateUserSpaceUsage"))
      if (r.Field("usageCode") == "2301") out.push_back(r.Field("spaceCode").value_or(""));
    return out;
  }
};

TEST_F(MovesInSceneTest, ATeleportMovesThePlayerBehindItsTransitionAfterOneSecond) {
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>("Transition");
  // The parameter names must match the strings Teleport hashes, since the checks read the triggers
  // through those hashes.
  controller->AddParameter("Fade Out", Engine::AnimatorControllerParameterType::Trigger);
  controller->AddParameter("Fade In", Engine::AnimatorControllerParameterType::Trigger);
  auto* teleport = Engine::GameObject::Create("Teleport")->AddComponent<Teleport>();
  teleport->_transitionAnimator = Engine::GameObject::Create("Transition")->AddComponent<Engine::Animator>();
  teleport->_transitionAnimator->SetRuntimeAnimatorController(controller);
  teleport->_moveToTransform = Point("Target", {30, 0, -20});
  int moved = 0;
  teleport->OnMoveEvent.Add([&] { ++moved; });

  teleport->StartTeleport();
  EXPECT_TRUE(teleport->_transitionAnimator->GetBool(Teleport::FADE_OUT));
  // Still inside the one-second wait, so neither the event nor the move may have happened.
  engine.Frames(40);  // 0.8 s
  EXPECT_EQ(moved, 0);
  EXPECT_FALSE(PlayerNear({30, 0, -20}));
  ASSERT_TRUE(engine.FramesUntil([&] { return moved == 1; }, 50));
  EXPECT_TRUE(PlayerNear({30, 0, -20}));
  EXPECT_TRUE(teleport->_transitionAnimator->GetBool(Teleport::FADE_IN));
}

TEST_F(MovesInSceneTest, TheFloorChangeMovesAtOneSecondAndEndsAtTwoWithTheCanvasesBack) {
  auto* plaza = Engine::GameObject::Create("Plaza")->AddComponent<PlazaToLounge>();
  plaza->SetFirstFloorSpawn(Point("Plaza", {-10, 0, 0}));
  plaza->SetSecondFloorSpawn(Point("Lounge", {10, 0, 40}));
  std::vector<std::string> heard;
  // The position is tested inside the listener, so the recorded text tells whether the player had
  // already arrived when the event was raised.
  plaza->OnMoveToSecondFloorEvent.Add([&] { heard.push_back(PlayerNear({10, 0, 40}) ? "second:moved" : "second"); });
  plaza->OnMoveToFirstFloorEvent.Add([&] { heard.push_back("first"); });
  plaza->OnMoveFinishedFloorEvent.Add([&] { heard.push_back("finished"); });
  // Drops what signing in and loading the town recorded, so that only the floor changes count
  // below.
  backend.ClearRecorded();

  plaza->MoveToSecondFloor();
  EXPECT_FALSE(client->MainCanvas()->activeSelf()) << "the town's canvases are hidden at once";
  // Stops at the first event, so the next checks see the state of that very frame: player moved,
  // canvases still hidden.
  ASSERT_TRUE(engine.FramesUntil([&] { return !heard.empty(); }, 60));
  EXPECT_EQ(heard, (std::vector<std::string>{"second"})) << "the event comes before the move";
  EXPECT_TRUE(PlayerNear({10, 0, 40}));
  EXPECT_FALSE(client->MainCanvas()->activeSelf());
  ASSERT_TRUE(engine.FramesUntil([&] { return heard.size() == 2; }, 60));
  EXPECT_TRUE(client->MainCanvas()->activeSelf());
  plaza->MoveToFirstFloor();
  // The way back adds two more events to the first two; 120 frames give its two seconds some
  // slack.
  ASSERT_TRUE(engine.FramesUntil([&] { return heard.size() == 4; }, 120));
  EXPECT_TRUE(PlayerNear({-10, 0, 0}));
  ASSERT_TRUE(FramesUntilReply([&] { return SpaceEntries().size() == 2; }));
  // The second floor was entered first, so its code comes first.
  EXPECT_EQ(SpaceEntries(), (std::vector<std::string>{"2105", "2104"}));
}

TEST_F(MovesInSceneTest, AnInstantMoveCompletesOnlyAfterItsFadeAndTheWaitAfterIt) {
  Engine::Task<> move = IndoorChangeFloorInstant::MoveTo(Point("Lobby", {0, 0, 60}));
  ASSERT_NE(Engine::GameObject::Find(IndoorChangeFloorInstant::kObjectName), nullptr);
  // At 1.5 s the player has arrived but the task is still pending, which separates the move from
  // its completion.
  engine.Frames(75);  // 1.5 s
  EXPECT_TRUE(PlayerNear({0, 0, 60}));
  EXPECT_FALSE(move.IsCompleted());
  ASSERT_TRUE(engine.FramesUntil([&] { return move.IsCompleted(); }, 60));
  // The helper object may outlast the task's completion by a frame, so its absence is checked one
  // frame later.
  engine.Frames(1);
  EXPECT_EQ(Engine::GameObject::Find(IndoorChangeFloorInstant::kObjectName), nullptr);
}

}  // namespace
}  // namespace Plimora
