/*
 * Runs the callback against a test server and provokes each kind of loss: a silent service, a
 * dropped player, a long pause, no internet. The fixture counts OnSessionInitialized in
 * initialized, so the first join gives 1 and one reconnect gives 2. Two clocks are in play: the
 * wall clock is set and advanced by hand to fake time in the background, while FramesFor waits on
 * the real steady clock.
 */
#include "plimora/session/SessionCallback.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkRunner.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/session/SessionAvatarSpawnerController.h"
#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionTesting.h"

namespace Plimora {
namespace {

using Mode = SessionManager::SessionMode;
using namespace std::chrono_literals;

class SessionCallbackTest : public Testing::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // A fixed wall clock keeps the results independent of the machine's own time; Leave moves it
    // forward.
    Engine::WallClock::TEST_SetLocal({2026, 12, 28, 10, 0}, 9h);
    Sessions().OnSessionInitialized.Add([this] { ++initialized; });
  }
  void TearDown() override {
    // Reachability is set on the Application class and not on an object of the fixture, so a test
    // that stops early while offline would hand that state to the next one.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    SessionTest::TearDown();
  }
  void Join(const std::string& room = "DOWNTOWN") {
    // A silent service is noticed in seconds, not in ten; one second was too short for a loaded
    // machine's server to answer the join.
    Sessions().SRunner()->Runner()->TEST_SetIdleTimeout(3000ms);
    Connect(room);
    ASSERT_TRUE(Connected(room));
  }
  Engine::NetworkRunner* Runner() { return Sessions().SRunner()->Runner(); }
  // Counts in the object list of the given runner, so the app's view and a peer's view of one
  // session can be checked separately.
  template <class T>
  static int Count(Engine::NetworkRunner* runner) {
    int n = 0;
    for (Engine::NetworkObject* o : runner->Objects()) n += o->GetComponent<T>() ? 1 : 0;
    return n;
  }
  // The local player's number on the server, for the server's test hooks.
  int LocalPlayerId() { return Runner()->LocalPlayer().PlayerId(); }
  // The number includes the first join, so the first reconnect is Reconnected(2). The test is for
  // equality: a count that has already gone past the number runs into the time-out.
  bool Reconnected(int times) {
    return TickUntil([&] { return initialized == times && Sessions().IsNetworkRunning(); }, 30s);
  }

  // The app goes to the background for a while and comes back, as a phone reports it.
  static void Leave(std::chrono::seconds away) {
    // The clock moves between the two Pause calls and no frame is run meanwhile, so the app learns
    // of the absence from the wall clock when it comes back.
    Engine::Application::Focus(false);
    Engine::Application::Pause(true);
    Engine::WallClock::TEST_Advance(away);
    Engine::Application::Pause(false);
    Engine::Application::Focus(true);
  }

  // Keeps frames running for a stretch of real time, which calls between runners need to arrive;
  // engine.Frames promises a number of frames, not a duration.
  void FramesFor(int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    TickUntil([&] { return std::chrono::steady_clock::now() > end; });
  }

  int initialized = 0;
};

TEST_F(SessionCallbackTest, TheMasterSpawnsTheGuestManagerAndEveryClientOneSpawner) {
  Join();
  ASSERT_TRUE(TickUntil([&] { return Sessions().GuestManager() != nullptr; }));
  SessionCallback* callback = Sessions().SRunner()->Callback();
  ASSERT_NE(callback->Spawner(), nullptr);
  Engine::NetworkRunner* peer = Peer(1002, "DOWNTOWN");
  ASSERT_NE(peer, nullptr);
  // The peer must have received the guest manager before the count on the app's side says anything
  // about a second one.
  ASSERT_TRUE(TickUntil([&] { return Count<SessionGuestManager>(peer) == 1; }));
  engine.Frames(10);
  EXPECT_EQ(Count<SessionGuestManager>(Runner()), 1) << "a joiner that is not the master spawns none";
  // The master's object carries the calls; a joiner that is not the host is not obeyed.
  Engine::GameObject::Create("RoadEducationTown")->AddComponent<RoadEducationTown>();
  // The peer is not the host, so OnMoveToTeacher must stop at IsFromHost. The town created above
  // matters: without one the handler would do nothing for the host either, and the missing log
  // line would prove nothing. The 150 ms give the call time to arrive.
  for (Engine::NetworkObject* o : peer->Objects()) {
    if (auto* guests = o->GetComponent<SessionGuestManager>()) {
      Engine::LogCapture log;
      guests->MoveToTeacherRpc();
      FramesFor(150);
      EXPECT_FALSE(log.Contains(Engine::LogType::Log, "[RoadEducationTown] MoveToTeacher"));
    }
  }
  EXPECT_EQ(Count<SessionAvatarSpawnerController>(Runner()), 1);

  // The spawner outlives the scene change, so the load that ends here finds _spawnedObj set and
  // leaves it alone.
  Sessions().MoveScene(Scene("DownTown"));
  ASSERT_TRUE(TickUntil([&] { return Active() == "DownTown"; }));
  engine.Frames(10);
  EXPECT_EQ(Count<SessionAvatarSpawnerController>(Runner()), 1) << "a later scene load spawns no second spawner";
  EXPECT_EQ(Sessions().SRunner()->Callback()->Spawner(), callback->Spawner());
}

