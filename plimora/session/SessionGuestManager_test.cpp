#include "plimora/session/SessionGuestManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/editing/Door.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/media/MediaAssetManager.h"
#include "plimora/media/PlimoraSceneManager.h"
#include "plimora/session/SessionObjectsTesting.h"
#include "plimora/world/InteractionModule.h"
#include "plimora/world/MiboTown.h"

namespace Plimora {
namespace {

constexpr std::int32_t kHost = 7001;
constexpr std::int32_t kOther = 7002;

int Lines(const Engine::LogCapture& log, const std::string& text) {
  int n = 0;
  for (const Engine::LogEntry& e : log.Entries()) n += e.message.find(text) != std::string::npos ? 1 : 0;
  return n;
}

// The app's client opened the session and holds the guest manager; another user hosts the space
// (kHost), and a third client (kOther) is a guest like the app's user.
class SessionGuestManagerTest : public Testing::SessionObjectsTest {
 protected:
  void SetUp() override {
    SessionObjectsTest::SetUp();
    player = SignInWith(AvatarSave{});
    app = JoinApp();
    own = OnlyOn<SessionGuestManager>(app);  // the master's, spawned by the session callback
    ASSERT_NE(own, nullptr);
    host = JoinPeer(kHost);
    other = JoinPeer(kOther);
    onHost = CopyOn(host, own);
    onOther = CopyOn(other, own);
    ASSERT_TRUE(onHost && onOther);
    SessionManager::Instance()->SetHostUserSeqNo(kHost);
    SessionManager::Instance()->UpdateHostNickName("호스트");
  }
  bool Shutdown() { return SessionManager::Instance()->IsShutdown(); }
  // A town without a file and with its zones shut: the town's own load, which may land at any tick,
  // then leaves the gates as the session's calls set them.
  void ScriptTownWithoutFile() {
    backend.Script("Space/GetTown", Network::Reply::Envelope(200, "success",
                                                            {{"userTownFilePath", ""},
                                                             {"userTownArea1OpenYn", "N"},
                                                             {"userTownArea2OpenYn", "N"},
                                                             {"userTownArea3OpenYn", "N"},
                                                             {"userTownArea4OpenYn", "N"}}));
  }

