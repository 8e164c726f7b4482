/*
 * Runs one user's avatar on several network runners in one process and checks that what the
 * owner's body does shows on the copies the other runners hold. Begin signs the user in, joins the
 * app and a peer, and fills the fixture's pointers, so it comes before any use of them. From there
 * a test acts on the owner or the player, lets the runners advance with TickUntil or PacedUntil
 * until the change arrives, and compares the copy's object tree, animator state or networked
 * values. Several tests add a late joiner, which has to show the current state without having seen
 * the changes that led to it.
 */
#include "plimora/session/SessionAvatarController.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/Blueprints.h"
#include "engine/physics/LayerMask.h"
#include "plimora/avatar/AvatarCostumeSet.h"
#include "plimora/avatar/AvatarInfo.h"
#include "plimora/avatar/AvatarNameTag.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/MiboCar.h"
#include "plimora/avatar/MiboGarage.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/Utility.h"
#include "plimora/session/SessionObjectsTesting.h"

namespace Plimora {
namespace {

// Lists direct children in order. Comparing the whole vector also catches a piece left over from
// an earlier outfit, which a search for one name would miss.
std::vector<std::string> Items(const Engine::Transform* root) {
  std::vector<std::string> names;
  for (const Engine::Transform* child : root->children()) names.push_back(child->gameObject()->name());
  return names;
}

// Varies just the top and the accessories, so a difference between two outfits in a test comes
// from those. An entry {"2601", 3} is expected on the body as the object "2601_3(Clone)".
AvatarSave Outfit(std::int32_t top, std::map<std::string, std::int32_t> accessories) {
  return AvatarSave{.avatarId = 0, .hair = 1, .top = top, .bottom = 1, .shoes = 4, .accessory = 0,
                    .accessories = std::move(accessories)};
}

// Relies on the body being the first child of the controller's object, with the animator directly
// on it.
Engine::Animator* BodyAnimator(SessionAvatarController* avatar) {
  return avatar->transform()->GetChild(0)->GetComponent<Engine::Animator>();
}

bool Plays(SessionAvatarController* avatar, const char* state) {
  return BodyAnimator(avatar)->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// The user's own avatar on the app's client, and another phone that sees it.
class SessionAvatarControllerTest : public Testing::SessionObjectsTest {
 protected:
  // Signs in before joining so that the spawner finds a player with this outfit. The function
  // returns void because ASSERT_NE leaves it with a plain return.
  void Begin(const AvatarSave& outfit, const std::string& session = "Town", std::int32_t scene = -1) {
    player = SignInWith(outfit);
    app = JoinApp(session, scene);
    peer = JoinPeer(7001, session);
    owner = OnlyOn<SessionAvatarController>(app);  // spawned by the app's own spawner
    ASSERT_NE(owner, nullptr);
    remote = CopyOn(peer, owner);
    ASSERT_NE(remote, nullptr);
  }

  // owner and remote are the same networked avatar held by two runners: writes go through owner,
  // and remote shows what reached the peer.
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
  // Cap and glasses are checked without a further wait, so they have to be on by the time the top
  // is.
  EXPECT_EQ(Items(remote->Avatar()->_capRoot.get()), std::vector<std::string>{"2601_3(Clone)"});
  EXPECT_EQ(Items(remote->Avatar()->_glassesRoot.get()), std::vector<std::string>{"2602_2(Clone)"});
  EXPECT_EQ(remote->UserSeqNoValue(), OwnUser());

  // An accessory put on alone appears on the others, though nothing they wore changed.
  player->ApplyChanges(AvatarInfo(Outfit(2, {{"2601", 3}, {"2602", 2}, {"2605", 1}})));
  ASSERT_TRUE(TickUntil([&] { return !Items(remote->Avatar()->_mufflerRoot.get()).empty(); }));
  // Taking the cap off empties the slot on the others.
  player->ApplyChanges(AvatarInfo(Outfit(2, {{"2602", 2}, {"2605", 1}})));
  ASSERT_TRUE(TickUntil([&] { return Items(remote->Avatar()->_capRoot.get()).empty(); }));
  // The glasses stay on: emptying one slot must not disturb another.
  EXPECT_EQ(Items(remote->Avatar()->_glassesRoot.get()), std::vector<std::string>{"2602_2(Clone)"});

  Engine::NetworkRunner* late = JoinPeer(7002);
  SessionAvatarController* lateCopy = CopyOn(late, owner);
  ASSERT_NE(lateCopy, nullptr);
  // Read straight after the join with no wait for the outfit: the copy has to be dressed already,
  // and with the current outfit, so the muffler is on and the cap is not.
  EXPECT_EQ(Items(lateCopy->Avatar()->_topRoot.get()), std::vector<std::string>{"Top2(Clone)"});
  EXPECT_TRUE(Items(lateCopy->Avatar()->_capRoot.get()).empty());
  EXPECT_EQ(Items(lateCopy->Avatar()->_mufflerRoot.get()), std::vector<std::string>{"2605_1(Clone)"});
}

TEST_F(SessionAvatarControllerTest, TheSameEmoteOrTubeTwiceReachesTheProxyTwice) {
  Begin(Outfit(1, {}));
  const int hello = Engine::Animator::StringToHash("Hello");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // Puts the proxy back to a neutral state each round. Otherwise the second round would pass on
    // what the first one left behind, and a repeated equal value that never arrived would go
    // unnoticed.
    BodyAnimator(remote)->Play("Idle");
    remote->Avatar()->DeactivateAllTubes();
    engine.Frames(2);
    ASSERT_FALSE(Plays(remote, "Hello"));
    owner->FetchEmotionHash(hello);
    // Tubes are counted from 1 here, so tube 2 is the child at index 1 checked below.
    owner->FetchTubeIndex(2);
    EXPECT_TRUE(PacedUntil([&] { return Plays(remote, "Hello"); }));
    EXPECT_TRUE(PacedUntil([&] { return remote->Avatar()->_tubeGroupRoot->GetChild(1)->gameObject()->activeSelf(); }));
    EXPECT_FALSE(Plays(owner, "Hello")) << "the owner's own copy is not replayed";
  }
}

// The tube a body shows, counted from 1; 0 for none.
int TubeOn(const Avatar* body) {
  // Returns the first active tube: with just the child at index 2 active the result is 3.
  const Engine::Transform* tubes = body->_tubeGroupRoot.get();
  for (int i = 0; i < tubes->childCount(); ++i)
    if (tubes->GetChild(i)->gameObject()->activeSelf()) return i + 1;
  return 0;
}

TEST_F(SessionAvatarControllerTest, TheTubeTheOwnersBodyTakesInWaterShowsOnTheOthersAndGoesWithIt) {
  Begin(Outfit(1, {}));
  // The body hides every tube before it shows one, and reports both.
  owner->Avatar()->OnHandleTubes(true);
  const int tube = TubeOn(owner->Avatar());
  // A tube of 0 would make the comparison below true for a proxy that shows nothing.
  ASSERT_NE(tube, 0);
  EXPECT_TRUE(PacedUntil([&] { return TubeOn(remote->Avatar()) == tube; }));
  // The condition is never true, so the full ten frames run; the result is ignored on purpose.
  PacedUntil([] { return false; }, 10);  // ten frames at a phone's pace, past both reports
  EXPECT_EQ(TubeOn(remote->Avatar()), tube) << "the tube stays after both reports";
  owner->Avatar()->OnHandleTubes(false);
  EXPECT_TRUE(PacedUntil([&] { return TubeOn(remote->Avatar()) == 0; }));
}

TEST_F(SessionAvatarControllerTest, AJumpCallPlaysTheJumpOfTheProxysOwnState) {
  Begin(Outfit(1, {}));
  // A car jump plays the body's "Drive_Jump", as the owner's own jump does: the body has no "Car_Jump".
  struct Case {
    // The rows fix the precedence: swimming beats both vehicles, and the car beats the board. With
    // drive and board set the car's jump plays, but with drive and swim set it is the plain
    // "Jump".
    bool drive, board, swim;
    const char* plays;
  } cases[] = {{true, true, false, "Drive_Jump"}, {false, true, false, "Board_Jump"},
               {false, true, true, "Jump"},       {false, false, false, "Jump"},
               {true, false, true, "Jump"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plays) + (c.drive ? " in a car" : ""));
    Engine::Animator* animator = BodyAnimator(remote);
    // The last three rows all expect "Jump", so without this reset a later one would pass on the
    // state the row before it left.
    animator->Play("Idle");
    // The flags are set on the proxy's animator and not on the owner's, so the state that plays
    // shows whose flags the call reads.
    animator->SetBool("Drive", c.drive);
    animator->SetBool("Board", c.board);
    animator->SetBool("Swim", c.swim);
    engine.Frames(2);
    owner->OnJumpRpc();
    EXPECT_TRUE(TickUntil([&] { return Plays(remote, c.plays); }));
    // True for the second row alone, the board without car or water. The board is then hidden
    // again so that the next row starts without it.
    EXPECT_EQ(remote->Avatar()->SkateBoard()->activeSelf(), !c.drive && c.board && !c.swim);
    remote->Avatar()->SkateBoard()->SetActive(false);
  }
  EXPECT_FALSE(Plays(owner, "Board_Jump"));
}

TEST_F(SessionAvatarControllerTest, ANicknameIsSharedCutTo16AndAChangeReachesTheOthers) {
  Begin(Outfit(1, {}));
  // 14 Hangul syllables and 6 letters make 20 characters, so the cut to 16 keeps the syllables and
  // "AB". The limit counts characters and not bytes: in UTF-8 those 16 take 14 * 3 + 2 = 44 bytes.
  Client().OnSuccessSetNickName("가나다라마바사아자차카타파하ABCDEF");
  EXPECT_TRUE(TickUntil([&] { return remote->Nickname.Get().Value() == "가나다라마바사아자차카타파하AB"; }));
  Client().OnSuccessSetNickName("Bori");
  EXPECT_TRUE(TickUntil([&] { return remote->Nickname.Get().Value() == "Bori"; }));
}

// The set "Tandem/Anchor": a hair and a left earring.
void RegisterCostumeSet() {
  // The item paths are registered first so that the lookups below have something to find.
  for (const char* path : {"Costume/Hair", "Costume/Earring"}) Testing::RegisterItem(path);
  auto set = std::make_shared<AvatarCostumeSet>();
  set->hair = Engine::Blueprints::Get("Costume/Hair");
  set->earing_l = Engine::Blueprints::Get("Costume/Earring");
  // ResourceManager works out the key and type from the folder, name and extension, so the test
  // does not spell out its key format.
  auto [key, type] = ResourceManager::GetKey(std::string(AvatarCostumeSet::kFolder) + "Tandem/Anchor", ".asset");
  ResourceManager::TEST_AddBundleAsset(type, key, set);
}

TEST_F(SessionAvatarControllerTest, TheCarTheOwnerRidesShowsOnTheOthersALateJoinerTooAndGoesWithIt) {
  Engine::LayerMask::SetLayerName(9, "MyCar");
  auto* garage = Engine::GameObject::Create("Garage")->AddComponent<MiboGarage>();
  // Two cars, so that index 1 differs both from a default of 0 and from the -1 that stands for no
  // car.
  for (const char* path : {"Test/Cars/Car0", "Test/Cars/Car1"}) {
    Engine::Blueprints::Register(path, [](Engine::GameObject& root) { root.AddComponent<MiboCar>(); });
    garage->miboCarBlueprints.emplace_back(Engine::Blueprints::Get(path)->GetComponent<MiboCar>());
  }
  Begin(Outfit(1, {}));
  // Gives -1 for a body without a car, the same number that ActiveCarIndex takes below to remove
  // it.
  auto carOf = [](SessionAvatarController* copy) { return copy->Avatar()->Car() ? copy->Avatar()->Car()->Index : -1; };
  owner->Avatar()->ActiveCarIndex(1);
  ASSERT_TRUE(TickUntil([&] { return carOf(remote) == 1; }));
  SessionAvatarController* late = CopyOn(JoinPeer(7002), owner);
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(carOf(late), 1);
  owner->Avatar()->ActiveCarIndex(-1);
  for (SessionAvatarController* copy : {remote, late}) {
    SCOPED_TRACE(copy == late ? "late joiner" : "proxy");
    EXPECT_TRUE(TickUntil([&] { return carOf(copy) == -1; }));
  }
}

TEST_F(SessionAvatarControllerTest, TheBoardAndACostumeSetShowOnTheOthersALateJoinerTooAndNoSetRedresses) {
  RegisterCostumeSet();
  Begin(Outfit(2, {}));
  BodyAnimator(owner)->SetBool("Board", true);  // the owner's body steps on its board
  ASSERT_TRUE(TickUntil([&] { return remote->Avatar()->SkateBoard()->activeSelf(); }));
  owner->Avatar()->ApplyCostumeSet("Tandem/Anchor");
  ASSERT_TRUE(TickUntil([&] { return remote->Avatar()->AvatarCostumeSetPath() == "Tandem/Anchor"; }));
  const std::vector<std::string> earring{"Earring(Clone)"};
  EXPECT_EQ(Items(remote->Avatar()->_earringLeft.get()), earring);

  // Under a set, a new outfit travels but dresses nobody.
  player->ApplyChanges(AvatarInfo(Outfit(1, {})));
  owner->Avatar()->ApplyCostumeSet("Tandem/Anchor");  // the owner's own body keeps the set on
  // Waiting for the index proves that the new outfit reached the proxy. The extra 100 ms then give
  // a wrong redress time to show, since an empty slot checked too early would prove nothing.
  ASSERT_TRUE(TickUntil([&] { return remote->TopIdx.Get() == 1; }));
  TickFor(std::chrono::milliseconds(100));
  EXPECT_TRUE(Items(remote->Avatar()->_topRoot.get()).empty());

  SessionAvatarController* late = CopyOn(JoinPeer(7002), owner);
  ASSERT_NE(late, nullptr);
  // Board, set path and earring are read with no wait, so a late joiner's copy must carry them as
  // soon as it can be found.
  EXPECT_TRUE(late->Avatar()->SkateBoard()->activeSelf());
  EXPECT_EQ(late->Avatar()->AvatarCostumeSetPath(), "Tandem/Anchor");
  EXPECT_EQ(Items(late->Avatar()->_earringLeft.get()), earring);

  // Without the set, the others wear the networked outfit again.
  owner->Avatar()->ApplyCostumeSet("");
  const std::vector<std::string> top1{"Top1(Clone)"};
  // Top1 is the outfit sent while the set was on, so both copies must dress from the current
  // networked values. The proxy once wore Top2, and the late joiner has had no top before.
  for (SessionAvatarController* copy : {remote, late}) {
    SCOPED_TRACE(copy == late ? "late joiner" : "proxy");
    EXPECT_TRUE(TickUntil([&] { return Items(copy->Avatar()->_topRoot.get()) == top1; }));
    EXPECT_TRUE(Items(copy->Avatar()->_earringLeft.get()).empty());
  }
}

TEST_F(SessionAvatarControllerTest, InTheSecretParkEveryClientShowsTheMaskedLookALateJoinerToo) {
  const std::string park = "NQ_SECRET_PARK";
  // Chosen before Begin so that the avatar spawns with it. Mask index 2 is the object
  // "SecretMask3": the names count from 1.
  SessionManager::Instance()->TEST_SetSecretMaskIdx(2);
  Begin(Outfit(2, {}), park, Utility::GetSceneBuildIdByName("NQ_R&D_1F"));
  ASSERT_TRUE(TickUntil([&] { return remote->IsSecret.Get(); }));
  // The late joiner has to name the same session, or it would not meet the owner's avatar.
  SessionAvatarController* late = CopyOn(JoinPeer(7002, park), owner);
  ASSERT_NE(late, nullptr);
  const std::vector<std::string> mask3{"SecretMask3(Clone)"};
  for (SessionAvatarController* copy : {owner, remote, late}) {
    SCOPED_TRACE(copy == owner ? "owner" : copy == late ? "late joiner" : "proxy");
    Avatar* body = copy->Avatar();
    EXPECT_TRUE(TickUntil([&] { return Items(body->_secretMaskRoot.get()) == mask3; }));
    EXPECT_FALSE(body->_topRoot->gameObject()->activeSelf()) << "the outfit is hidden under the look";
  }
  // With no mask chosen, a client that joins now shows the outfit.
  SessionManager::Instance()->TEST_SetSecretMaskIdx(-1);
  // The cleared index has to reach the peer first, so that the next client joins a session whose
  // state already says -1.
  ASSERT_TRUE(TickUntil([&] { return remote->MaskIdx.Get() == -1; }));
  SessionAvatarController* later = CopyOn(JoinPeer(7003, park), owner);
  ASSERT_NE(later, nullptr);
  // The secret flag is still set, so it is the index of -1 that leaves the outfit visible.
  EXPECT_TRUE(later->IsSecret.Get());
  EXPECT_TRUE(later->Avatar()->_secretMaskRoot->children().empty());
  EXPECT_TRUE(later->Avatar()->_topRoot->gameObject()->activeSelf());
}

TEST_F(SessionAvatarControllerTest, AnotherUsersAvatarAndSpawnerOutliveASceneChange) {
  Begin(Outfit(1, {}));
  SessionAvatarSpawnerController* spawner = CopyOn(peer, OwnSpawner());
  ASSERT_NE(spawner, nullptr);
  // A Ref tests false once its object is destroyed, while a raw pointer would stay non-null. The
  // spawner's copy survives the load because its spawned step calls DontDestroyOnLoad when it
  // lacks input authority.
  const Engine::Ref<SessionAvatarController> avatar(remote);
  const Engine::Ref<SessionAvatarSpawnerController> spawnerRef(spawner);
  Engine::SceneManager::LoadScene("MiboLobby");
  engine.Frames(3);
  EXPECT_TRUE(avatar && spawnerRef);
  EXPECT_EQ(CountOn<SessionAvatarController>(peer), 1);
}

TEST_F(SessionAvatarControllerTest, TheNameTagSitsOverTheBodyFollowsItsUserAndHidesInTheOwnFirstPersonView) {
  Begin(Outfit(1, {}));
  CameraController* camera = Client::Instance()->CameraController();
  ASSERT_TRUE(camera && camera->FirstPersonCamera());
  AvatarNameTag* tag = owner->NameTag();
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->transform()->parent(), owner->transform()->GetChild(0)->GetChild(0)) << "over the body";
  EXPECT_FLOAT_EQ(tag->transform()->localPosition().y, 2.3f);
  EXPECT_TRUE(tag->IsSelf());
  EXPECT_FALSE(remote->NameTag()->IsSelf());
  // The owner writes both after the spawn, so a copy may have spawned before either arrived.
  EXPECT_TRUE(TickUntil([&] { return remote->NameTag()->_avatarNickName->text() == "개발자"; }));
  EXPECT_TRUE(TickUntil([&] { return remote->NameTag()->UserSeqNo() == std::to_string(OwnUser()); }));
  // An avatar owned by the peer gives the app a copy that is not its own, the reverse of owner and
  // remote.
  auto* peersOwn = Spawn<SessionAvatarController>(peer, Avatar::kBlueprint);
  ASSERT_NE(peersOwn, nullptr);
  SessionAvatarController* peersCopy = CopyOn(app, peersOwn);
  ASSERT_NE(peersCopy, nullptr);
  // The first number has to arrive before the write below, so that "7009" is a change on a living
  // copy and not part of its spawn.
  ASSERT_TRUE(TickUntil([&] { return peersCopy->UserSeqNo.Get().Value() == "7001"; }));
  peersOwn->UserSeqNo.Set(std::string("7009"));
  EXPECT_TRUE(TickUntil([&] { return peersCopy->NameTag()->UserSeqNo() == "7009"; })) << "a later number too";
  // The tag has to be visible before the switch; otherwise the hidden tag checked next could be
  // one that had not appeared yet.
  ASSERT_TRUE(TickUntil([&] { return tag->gameObject()->activeSelf(); }));
  camera->ChangeCameraState(CameraController::CameraState::FirstPerson);
  EXPECT_TRUE(TickUntil([&] { return !tag->gameObject()->activeSelf(); }));
  EXPECT_TRUE(remote->NameTag()->gameObject()->activeSelf()) << "the others' tags are theirs to show";
  camera->ChangeCameraState(CameraController::CameraState::Quarter);
  EXPECT_TRUE(TickUntil([&] { return tag->gameObject()->activeSelf(); }));
}