TEST_F(SessionCallbackTest, AServiceTimeOutReconnectsToTheSameSession) {
  Join();
  server->TEST_SilencePlayer("DOWNTOWN", LocalPlayerId());
  ASSERT_TRUE(Reconnected(2));
  // The extra time would expose a second reconnect, started by Update when it sees the connection
  // of the ended session at None.
  FramesFor(300);
  EXPECT_EQ(initialized, 2) << "one drop, one reconnect";
  EXPECT_EQ(Sessions().LastConnectedRoomName(), "DOWNTOWN");
  EXPECT_FALSE(Sessions().IsReconnecting());
  EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(SessionCallbackTest, AConnectionThatFallsToNoneReconnectsThroughTheTransitScene) {
  Join();
  std::vector<std::string> scenes;
  // The handler holds a reference to the local vector, so it is removed before the ASSERT below
  // can leave the test. That is why the result is stored first.
  const auto watch = Engine::SceneManager::sceneLoaded.Add(
      [&](Engine::Scene s, Engine::LoadSceneMode) { scenes.push_back(s.name()); });
  server->TEST_DropPlayer("DOWNTOWN", LocalPlayerId());
  const bool reconnected = Reconnected(2);
  Engine::SceneManager::sceneLoaded.Remove(watch);
  ASSERT_TRUE(reconnected);
  ASSERT_FALSE(scenes.empty());
  EXPECT_EQ(scenes.front(), "Through");
  EXPECT_TRUE(OpenPopups().empty());
}

// The limit is strict: 30 seconds away keep the session and 31 bring a reconnect. Both cases share
// one join, so expected starts at 1 and becomes 2 in the second case.
TEST_F(SessionCallbackTest, APauseReconnectsOnlyWhenLongerThanThirtySeconds) {
  struct Case {
    std::chrono::seconds away;
    bool reconnects;
  } cases[] = {{30s, false}, {31s, true}};
  Join();
  int expected = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away.count());
    Leave(c.away);
    if (c.reconnects) {
      ASSERT_TRUE(Reconnected(++expected));
      EXPECT_TRUE(LoadingUI::Instance()->gameObject()->activeSelf() || LoadingUI::Instance()->NowLoading());
    } else {
      engine.Frames(30);
      EXPECT_EQ(initialized, expected);
      EXPECT_FALSE(Sessions().IsReconnecting());
    }
  }
}

// Fires two triggers that would each reconnect otherwise: a 60 second pause, which is over the 30
// second limit, and a dropped player. Waiting for None makes sure the drop has reached the runner
// before the 60 frames in which nothing may happen.
TEST_F(SessionCallbackTest, WithReconnectionSwitchedOffNoTriggerReconnects) {
  Join();
  Sessions().SetAutoReconnect(false);
  Leave(60s);
  server->TEST_DropPlayer("DOWNTOWN", LocalPlayerId());
  ASSERT_TRUE(TickUntil([&] { return Runner()->CurrentConnectionType() == Engine::ConnectionType::None; }));
  engine.Frames(60);
  EXPECT_EQ(initialized, 1);
  EXPECT_FALSE(Sessions().IsReconnecting());
  Sessions().RestoreAutoReconnect();
  EXPECT_TRUE(Sessions().AutoReconnect());
}

// With the screen uncovered the user has to confirm a popup before the lobby loads; behind a faded
// loading screen the way there is taken without a click. Both end with the SessionManager gone.
TEST_F(SessionCallbackTest, LosingTheInternetEndsInTheLobby) {
  struct Case {
    const char* name;
    bool covered;  // the loading screen covers the screen already
  } cases[] = {{"behind a popup", false}, {"at once", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Join();
    if (c.covered) {
      LoadingUI::Instance()->FadeIn(Scene("DownTown"), {});
      ASSERT_TRUE(TickUntil([] { return LoadingUI::Instance()->IsFaded(); }));
    }
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    if (!c.covered) {
      ASSERT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }));
      EXPECT_EQ(ContentOf(OpenPopups().back()), "네트워크 오류가 발생했습니다.\n로비로 이동합니다.");
      engine.Frames(1);
      ASSERT_TRUE(Engine::UIDriver::Click(OpenPopups().back()->ConfirmButton()->gameObject()));
    }
    ASSERT_TRUE(TickUntil([&] { return Active() == "MiboLobby" && !SessionManager::GetInstance(); }))
        << Active() << " " << (SessionManager::GetInstance() != nullptr);
    // Puts the app back for the next pass, which joins again. The counter has to be hooked on
    // anew, because the manager that SetUp hooked it to no longer exists.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    if (LoadingUI::Instance()->IsFaded()) LoadingUI::Instance()->FadeOut({});
    engine.Frames(60);
    Sessions().OnSessionInitialized.Add([this] { ++initialized; });
    initialized = 0;
  }
}

// While a minigame room starts from its lobby, an unexpected end goes back to that lobby instead.
TEST_F(SessionCallbackTest, AMinigameRoomThatCannotBeEnteredGoesBackToItsLobby) {
  // The loss of the internet is the same as in the test before, but the stored custom lobby name
  // changes the outcome: another message, a return to the session lobby, and a SessionManager and
  // scene that stay.
  Engine::NetworkRunner* lobbyHost = Peer(1002, "Bumpyrace_DownTown_1");
  ASSERT_NE(lobbyHost, nullptr);
  Join("DOWNTOWN");
  Sessions().SetPreviousCustomLobbyName("Bumpyrace_DownTown");
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  ASSERT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }));
  EXPECT_EQ(ContentOf(OpenPopups().back()), "게임에 입장할 수 없습니다.");
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(TickUntil([&] { return Sessions().SRunner()->Runner()->IsInSessionLobby(); }));
  EXPECT_NE(SessionManager::GetInstance(), nullptr) << "no clean-up to the lobby scene";
  EXPECT_EQ(Active(), "MiboTown");
}

}  // namespace
}  // namespace Plimora