  Player* player = nullptr;
  Engine::NetworkRunner* app = nullptr;
  Engine::NetworkRunner* host = nullptr;
  Engine::NetworkRunner* other = nullptr;
  SessionGuestManager* own = nullptr;
  SessionGuestManager* onHost = nullptr;
  SessionGuestManager* onOther = nullptr;
};

TEST_F(SessionGuestManagerTest, TheSpawnedObjectIsTheSessionsOneAndASessionRuns) {
  EXPECT_EQ(SessionManager::Instance()->GuestManager(), own);
  EXPECT_FALSE(Shutdown());
}

TEST_F(SessionGuestManagerTest, OnlyTheHostsClientRemovesAGuestAndOnlyThatGuest) {
  const std::string me = std::to_string(OwnUser());
  onOther->KickOutRpc(me);                        // not the host
  onHost->KickOutRpc(std::to_string(kOther));     // someone else
  own->KickOutRpc(me);                            // the guest itself
  TickFor(std::chrono::milliseconds(150));
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_FALSE(Shutdown());

  onHost->KickOutRpc(me);
  ASSERT_TRUE(TickUntil([] { return !OpenPopups().empty(); }));
  EXPECT_EQ(ContentOf(OpenPopups().back()), "호스트님의 타운에서 추방당하였습니다.");
  EXPECT_TRUE(Shutdown());
  EXPECT_FALSE(player->playerController->enabled());
  EXPECT_EQ(OpenPopups().size(), 1u);

  // Confirming ends the visit in the lobby.
  OpenPopups().back()->confirmButton->onClick.Invoke();
  EXPECT_TRUE(TickUntil([] { return Engine::SceneManager::GetActiveScene().name() == "MiboLobby"; }));
  EXPECT_EQ(SessionManager::GetInstance(), nullptr);
}

// Host, the app's user and another guest: the named guest's client leaves, the other one stays.
TEST_F(SessionGuestManagerTest, AKickOutTakesOutOnlyTheNamedGuest) {
  auto users = [](const Engine::NetworkRunner* runner) {
    std::vector<std::int32_t> ids;
    for (Engine::PlayerRef player : runner->ActivePlayers()) ids.push_back(runner->GetPlayerUserId(player).value_or(-1));
    std::sort(ids.begin(), ids.end());
    return ids;
  };
  ASSERT_TRUE(TickUntil([&] { return users(host).size() == 3; }));

  // One client's calls arrive in the order sent: once the host's next call has reached the app, its
  // removal of the other guest has been handled there too.
  onHost->KickOutRpc(std::to_string(kOther));
  onHost->OnUpdateGuestMediaRoomTextBoxRpc("다음 안내");
  ASSERT_TRUE(TickUntil([] { return PlimoraSceneManager::MediaRoomTextBoxContent() == "다음 안내"; }));
  EXPECT_FALSE(Shutdown());
  EXPECT_TRUE(OpenPopups().empty());

  onHost->KickOutRpc(std::to_string(OwnUser()));
  ASSERT_TRUE(TickUntil([] { return !OpenPopups().empty(); }));
  EXPECT_TRUE(Shutdown());
  // The host's session goes on with the other guest.
  EXPECT_TRUE(TickUntil([&] { return users(host) == std::vector<std::int32_t>{kHost, kOther}; }));
  EXPECT_TRUE(other->IsRunning());
}

TEST_F(SessionGuestManagerTest, InAnEducationTownTheRemovalSaysTheClassIsClosed) {
  Engine::GameObject::Create("RoadEducationTown")->AddComponent<RoadEducationTown>();
  onHost->KickOutRpc(std::to_string(OwnUser()));
  ASSERT_TRUE(TickUntil([] { return !OpenPopups().empty(); }));
  EXPECT_EQ(ContentOf(OpenPopups().back()), "호스트님의\n수업에 참여할 수 없습니다.");
}

TEST_F(SessionGuestManagerTest, NoOtherClientCanClaimToBeThisAccountSignedInElsewhere) {
  onOther->OnJoinedUserRpc(std::to_string(OwnUser()));  // announces someone else's number
  TickFor(std::chrono::milliseconds(150));
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_FALSE(Shutdown());
}

TEST_F(SessionGuestManagerTest, ADoorIsReplayedOnTheOthersAndSkippedByItsRealSender) {
  Engine::GameObject* doorObject = Engine::GameObject::Create("Door");
  doorObject->transform()->SetPosition({0, 1, 5});
  doorObject->AddComponent<Engine::BoxCollider>()->SetSize({2, 2, 0.2f});
  Door* door = doorObject->AddComponent<Door>();
  engine.Frames(2);
  const Engine::Vector3 origin{0, 1, 0}, forward{0, 0, 1};
  onHost->InteractDoorRpc(std::to_string(OwnUser()), origin, forward);  // someone else's number
  ASSERT_TRUE(TickUntil([&] { return door->IsOpen(); }));
  own->InteractDoorRpc(std::to_string(OwnUser()), origin, forward);
  TickFor(std::chrono::milliseconds(150));
  EXPECT_TRUE(door->IsOpen()) << "the app sent this one and worked the door itself";

  // The app's own tap goes out through the session's object and comes back to nobody here.
  player->interactionModule->InteractDoor(Engine::Ray(origin, forward), true);
  EXPECT_FALSE(door->IsOpen());
  TickFor(std::chrono::milliseconds(150));
  EXPECT_FALSE(door->IsOpen());
}

TEST_F(SessionGuestManagerTest, MediaControlsReachEveryClientAndTheTextBoxOnlyFromTheHost) {
  auto Refreshes = [&] { return backend.Requests("Asset/GetMyMediaAssetList").size(); };
  std::vector<std::string> heard;
  MediaAssetManager* media = MediaAssetManager::Instance();
  media->videoPlayToggleEvent.Add(
      [&](int a, bool play, int v) { heard.push_back("video " + std::to_string(a + v) + (play ? "+" : "-")); });
  media->pdfPageUpdateEvent.Add(
      [&](int a, int page, int v) { heard.push_back("pdf " + std::to_string(a + page + v)); });
  onOther->VideoTogglePlayRpc(10, true, 1);
  onOther->PDFPageUpdateRpc(20, 3, 1);
  ASSERT_TRUE(TickUntil([&] { return heard.size() == 6; })) << "three clients, two calls";
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "video 11+"), 3);

