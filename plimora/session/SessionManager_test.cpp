/*
 * Runs whole connects, switches and shutdowns and checks what they leave behind: the scenes
 * loaded, the callbacks fired, the session names that chat and voice follow, and the nickname
 * shown. A test starts a connect with Connect and then ticks until Connected reports the session,
 * because joining takes further frames. The fixture's listeners record into plain members, so a
 * test can check both the order and the number of events. The refused-join test loses the manager
 * on the way and has to attach its listeners again.
 */
#include "plimora/session/SessionManager.h"

#include <gtest/gtest.h>

#include "engine/realtime/NetworkRunner.h"
#include "plimora/core/StringDefine.h"
#include "plimora/session/ChatManager.h"
#include "plimora/session/SessionCallback.h"
#include "plimora/session/SessionTesting.h"
#include "plimora/session/VoiceManager.h"

namespace Plimora {
namespace {

using Mode = SessionManager::SessionMode;

// Counts successful connects, so that one connect can be told from a repeated or a missing report.
struct ConnectedLog : ISessionConnectedHandler {
  void OnSuccessSessionConnect() override { ++calls; }
  int calls = 0;
};

// Adds recording to the shared session fixture. Scene names are kept in load order, so the first
// entry after a clear shows whether a connect went through the transit scene.
class SessionManagerTest : public Testing::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    scenes.clear();
    // The listener captures the fixture while the event outlives it, so TearDown has to remove it
    // by its handle; otherwise a later scene load would call into a destroyed test.
    sceneHandle = Engine::SceneManager::sceneLoaded.Add(
        [this](Engine::Scene scene, Engine::LoadSceneMode) { scenes.push_back(scene.name()); });
    initializedHandle = Sessions().OnSessionInitialized.Add([this] { ++initialized; });
    Sessions().AddSessionConnectedHandler(&connected);
  }
  void TearDown() override {
    // Removed before the base tear-down, so that scenes loaded during the clean-up are not
    // recorded.
    Engine::SceneManager::sceneLoaded.Remove(sceneHandle);
    SessionTest::TearDown();
  }
  std::vector<std::string> scenes;
  Engine::EventHandle sceneHandle = 0;
  Engine::EventHandle initializedHandle = 0;
  int initialized = 0;
  ConnectedLog connected;
};

TEST_F(SessionManagerTest, ConnectsFromTheTransitSceneOnceItHasLoaded) {
  Connect("User_1001_Town_", "MiboTown", Mode::Host, false, "User_1001_SessionLobby");
  EXPECT_TRUE(Sessions().PendingConnect().has_value());
  EXPECT_FALSE(Sessions().IsNetworkRunning()) << "nothing starts before the transit scene is there";
  ASSERT_TRUE(Connected("User_1001_Town_"));
  // The transit scene and the target make at least two loads; the assert also guards the index
  // below.
  ASSERT_GE(scenes.size(), 2u);
  EXPECT_EQ(scenes[0], "Through");
  EXPECT_EQ(Active(), "MiboTown");
  EXPECT_FALSE(Sessions().PendingConnect().has_value());
  EXPECT_EQ(Sessions().Mode(), Mode::Host);
  EXPECT_EQ(initialized, 1);
  EXPECT_EQ(connected.calls, 1);
  EXPECT_EQ(Sessions().LastConnectedInfo().connectedSceneIdx, Scene("MiboTown"));
  EXPECT_EQ(Sessions().LastConnectedLobbyName(), "User_1001_SessionLobby");
  EXPECT_EQ(ChatManager::Instance()->SessionName(), "User_1001_SessionLobby") << "chat follows the lobby name";
  EXPECT_EQ(VoiceManager::Instance()->SessionName(), "User_1001_SessionLobby");
  EXPECT_EQ(Sessions().SRunner()->Runner()->GetPlayerUserId(Sessions().SRunner()->Runner()->LocalPlayer()), kMe)
      << "the service knows the user from the token";
}

TEST_F(SessionManagerTest, AnOfficeCampusSceneConnectsAtOnceAndAMarkerFixesTheScene) {
  // The session name and the requested scene disagree on purpose: the marker 2F in PARK_2F leads
  // to NQ_R&D_2F, although NQ_R&D_Outside was asked for.
  Connect("PARK_2F", "NQ_R&D_Outside", Mode::Single);
  EXPECT_FALSE(Sessions().PendingConnect().has_value()) << "campus scenes skip the transit scene";
  ASSERT_TRUE(Connected("PARK_2F"));
  EXPECT_EQ(Active(), "NQ_R&D_2F");
  EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Through"), 0);
  EXPECT_EQ(ChatManager::Instance()->SessionName(), "PARK_2F") << "no lobby: chat takes the session name";

  // Cleared so that front() below is the first scene of the second connect.
  scenes.clear();
  // This name holds both the secret lobby's marker and a floor's, and MiboTown is not a campus
  // scene, so one connect tests the precedence of the markers and the hop.
  Connect("SECRET_PARK_PARK_1F", "MiboTown", Mode::Single);
  ASSERT_TRUE(Connected("SECRET_PARK_PARK_1F"));
  EXPECT_EQ(scenes.front(), "Through") << "the requested index decides the hop";
  EXPECT_EQ(Active(), "NQ_R&D_1F") << "the floor marker wins over the secret lobby's";
}

