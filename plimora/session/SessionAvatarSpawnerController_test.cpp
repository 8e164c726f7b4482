#include "plimora/session/SessionAvatarSpawnerController.h"

#include <gtest/gtest.h>

#include "plimora/avatar/AvatarInfo.h"
#include "plimora/session/SessionAvatarController.h"
#include "plimora/session/SessionObjectsTesting.h"

namespace Plimora {
namespace {

constexpr std::int32_t kPeer = 7001;

AvatarSave Body(std::int32_t avatarId) {
  return AvatarSave{.avatarId = avatarId, .hair = 1, .top = 1, .bottom = 1, .shoes = 1, .accessory = 0,
                    .accessories = {}};
}

// The app's client and another phone, each with its spawner, as a session's clients have them.
class SessionAvatarSpawnerControllerTest : public Testing::SessionObjectsTest {
 protected:
  void Begin(std::int32_t avatarId) {
    player = SignInWith(Body(avatarId));
    app = JoinApp();
    peer = JoinPeer(kPeer);
    own = OwnSpawner();
    theirs = Spawn<SessionAvatarSpawnerController>(peer, SessionNetworkPrefabs::kSpawner);
    ASSERT_TRUE(own && theirs);
  }
  static SessionRunner* Lists(Engine::NetworkRunner* runner) { return runner->GetComponent<SessionRunner>(); }
  // The networked avatars of a user that the runner holds.
  static int AvatarsOf(Engine::NetworkRunner* runner, std::int32_t user) {
    int count = 0;
    for (Engine::NetworkObject* object : runner->Objects())
      if (auto* avatar = object->GetComponent<SessionAvatarController>())
        count += avatar->UserSeqNoValue() == user ? 1 : 0;
    return count;
  }

  Player* player = nullptr;
  Engine::NetworkRunner* app = nullptr;
  Engine::NetworkRunner* peer = nullptr;
  SessionAvatarSpawnerController* own = nullptr;
  SessionAvatarSpawnerController* theirs = nullptr;
};

TEST_F(SessionAvatarSpawnerControllerTest, EveryClientListsEveryUserWithThePublishedNickname) {
  Begin(0);
  EXPECT_EQ(own->UserSeqNo.Get(), OwnUser());
  EXPECT_TRUE(own->IsLocal());
  for (Engine::NetworkRunner* runner : {app, peer}) {
    SCOPED_TRACE(runner == app ? "app" : "peer");
    ASSERT_TRUE(TickUntil([&] { return Lists(runner)->ConnectUserCnt() == 2; }));
    EXPECT_EQ(Lists(runner)->GetUserNickName(std::to_string(OwnUser())), "개발자");
    EXPECT_EQ(Lists(runner)->AvatarSpawners().size(), 2u);
  }
  // A nickname change is published and every list fetches the user again.
  Client().OnSuccessSetNickName("새이름");
  EXPECT_TRUE(PacedUntil([&] { return Lists(peer)->GetUserNickName(std::to_string(OwnUser())) == "새이름"; }));
  EXPECT_EQ(Lists(app)->GetUserNickName(std::to_string(OwnUser())), "새이름");

  // The peer leaves: its spawner goes, and its user with it.
  peer->Shutdown();
  // Same-process phones share the rename event, so the peer's entry may be refetched meanwhile.
  ASSERT_TRUE(
      TickUntil([&] { return Lists(app)->AvatarSpawners().size() == 1 && Lists(app)->ConnectUserCnt() == 1; }));
  EXPECT_EQ(Lists(app)->GetUserNickName(std::to_string(kPeer)), "");
  EXPECT_EQ(Lists(app)->AvatarSpawners().size(), 1u);
}

TEST_F(SessionAvatarSpawnerControllerTest, ANumberOtherThanTheVerifiedOneCountsAsNone) {
  Begin(0);
  ASSERT_TRUE(TickUntil([&] { return Lists(peer)->ConnectUserCnt() == 2; }));
  theirs->UserSeqNo.Set(OwnUser());  // the peer claims the app's user
  SessionAvatarSpawnerController* seen = CopyOn(app, theirs);
  ASSERT_TRUE(TickUntil([&] { return seen->UserSeqNo.Get() == OwnUser(); }));
  Engine::NetworkRunner* late = JoinPeer(7002);
  SessionAvatarSpawnerController* claimed = CopyOn(late, theirs);
  ASSERT_NE(claimed, nullptr);
  ASSERT_TRUE(TickUntil([&] { return claimed->UserSeqNo.Get() == OwnUser(); }));
  EXPECT_EQ(claimed->VerifiedUserSeqNo(), std::nullopt);
  EXPECT_EQ(claimed->LocalUserSeqNo(), -1);
  // Nor may its owner refresh the app user's entry on the others.
  theirs->UpdateUserInfoRpc(OwnUser());
  TickFor(std::chrono::milliseconds(150));
  EXPECT_EQ(Lists(app)->GetUserNickName(std::to_string(OwnUser())), "개발자");
}

TEST_F(SessionAvatarSpawnerControllerTest, BodyZeroGetsOneAvatarAtOnceAndANewBodyReplacesItEverywhere) {
  Begin(0);
  ASSERT_TRUE(TickUntil([&] { return AvatarsOf(peer, OwnUser()) == 1; }));
  TickFor(std::chrono::milliseconds(150));
  EXPECT_EQ(AvatarsOf(app, OwnUser()), 1) << "none more while the body stays 0";
  EXPECT_EQ(player->CurrentAvatar(), own->SpawnedAvatar());

  // By id: the new body may take the old one's memory.
  auto idOf = [](const Avatar* body) { return body->GetComponent<Engine::NetworkObject>()->Id().Raw; };
  const std::uint32_t first = idOf(own->SpawnedAvatar());
  player->ApplyChanges(AvatarInfo(Body(1)));
  ASSERT_TRUE(TickUntil([&] { return own->AvatarIndex.Get() == 1 && idOf(own->SpawnedAvatar()) != first; }));
  for (Engine::NetworkRunner* runner : {app, peer}) {
    SCOPED_TRACE(runner == app ? "app" : "peer");
    EXPECT_TRUE(TickUntil([&] { return AvatarsOf(runner, OwnUser()) == 1; }));
  }
  EXPECT_EQ(player->CurrentAvatar(), own->SpawnedAvatar());
}

}  // namespace
}  // namespace Plimora
