#include "plimora/session/SessionAvatarController.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "plimora/avatar/AvatarInfo.h"
#include "plimora/session/SessionObjectsTesting.h"

namespace Plimora {
namespace {

std::vector<std::string> Items(const Engine::Transform* root) {
  std::vector<std::string> names;
  for (const Engine::Transform* child : root->children()) names.push_back(child->gameObject()->name());
  return names;
}

AvatarSave Outfit(std::int32_t top, std::map<std::string, std::int32_t> accessories) {
  return AvatarSave{.avatarId = 0, .hair = 1, .top = top, .bottom = 1, .shoes = 4, .accessory = 0,
                    .accessories = std::move(accessories)};
}

Engine::Animator* BodyAnimator(SessionAvatarController* avatar) {
  return avatar->transform()->GetChild(0)->GetComponent<Engine::Animator>();
}

bool Plays(SessionAvatarController* avatar, const char* state) {
  return BodyAnimator(avatar)->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// The user's own avatar on the app's client, and another phone that sees it.
class SessionAvatarControllerTest : public Testing::SessionObjectsTest {
 protected:
  void Begin(const AvatarSave& outfit) {
    player = SignInWith(outfit);
    app = JoinApp();
    peer = JoinPeer(7001);
    owner = OnlyOn<SessionAvatarController>(app);  // spawned by the app's own spawner
    ASSERT_NE(owner, nullptr);
    remote = CopyOn(peer, owner);
    ASSERT_NE(remote, nullptr);
  }

  Player* player = nullptr;
  Engine::NetworkRunner* app = nullptr;
  Engine::NetworkRunner* peer = nullptr;
  SessionAvatarController* owner = nullptr;
  SessionAvatarController* remote = nullptr;
};

TEST_F(SessionAvatarControllerTest, TheOwnerSharesTheOutfitAndEveryProxyWearsItALateJoinerToo) {
  Begin(Outfit(2, {{"2601", 3}, {"2602", 2}}));
  EXPECT_EQ(player->CurrentAvatar(), owner->Avatar()) << "the player adopts its networked body";
  EXPECT_EQ(owner->UserSeqNo.Get().Value(), std::to_string(OwnUser()));
  const std::vector<std::string> top2{"Top2(Clone)"};
  ASSERT_TRUE(TickUntil([&] { return Items(remote->Avatar()->_topRoot.get()) == top2; }));
  EXPECT_EQ(Items(remote->Avatar()->_capRoot.get()), std::vector<std::string>{"2601_3(Clone)"});
  EXPECT_EQ(Items(remote->Avatar()->_glassesRoot.get()), std::vector<std::string>{"2602_2(Clone)"});
  EXPECT_EQ(remote->UserSeqNoValue(), OwnUser());

  // Taking the cap off empties the slot on the others, and a new accessory appears there.
  player->ApplyChanges(AvatarInfo(Outfit(2, {{"2602", 2}, {"2605", 1}})));
  ASSERT_TRUE(TickUntil([&] { return Items(remote->Avatar()->_capRoot.get()).empty(); }));
  ASSERT_TRUE(TickUntil([&] { return !Items(remote->Avatar()->_mufflerRoot.get()).empty(); }));
  EXPECT_EQ(Items(remote->Avatar()->_glassesRoot.get()), std::vector<std::string>{"2602_2(Clone)"});

  Engine::NetworkRunner* late = JoinPeer(7002);
  SessionAvatarController* lateCopy = CopyOn(late, owner);
  ASSERT_NE(lateCopy, nullptr);
  EXPECT_EQ(Items(lateCopy->Avatar()->_topRoot.get()), std::vector<std::string>{"Top2(Clone)"});
  EXPECT_TRUE(Items(lateCopy->Avatar()->_capRoot.get()).empty());
  EXPECT_EQ(Items(lateCopy->Avatar()->_mufflerRoot.get()), std::vector<std::string>{"2605_1(Clone)"});
}

TEST_F(SessionAvatarControllerTest, TheSameEmoteOrTubeTwiceReachesTheProxyTwice) {
  Begin(Outfit(1, {}));
  const int hello = Engine::Animator::StringToHash("Hello");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    BodyAnimator(remote)->Play("Idle");
    remote->Avatar()->DeactivateAllTubes();
    engine.Frames(2);
    ASSERT_FALSE(Plays(remote, "Hello"));
    owner->FetchEmotionHash(hello);
    owner->FetchTubeIndex(2);
    EXPECT_TRUE(PacedUntil([&] { return Plays(remote, "Hello"); }));
    EXPECT_TRUE(PacedUntil([&] { return remote->Avatar()->_tubeGroupRoot->GetChild(1)->gameObject()->activeSelf(); }));
    EXPECT_FALSE(Plays(owner, "Hello")) << "the owner's own copy is not replayed";
  }
}

TEST_F(SessionAvatarControllerTest, AJumpCallPlaysTheJumpOfTheProxysOwnState) {
  Begin(Outfit(1, {}));
  struct Case {
    bool board, swim;
    const char* plays;
  } cases[] = {{true, false, "Board_Jump"}, {true, true, "Jump"}, {false, false, "Jump"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plays);
    Engine::Animator* animator = BodyAnimator(remote);
    animator->Play("Idle");
    animator->SetBool("Board", c.board);
    animator->SetBool("Swim", c.swim);
    engine.Frames(2);
    owner->OnJumpRpc();
    EXPECT_TRUE(TickUntil([&] { return Plays(remote, c.plays); }));
    EXPECT_EQ(remote->Avatar()->SkateBoard()->activeSelf(), c.board && !c.swim);
    remote->Avatar()->SkateBoard()->SetActive(false);
  }
  EXPECT_FALSE(Plays(owner, "Board_Jump"));
}

TEST_F(SessionAvatarControllerTest, ANicknameIsSharedCutTo16AndAChangeReachesTheOthers) {
  Begin(Outfit(1, {}));
  Client().OnSuccessSetNickName("가나다라마바사아자차카타파하ABCDEF");
  EXPECT_TRUE(TickUntil([&] { return remote->Nickname.Get().Value() == "가나다라마바사아자차카타파하AB"; }));
  Client().OnSuccessSetNickName("Bori");
  EXPECT_TRUE(TickUntil([&] { return remote->Nickname.Get().Value() == "Bori"; }));
}

TEST_F(SessionAvatarControllerTest, TheVisitedHostsAvatarIsFoundByItsUserNumber) {
  Begin(Outfit(1, {}));
  SessionManager::Instance()->SetHostUserSeqNo(OwnUser());
  SessionAvatarController* host = SessionAvatarController::GetHostController();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->UserSeqNoValue(), OwnUser());
  SessionManager::Instance()->SetHostUserSeqNo(4242);
  EXPECT_EQ(SessionAvatarController::GetHostController(), nullptr);
}

TEST_F(SessionAvatarControllerTest, WhenTheSessionEndsTheUserGetsAPlainAvatarBack) {
  Begin(Outfit(2, {}));
  const std::vector<std::string> top2{"Top2(Clone)"};
  ASSERT_TRUE(TickUntil([&] { return Items(owner->Avatar()->_topRoot.get()) == top2; }));
  app->Shutdown(false);
  // A body without a networked part: the plain one (it may take the networked body's memory).
  ASSERT_TRUE(TickUntil([&] { return player->CurrentAvatar() && !player->CurrentAvatar()->SessionController(); }));
  Avatar* plain = player->CurrentAvatar();
  EXPECT_EQ(Items(plain->_topRoot.get()), std::vector<std::string>{"Top2(Clone)"});
}

}  // namespace
}  // namespace Plimora