TEST_F(SessionManagerTest, ASwitchFadesInAndWaitsForTheOldRunnerToGo) {
  Connect("DOWNTOWN");
  ASSERT_TRUE(Connected("DOWNTOWN"));
  // The Ref turns false once its object is destroyed, which lets the test see when the old runner
  // goes.
  Engine::Ref<SessionRunner> old = Sessions().SRunner();
  // A second client sees the session from outside. Waiting until it counts 2 players makes the
  // later drop to 1 proof that this client left.
  Engine::NetworkRunner* watcher = Peer(1002, "DOWNTOWN");
  ASSERT_NE(watcher, nullptr);
  ASSERT_TRUE(TickUntil([&] { return watcher->ActivePlayers().size() == 2; }));

  Connect("HarlinPromotionTown", "HarlinPromotionTown", Mode::MultiSession, true);
  // Ends at whichever comes first, the covered screen or the runner's end, so a runner that goes
  // too early fails the next check instead of timing out.
  ASSERT_TRUE(TickUntil([&] { return LoadingUI::Instance()->IsFaded() || !old; }));
  EXPECT_TRUE(old) << "the old session stays until the screen is covered";
  ASSERT_TRUE(Connected("HarlinPromotionTown"));
  EXPECT_FALSE(old) << "the old runner object is gone";
  EXPECT_EQ(Active(), "HarlinPromotionTown");
  EXPECT_TRUE(TickUntil([&] { return watcher->ActivePlayers().size() == 1; })) << "the old session was left";
  // One for each connect: DOWNTOWN, then HarlinPromotionTown.
  EXPECT_EQ(initialized, 2);
  EXPECT_TRUE(OpenPopups().empty()) << "a switch is no unexpected end";
}

// The token is checked by the backend through the realtime server; a refusal ends as an unexpected end:
// from the transit scene, where no popup can show, straight to the lobby.
TEST_F(SessionManagerTest, ARefusedJoinRaisesNothingAndEndsInTheLobby) {
  for (const RefusedToken& c : RefusedTokens()) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each round; a warning left from the round before would end the wait
    // below too early.
    Engine::LogCapture log;
    UseToken(c.token);
    // Each refusal removes the manager together with its listeners, so every round attaches them
    // again. A double registration in the first round does no harm, because both counts must stay
    // 0.
    Sessions().AddSessionConnectedHandler(&connected);
    Sessions().OnSessionInitialized.Add([this] { ++initialized; });
    Connect("DOWNTOWN");
    ASSERT_TRUE(TickUntil([&] { return log.Contains(Engine::LogType::Warning, "Connect Faulted"); }));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "AuthenticationFailed"));
    EXPECT_EQ(SessionManager::GetInstance(), nullptr) << "the full clean-up removes the manager at once";
    ASSERT_TRUE(TickUntil([&] { return Active() == "MiboLobby"; }));
    EXPECT_EQ(initialized, 0);
    EXPECT_EQ(connected.calls, 0);
    EXPECT_TRUE(Sessions().LastConnectedRoomName().empty()) << "nothing recorded";
    // Searching for an empty string matches at position 0 of every message, so the check that no
    // log entry shows the token makes sense only for a non-empty one.
    if (!c.token.empty()) {
      for (const Engine::LogEntry& e : log.Entries()) EXPECT_EQ(e.message.find(c.token), std::string::npos);
    }
    // The refusal may leave the screen covered; the fade and the frames after it let the next
    // round start uncovered.
    if (LoadingUI::Instance()->IsFaded()) LoadingUI::Instance()->FadeOut({});
    engine.Frames(40);
  }
}

// A refresh replaces the token; the next join presents the new one.
TEST_F(SessionManagerTest, AJoinPresentsTheCurrentToken) {
  // Issued by the test backend for the same user, so the user id read back from the runner must be
  // kMe again.
  UseToken(backend.TEST_IssueToken(kMe));
  Connect("DOWNTOWN");
  ASSERT_TRUE(Connected("DOWNTOWN"));
  EXPECT_EQ(Sessions().SRunner()->Runner()->GetPlayerUserId(Sessions().SRunner()->Runner()->LocalPlayer()), kMe);
}