  Engine::LogCapture log;
  onOther->OnUpdateGuestMediaRoomTextBoxRpc("손님");
  onOther->UpdateScreenRpc(5, 2102, false);
  onHost->OnUpdateGuestMediaRoomTextBoxRpc(std::string(SessionGuestManager::kMaxContentBytes + 1, 'x'));
  TickFor(std::chrono::milliseconds(150));
  EXPECT_EQ(PlimoraSceneManager::MediaRoomTextBoxContent(), "");
  EXPECT_EQ(Refreshes(), 0u);
  EXPECT_EQ(Lines(log, "OnUpdateGuestMediaRoomTextBoxRpc dropped"), 3);

  onHost->OnUpdateGuestMediaRoomTextBoxRpc(" ");
  onHost->UpdateScreenRpc(5, 2102, false);
  // Each client refreshes the visited user's list once.
  ASSERT_TRUE(TickUntil([&] { return Refreshes() == 3; }));
  EXPECT_EQ(PlimoraSceneManager::MediaRoomTextBoxContent(), " ");
}

TEST_F(SessionGuestManagerTest, AGateUnlocksByItsIndexAndAnIndexOffTheListUnlocksNothing) {
  ScriptTownWithoutFile();
  Engine::GameObject* townObject = Engine::GameObject::Create("MiboTown");
  auto* gates = townObject->AddComponent<MiboTownBarrierGateManager>();
  for (int i = 0; i < 2; ++i)
    gates->MiboTownBarrierGates.emplace_back(Engine::GameObject::Create("Gate")->AddComponent<MiboTownBarrierGate>());
  townObject->AddComponent<MiboTown>()->barrierGateManager = gates;
  Engine::LogCapture log;
  onOther->OnMiboTownBarrierGateUnlockRpc(0);  // not the town's owner
  for (int index : {-1, 2, 1}) onHost->OnMiboTownBarrierGateUnlockRpc(index);
  // The two senders' calls may arrive in either order: wait for both.
  const std::string refused = "from user " + std::to_string(kOther) + " refused";
  ASSERT_TRUE(TickUntil([&] {
    return gates->MiboTownBarrierGates[1]->IsUnlocked() && log.Contains(Engine::LogType::Warning, refused);
  }));
  EXPECT_FALSE(gates->MiboTownBarrierGates[0]->IsUnlocked());
}

