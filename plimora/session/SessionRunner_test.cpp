#include "plimora/session/SessionRunner.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "engine/realtime/NetworkRunner.h"
#include "plimora/session/SessionAvatarSpawnerController.h"
#include "plimora/session/SessionCallback.h"
#include "plimora/session/SessionTesting.h"

namespace Plimora {
namespace {

struct PresenceLog : ISessionUserJoinHandler, ISessionUserLeftHandler {
  void OnUserJoin(const std::string& user) override { events.push_back("+" + user); }
  void OnUserLeft(const std::string& user) override { events.push_back("-" + user); }
  std::vector<std::string> events;
};

// The app's client in a town with a guest's client, whose spawner this client receives. Both
// spawners list their users themselves; the tests start once both are listed.
class SessionRunnerTest : public Testing::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    SessionRunner::AddUserJoinHandler(&log);
    SessionRunner::AddUserLeftHandler(&log);
    Connect("DOWNTOWN");
    ASSERT_TRUE(Connected("DOWNTOWN"));
    runner = Sessions().SRunner();
    guest = Peer(1002, "DOWNTOWN");
    ASSERT_NE(guest, nullptr);
    const Engine::GameObject* prefab = Engine::NetworkPrefabTable::Find(SessionNetworkPrefabs::kSpawner);
    Engine::NetworkObject* spawned = guest->Spawn(prefab, std::nullopt, std::nullopt, guest->LocalPlayer());
    ASSERT_NE(spawned, nullptr);
    ASSERT_TRUE(TickUntil([&] { return runner->Runner()->FindObject(spawned->Id()) != nullptr; }));
    // The sign-in's own organisation record republishes the local user's name on every spawner this
    // process owns, the guest's among them: it lands first.
    SettleRequests();
    // The guest's phone publishes its own user's name.
    spawned->GetComponent<SessionAvatarSpawnerController>()->Nickname.Set("user1002");
    guestSpawner = runner->Runner()->FindObject(spawned->Id())->GetComponent<SessionAvatarSpawnerController>();
    ASSERT_TRUE(TickUntil([&] {
      return guestSpawner->PublishedNickname() == "user1002" && runner->IsExistUserInfo(kOwn) &&
             runner->IsExistUserInfo("1002");
    }));
    SettleRequests();
    log.events.clear();
  }
  void TearDown() override {
    SessionRunner::RemoveUserJoinHandler(&log);
    SessionRunner::RemoveUserLeftHandler(&log);
    SessionTest::TearDown();
  }
  // Asks the backend and waits for its answer to have been taken or dropped.
  void Ask(std::int32_t user) {
    const std::size_t before = backend.Requests("Account/GetUserInformation").size();
    runner->GetConnectUserinfo(user);
    ASSERT_TRUE(TickUntil([&] { return backend.Requests("Account/GetUserInformation").size() > before; }));
    SettleRequests();
  }

  static inline const std::string kOwn = std::to_string(kMe);

  PresenceLog log;
  Engine::Ref<SessionRunner> runner;
  Engine::NetworkRunner* guest = nullptr;
  SessionAvatarSpawnerController* guestSpawner = nullptr;
};

TEST_F(SessionRunnerTest, AUserCountsOnceWhileTheirSpawnerIsThereAndOnlyOnce) {
  runner->RemoveAvatarSpawner(guestSpawner);
  runner->RemoveUserInfo(1002);
  log.events.clear();
  Ask(1002);
  EXPECT_EQ(runner->ConnectUserCnt(), 1) << "the guest's spawner is not registered: only the own user";
  EXPECT_TRUE(log.events.empty());

  runner->AddAvatarSpawner(guestSpawner);
  runner->AddAvatarSpawner(guestSpawner);
  EXPECT_EQ(runner->AvatarSpawners().size(), 2u);
  Sessions().SetHostUserSeqNo(1002);
  Ask(1002);
  Ask(1002);
  EXPECT_EQ(runner->ConnectUserCnt(), 2) << "a second answer replaces the first";
  EXPECT_EQ(Sessions().UserCnt(), 2);
  EXPECT_EQ(log.events, (std::vector<std::string>{"+1002", "+1002"}));
  EXPECT_EQ(runner->GetUserNickName("1002"), "user1002");
  EXPECT_EQ(Sessions().HostUserNickName(), "user1002") << "the host's nickname follows";
  EXPECT_TRUE(runner->IsExistUserInfo("1002"));

  // The guest's spawner is 1002's as the service verified it: nobody else is present through it.
  Ask(1003);
  EXPECT_FALSE(runner->IsExistUserInfo("1003"));
}

TEST_F(SessionRunnerTest, RemovingTellsTheLeftHandlersEvenForAnAbsentUser) {
  runner->RemoveUserInfo(1002);
  runner->RemoveUserInfo(4242);
  EXPECT_EQ(runner->ConnectUserCnt(), 1);
  EXPECT_FALSE(runner->IsExistUserInfo("1002"));
  EXPECT_TRUE(runner->IsExistUserInfo(kOwn));
  EXPECT_EQ(log.events, (std::vector<std::string>{"-1002", "-4242"}));
  runner->RemoveAvatarSpawner(guestSpawner);
  ASSERT_EQ(runner->AvatarSpawners().size(), 1u);
  EXPECT_EQ(runner->AvatarSpawners().front().get(), Sessions().SRunner()->Callback()->Spawner());
}

TEST_F(SessionRunnerTest, AnAnswerAfterTheSessionEndedAddsNobody) {
  runner->GetConnectUserinfo(1002);
  Sessions().ShutDown({}, false);
  SettleRequests();
  EXPECT_EQ(runner->ConnectUserCnt(), 0);
  // The spawners' ends tell the left handlers; nobody joins.
  EXPECT_TRUE(std::none_of(log.events.begin(), log.events.end(), [](const std::string& e) { return e[0] == '+'; }));
}

}  // namespace
}  // namespace Plimora