TEST_F(SessionManagerTest, ShutDownRunsTheActionAndTellsTheShutDown) {
  int shutDowns = 0;
  Sessions().OnSessionShutDown.Add([&] { ++shutDowns; });
  bool ran = false;
  // With no session there is nothing to wait for, so the action has to run inside the call.
  Sessions().ShutDown([&] { ran = true; }, false);
  EXPECT_TRUE(ran) << "no session: at once";
  EXPECT_EQ(shutDowns, 1);

  Connect("DOWNTOWN", "DownTown", Mode::MultiSession, false, "");
  ASSERT_TRUE(Connected("DOWNTOWN"));
  // Still true from the first shutdown; without the reset the wait below would end at once.
  ran = false;
  Sessions().ShutDown([&] { ran = true; }, false);
  EXPECT_TRUE(Sessions().IsShutdown());
  ASSERT_TRUE(TickUntil([&] { return ran; })) << "when the service reports the shutdown";
  EXPECT_EQ(shutDowns, 2);
  EXPECT_EQ(ChatManager::Instance()->SessionName(), "") << "chat leaves the session";
  EXPECT_TRUE(Sessions().SRunner()) << "a plain shutdown keeps the runner object";
  // Extra frames give a late popup time to appear before its absence is checked.
  engine.Frames(10);
  EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(SessionManagerTest, TheSecretLobbyGivesTheAvatarADrawnIdentity) {
  Connect("DOWNTOWN");
  ASSERT_TRUE(Connected("DOWNTOWN"));
  EXPECT_EQ(Sessions().NickName(), "개발자");
  // -1 means that no identity is drawn, so any other value after the switch must come from the
  // switch itself.
  Sessions().TEST_SetSecretMaskIdx(-1);
  Connect("SECRET_PARK", "NQ_R&D_Secret_Lobby", Mode::Single);
  ASSERT_TRUE(Connected("SECRET_PARK"));
  EXPECT_TRUE(Sessions().IsSecretSession());
  EXPECT_NE(Sessions().SecretMaskIdx(), -1) << "a switch into the secret lobby draws an identity";
  const auto& names = StringDefine::RANDOM_NICKNAMES;
  EXPECT_NE(std::find(names.begin(), names.end(), Sessions().NickName()), names.end());

  Connect("PARK_3F", "NQ_R&D_3F", Mode::Single);
  ASSERT_TRUE(Connected("PARK_3F"));
  EXPECT_FALSE(Sessions().IsSecretSession());
  EXPECT_EQ(Sessions().NickName(), "개발자") << "an open profile on a floor shows the own name";
}

TEST_F(SessionManagerTest, ModesAndTheHostsFields) {
  Sessions().SetHostUserSeqNo(77);
  Sessions().UpdateHostNickName("손님");
  EXPECT_EQ(Sessions().HostUserSeqNo(), 77);
  Sessions().SetMode(Mode::Guest);
  // Guest keeps the host's 77 and nickname; Single drops both, and the getters then fall back to
  // the user's own.
  EXPECT_EQ(Sessions().HostUserNickName(), "손님") << "another mode keeps the host";
  EXPECT_FALSE(Sessions().CanAccessData());
  Sessions().SetMode(Mode::Single);
  EXPECT_EQ(Sessions().HostUserSeqNo(), kMe) << "single forgets the host: the user's own";
  EXPECT_EQ(Sessions().HostUserNickName(), "개발자");

  RoadEducationClassInfo lesson;
  lesson.teacherSeqNo = 1002;
  lesson.sessionName = "Class_1002";
  lesson.educationTownSceneName = "RoadEducationTown";
  // Starts the connect by itself, under the lesson's session name, and leaves the user as Guest.
  Sessions().GoToRoadEducationTown(lesson);
  ASSERT_TRUE(Connected(lesson.sessionName));
  ASSERT_EQ(Sessions().Mode(), Mode::Guest);
  ASSERT_TRUE(Sessions().EducationClassInfo().has_value());
  Sessions().SetMode(Mode::Single);
  EXPECT_FALSE(Sessions().EducationClassInfo().has_value()) << "single forgets the class as well";
  // The draw is random, so it is repeated: if 7 were as likely as each other value from 0 to 10,
  // 200 draws would miss it about once in 190 million runs.
  for (int i = 0; i < 200; ++i) {
    Sessions().AssignSecretModeInfo();
    ASSERT_NE(Sessions().SecretMaskIdx(), 7);
    ASSERT_GE(Sessions().SecretMaskIdx(), 0);
    ASSERT_LE(Sessions().SecretMaskIdx(), 10);
  }
}

}  // namespace
}  // namespace Plimora