TEST_F(SessionAvatarControllerTest, TheVisitedHostsAvatarIsFoundByItsUserNumber) {
  Begin(Outfit(1, {}));
  SessionManager::Instance()->SetHostUserSeqNo(OwnUser());
  SessionAvatarController* host = SessionAvatarController::GetHostController();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->UserSeqNoValue(), OwnUser());
  // No avatar in the session publishes 4242 yet, so the lookup must give null and not fall back to
  // the owner's avatar.
  SessionManager::Instance()->SetHostUserSeqNo(4242);
  EXPECT_EQ(SessionAvatarController::GetHostController(), nullptr);

  // The other phone passes its avatar off as the absent host's: nobody takes it for the host.
  auto* forged = Spawn<SessionAvatarController>(peer, Avatar::kBlueprint);
  ASSERT_NE(forged, nullptr);
  forged->UserSeqNo.Set(std::string("4242"));
  SessionAvatarController* seen = CopyOn(app, forged);
  ASSERT_NE(seen, nullptr);
  // Waits until the claimed number is readable on the app. Before that, a null host would show
  // just that the claim had not arrived.
  ASSERT_TRUE(TickUntil([&] { return seen->UserSeqNo.Get().Value() == "4242"; }));
  // The published text says 4242, but that client joined as 7001, so the number counts as none and
  // the host lookup passes it over.
  EXPECT_EQ(seen->UserSeqNoValue(), -1);
  EXPECT_EQ(SessionAvatarController::GetHostController(), nullptr);
}

TEST_F(SessionAvatarControllerTest, WhenTheSessionEndsTheUserGetsAPlainAvatarBack) {
  Begin(Outfit(2, {}));
  const std::vector<std::string> top2{"Top2(Clone)"};
  // The networked body is dressed before the shutdown, so the top on the plain body below shows
  // that the outfit carried over.
  ASSERT_TRUE(TickUntil([&] { return Items(owner->Avatar()->_topRoot.get()) == top2; }));
  app->Shutdown(false);
  // A body without a networked part: the plain one (it may take the networked body's memory).
  ASSERT_TRUE(TickUntil([&] { return player->CurrentAvatar() && !player->CurrentAvatar()->SessionController(); }));
  Avatar* plain = player->CurrentAvatar();
  EXPECT_EQ(Items(plain->_topRoot.get()), std::vector<std::string>{"Top2(Clone)"});
}

}  // namespace
}  // namespace Plimora