TEST_F(SessionGuestManagerTest, AZoneBoughtInASessionOpensThroughTheCallOnlyForTheTownsOwner) {
  Engine::GameObject* townObject = Engine::GameObject::Create("MiboTown");
  auto* gates = townObject->AddComponent<MiboTownBarrierGateManager>();
  for (int i = 0; i < 2; ++i) {
    Engine::GameObject* gate = Engine::GameObject::Create("Gate", townObject->transform());
    gate->AddComponent<Engine::BoxCollider>();
    gates->MiboTownBarrierGates.emplace_back(gate->AddComponent<MiboTownBarrierGate>());
  }
  townObject->AddComponent<MiboTown>()->barrierGateManager = gates;
  gates->InitAllElements();
  backend.Script("Space/SetTownArea", Network::Reply::Envelope(200, "ok"));
  ScriptTownWithoutFile();
  const struct Case {
    int gate;
    std::int32_t host;  // -1: the app's own town
    bool opens;
  } cases[] = {{0, kHost, false}, {1, -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gate);
    SessionManager::Instance()->SetHostUserSeqNo(c.host);
    Engine::LogCapture log;
    MiboTownBarrierGate* gate = gates->MiboTownBarrierGates[c.gate].get();
    gate->TryUnlockZone();
    ASSERT_TRUE(TickUntil([] { return !MiboTownBarrierGate::IsPurchasing(); }));
    TickFor(std::chrono::milliseconds(100));
    EXPECT_EQ(!gate->GetComponent<Engine::BoxCollider>()->enabled(), c.opens);
    EXPECT_EQ(log.Contains(Engine::LogType::Warning, "refused"), !c.opens) << "the own call is checked too";
  }
}

TEST_F(SessionGuestManagerTest, AnyClientMayCallTheClassButOnlyTheHostsCallIsObeyed) {
  Engine::GameObject::Create("RoadEducationTown")->AddComponent<RoadEducationTown>();
  Engine::LogCapture log;
  onOther->MoveToTeacherRpc();
  TickFor(std::chrono::milliseconds(150));
  EXPECT_EQ(Lines(log, "[RoadEducationTown] MoveToTeacher"), 0);
  onHost->MoveToTeacherRpc();  // the teacher joined after the master client and holds no authority
  ASSERT_TRUE(TickUntil([&] { return Lines(log, "[RoadEducationTown] MoveToTeacher") == 2; }));
  TickFor(std::chrono::milliseconds(150));
  EXPECT_EQ(Lines(log, "[RoadEducationTown] MoveToTeacher"), 2) << "everyone but the teacher";
}

// A service that lets one user on two connections of a session: the account signed in on a second
// phone enters the session the app is in.
class SessionGuestManagerSameAccountTest : public Testing::SessionObjectsTest {
 protected:
  void SetUp() override {
    SessionObjectsTest::SetUp();
    Engine::RealtimeServerSettings settings = Engine::Realtime::TestServerSettings();
    settings.allowSameUserTwice = true;
    twice.emplace(settings);
    ASSERT_TRUE(twice->Start());
    Engine::NetworkRunner::SetDefaultEndpoint({"127.0.0.1", twice->Port()});
  }
  std::optional<Engine::RealtimeServer> twice;
};

TEST_F(SessionGuestManagerSameAccountTest, TheAccountEnteringOnAnotherPhoneLogsThisOneOutAndKeepsTheNewOne) {
  SignInWith(AvatarSave{});
  JoinApp();
  Engine::NetworkRunner* guest = JoinPeer(7002);
  ASSERT_NE(OnlyOn<SessionGuestManager>(guest), nullptr);
  TickFor(std::chrono::milliseconds(150));
  ASSERT_TRUE(OpenPopups().empty()) << "another user's arrival is no concern";

  Engine::NetworkRunner* second = JoinPeer(OwnUser());  // its copy of the object announces the account
  ASSERT_TRUE(TickUntil([] { return !OpenPopups().empty(); }));
  EXPECT_EQ(ContentOf(OpenPopups().back()), "다른 기기에서 계정이 로그인되었습니다.");
  EXPECT_EQ(SessionManager::GetInstance(), nullptr) << "the session is shut down and removed";
  TickFor(std::chrono::milliseconds(150));
  EXPECT_TRUE(second->IsRunning()) << "the newer sign-in stays";
  EXPECT_TRUE(guest->IsRunning());
  EXPECT_EQ(OpenPopups().size(), 1u);

  OpenPopups().back()->confirmButton->onClick.Invoke();
  EXPECT_TRUE(TickUntil([&] { return !Client().IsSignIn(); })) << "the confirmation logs out";
  SettleRequests();
}

}  // namespace
}  // namespace Plimora
