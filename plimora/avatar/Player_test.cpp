/*
 * Checks how a player gets, rebuilds and loses its body, and when a pet comes with it. The user's
 * player signs in against a scripted backend that serves the stored outfit as a file; its body
 * appears some frames later, so tests that need it wait in UserPlayer. Stage players are made by
 * hand and dressed directly with ApplyChanges. The pet fixtures build on this one: the first adds
 * a pet template, the second an in-process realtime server, where a networked spawner makes the
 * pet.
 */
#include "plimora/avatar/Player.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/json/Json.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarManager.h"
#include "plimora/avatar/AvatarTesting.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/companions/Pet.h"
#include "plimora/core/Client.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "engine/realtime/NetworkRunner.h"
#include "engine/realtime/RealtimeServer.h"
#include "engine/realtime/RealtimeTesting.h"
#include "plimora/session/SessionAvatarController.h"
#include "plimora/session/SessionAvatarSpawnerController.h"
#include "plimora/session/SessionCallback.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {
namespace {

using Network::Reply;

std::vector<std::string> Items(const Engine::Transform* root) {
  std::vector<std::string> names;
  for (const Engine::Transform* child : root->children()) names.push_back(child->gameObject()->name());
  return names;
}

// Only the avatar id and the top vary. The accessory entry {"2601", 3} is worn as "2601_3(Clone)"
// under the cap root.
AvatarSave Outfit(std::int32_t avatarId, std::int32_t top) {
  return AvatarSave{.avatarId = avatarId, .hair = 1, .top = top, .bottom = 0, .shoes = 0, .accessory = 0,
                    .accessories = {{"2601", 3}}};
}

class PlayerTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    backend.ServeFiles("files/", served.path());
    Testing::RegisterCatalogue();
    for (const char* scene : {"Town", "NQ_R&D_1F"}) Engine::SceneManager::Register(scene, [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("Town");
    engine.Frames(1);
  }
  // Signed in, with the outfit as the stored avatar.
  void SignInWith(const AvatarSave& current) {
    // The file and the scripted reply have to be in place before SignInAndSettle, because the
    // signed-in player fetches its outfit through the path in that reply.
    AvatarSet set;
    set.current = current;
    Engine::TestTempFolder::Write(served.path() / "avatar.json", Engine::Json::ToJson(set));
    backend.Script("Avatar/GetAvatar",
                   Reply::Envelope(200, "ok", {{"userAvatarFilePath", backend.BaseUrl() + "files/avatar.json"}}));
    SignInAndSettle();
  }
  // The client root's player once it has put on the stored outfit.
  Player* UserPlayer() {
    // EXPECT lets the helper still return a value, so after a timeout the caller gets a player
    // whose body is null.
    Player* player = Client::Instance()->Player();
    EXPECT_TRUE(TickUntil([&] { return player->CurrentAvatar() != nullptr; }));
    return player;
  }
  Engine::TestTempFolder served;
};

// Shoes 0 on avatar id 1 is worn as Shoes4, so the stored number is not simply the number in the
// item's name. The body sits in the DontDestroyOnLoad scene, which is why the same pointer is
// expected after another scene has replaced Town.
TEST_F(PlayerTest, TheUsersPlayerBuildsItsBodyFromTheFetchedOutfitAtDoubleScaleKeptAcrossScenes) {
  SignInWith(Outfit(1, 2));
  Player* player = UserPlayer();
  Avatar* body = player->CurrentAvatar();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(player->IsPreviewPlayer());
  EXPECT_EQ(player->CurrentAvatarIndex(), 1);
  EXPECT_EQ(body->transform()->localScale(), Engine::Vector3(2, 2, 2));
  EXPECT_EQ(body->gameObject()->scene(), Engine::SceneManager::DontDestroyOnLoadScene());
  EXPECT_EQ(player->playerController->CurrentAvatar(), body);
  EXPECT_EQ(Items(body->_topRoot.get()), std::vector<std::string>{"Top2(Clone)"});
  EXPECT_EQ(Items(body->_shoesRoot.get()), std::vector<std::string>{"Shoes4(Clone)"});
  EXPECT_EQ(Items(body->_capRoot.get()), std::vector<std::string>{"2601_3(Clone)"});
  EXPECT_EQ(player->CurrentAvatarInfo().Top(), 2);

  Engine::SceneManager::LoadScene("NQ_R&D_1F");
  engine.Frames(2);
  EXPECT_EQ(player->CurrentAvatar(), body);
}

// Changing only the top keeps avatar id 0, so the same body is dressed again. RefreshAvatar builds
// a new body from the record, which by then holds top 2, and avatar id 1 forces a new body too.
// Each of the three steps raises OnApplyAvatarChanges once, the refresh included, hence the tops
// 2, 2, 1.
TEST_F(PlayerTest, ApplyingRebuildsTheBodyOnlyForANewAvatarIdOrAfterARefresh) {
  SignInWith(Outfit(0, 1));
  Player* player = UserPlayer();
  Avatar* first = player->CurrentAvatar();
  std::vector<int> applied;
  player->OnApplyAvatarChanges.Add([&](const AvatarInfo& info) { applied.push_back(info.Top()); });

  player->ApplyChanges(AvatarInfo::AvatarInfoWithTop(player->CurrentAvatarInfo(), 2));
  EXPECT_EQ(player->CurrentAvatar(), first);
  EXPECT_EQ(Items(first->_topRoot.get()), std::vector<std::string>{"Top2(Clone)"});

  player->RefreshAvatar();
  Avatar* refreshed = player->CurrentAvatar();
  EXPECT_NE(refreshed, first);
  EXPECT_EQ(Items(refreshed->_topRoot.get()), std::vector<std::string>{"Top2(Clone)"});

  player->ApplyChanges(AvatarInfo(Outfit(1, 1)));
  EXPECT_NE(player->CurrentAvatar(), refreshed);
  EXPECT_EQ(Items(player->CurrentAvatar()->_shoesRoot.get()), std::vector<std::string>{"Shoes4(Clone)"});
  EXPECT_EQ(applied, (std::vector<int>{2, 2, 1}));
}

TEST_F(PlayerTest, APreviewDressesABodyUnderItselfAndAnotherPlayerOnlyKeepsTheRecord) {
  struct Case {
    const char* name;
    bool preview;
  };
  for (const Case& c : {Case{"preview", true}, Case{"neither preview nor the user's", false}}) {
    SCOPED_TRACE(c.name);
    Engine::GameObject* holder = Engine::GameObject::Create("Stage");
    // Inactive before Player is added, so the preview flag is set before the component can wake.
    holder->SetActive(false);
    auto* player = holder->AddComponent<Player>();
    player->SetIsPreviewPlayer(c.preview);
    int raised = 0;
    player->OnApplyAvatarChanges.Add([&](const AvatarInfo&) { ++raised; });
    player->ApplyChanges(AvatarInfo(Outfit(0, 2)));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(player->CurrentAvatarInfo().Top(), 2);
    EXPECT_EQ(player->CurrentAvatarIndex(), 0);
    ASSERT_EQ(player->CurrentAvatar() != nullptr, c.preview);
    if (!c.preview) continue;
    EXPECT_EQ(player->CurrentAvatar()->transform()->parent(), player->transform());
    EXPECT_EQ(player->CurrentAvatar()->transform()->localScale(), Engine::Vector3::one());
  }
}

// The two expected warnings say that the clip name is missing and that the preview player has no
// avatar. With the empty name there is a body, so its animator is checked as well: it must not
// have entered "Wave".
TEST_F(PlayerTest, AnEmotePlaysItsStateOnTheBodyAndWithoutANameOrABodyOnlyWarns) {
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>("Body");
  Engine::AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
  for (const char* state : {"Idle", "Wave"}) base.AddState(state).loop = true;
  struct Case {
    const char* clip;
    bool withBody;
    const char* warning;  // null: the emote plays
  };
  for (const Case& c : {Case{"Wave", true, nullptr}, Case{"", true, "animationClipName이 없습니다."},
                        Case{"Wave", false, "PreviewPlayer에 Avatar가 없습니다."}}) {
    SCOPED_TRACE(std::string(c.clip) + (c.withBody ? " with a body" : " without a body"));
    Engine::GameObject* holder = Engine::GameObject::Create("Stage");
    auto* player = holder->AddComponent<Player>();
    player->playerController = holder->AddComponent<PlayerController>();
    Engine::Animator* animator = nullptr;
    if (c.withBody) {
      player->ApplyChanges(AvatarInfo(Outfit(0, 1)));
      animator = player->CurrentAvatar()->GetComponentInChildren<Engine::Animator>();
      animator->SetRuntimeAnimatorController(controller);
    }
    // Capturing starts after the body is built, so only warnings from SetEmotion and the frame
    // after it are counted.
    Engine::LogCapture log;
    player->SetEmotion(c.clip);
    engine.Frames(1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), c.warning ? 1 : 0);
    if (c.warning) {
      EXPECT_TRUE(log.Contains(Engine::LogType::Warning, c.warning));
    }
    if (animator) {
      EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("Wave"), c.warning == nullptr);
    }
    Engine::Destroy(holder);
  }
}

// SetAvatar takes over a body the player did not build: it is placed on the player, scaled to 2
// and kept across scenes, while the built one is destroyed. The record stays at avatar id 1 and
// top 2, and ImmediatelyRefreshAvatar relies on it to build a local body again.
TEST_F(PlayerTest, AnAdoptedBodyReplacesTheBuiltOneWithoutTouchingTheRecord) {
  SignInWith(Outfit(1, 2));
  Player* player = UserPlayer();
  Engine::Ref<Avatar> built(player->CurrentAvatar());
  player->transform()->SetPosition({3, 0, 4});
  Avatar* networked = Engine::Instantiate(Engine::Resources::Load<Avatar>(Avatar::kBlueprint));

  player->SetAvatar(networked);
  engine.Frames(1);
  EXPECT_FALSE(built);
  EXPECT_EQ(player->CurrentAvatar(), networked);
  // Placed on the player, which the controller has begun to move (nothing stands under it here).
  EXPECT_EQ(networked->transform()->position(), player->transform()->position());
  // A frame has run since SetPosition, hence a tolerance of 0.05 instead of an exact match.
  EXPECT_NEAR((networked->transform()->position() - Engine::Vector3(3, 0, 4)).magnitude(), 0, 0.05);
  EXPECT_EQ(networked->transform()->localScale(), Engine::Vector3(2, 2, 2));
  EXPECT_EQ(networked->gameObject()->scene(), Engine::SceneManager::DontDestroyOnLoadScene());
  EXPECT_EQ(player->CurrentAvatarIndex(), 1);
  EXPECT_EQ(player->CurrentAvatarInfo().Top(), 2);

  // After a session the user gets a local body of the stored record back.
  player->ImmediatelyRefreshAvatar();
  EXPECT_NE(player->CurrentAvatar(), networked);
  EXPECT_EQ(Items(player->CurrentAvatar()->_topRoot.get()), std::vector<std::string>{"Top2(Clone)"});
}

// The user information marked "N", the campus scene and the running session are set up first; each
// RefreshAvatar then builds a body with the mask index set just before it. The index counts from 0
// and the item names from 1, so 2 gives SecretMask3, while -1 gives no mask. A worn mask switches
// the top root off, so activeSelf is expected to be false in the first case and true in the
// second.
TEST_F(PlayerTest, ARebuiltBodyInASecretCampusSessionWearsTheDrawnMask) {
  SignInWith(Outfit(0, 1));
  Player* player = UserPlayer();
  Network::GetUserOrgInfoResult answer;
  Network::UserOrganizationInfo& own = answer.userOrgInformationList.emplace_back();
  own.userSeqNo = Client().UserSeqNo();
  own.workInformation.userInformationOpenYn = "N";
  OrganizationManager::Instance()->SetMyOrgInfo(answer, Client().UserSeqNo());
  Engine::SceneManager::LoadScene("NQ_R&D_1F");
  engine.Frames(1);
  SessionManager::Instance()->SetIsShutDown(false);

  struct Case {
    int maskIndex;
    std::vector<std::string> mask;
  };
  for (const Case& c : {Case{2, {"SecretMask3(Clone)"}}, Case{-1, {}}}) {
    SCOPED_TRACE(c.maskIndex);
    SessionManager::Instance()->TEST_SetSecretMaskIdx(c.maskIndex);
    player->RefreshAvatar();
    Avatar* body = player->CurrentAvatar();
    EXPECT_EQ(Items(body->_secretMaskRoot.get()), c.mask);
    EXPECT_EQ(body->_topRoot->gameObject()->activeSelf(), c.mask.empty());
  }
}

class PlayerPetTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The template carries both a NetworkObject and a Pet, so the same path serves the local pet
    // here and the spawned one in the session tests.
    Engine::Blueprints::Register(kPetBlueprint, [](Engine::GameObject& root) {
      root.AddComponent<Engine::NetworkObject>();
      root.AddComponent<Pet>();
    });
  }
  static constexpr const char* kPetBlueprint = "Essentials/Blueprints/Pets/MiboPet_01_JRTerrier";
  static Network::ResSignIn::PetInfo Terrier() {
    Network::ResSignIn::PetInfo info;
    info.petName = "Bori";
    info.petTypeCode = "7301";
    info.petActiveYn = "Y";
    return info;
  }
};

// In the lobby pass SetPet makes nothing, and the pass ends at the continue. Outside the lobby the
// pet exists as soon as SetPet returns: no frame runs before the checks.
TEST_F(PlayerPetTest, OutsideASessionThePetIsMadeLocallyAndFollowsExceptInTheLobby) {
  SignInWith(Outfit(0, 1));
  Await(PetManager::Instance()->SetPetData(Terrier()));
  for (bool inLobby : {true, false}) {
    SCOPED_TRACE(inLobby);
    Engine::GameObject* lobby = inLobby ? Engine::GameObject::Create("Lobby") : nullptr;
    if (lobby) lobby->AddComponent<MiboLobbyManager>();
    Player* player = Client::Instance()->Player();
    player->SetPet(PetManager::Instance()->PetRecord());
    EXPECT_EQ(player->pet != nullptr, !inLobby);
    // Destroyed at once, since no frame runs before the next pass, whose SetPet must not find the
    // lobby manager any more.
    if (lobby) Engine::DestroyImmediate(lobby);
    if (!player->pet) continue;
    EXPECT_EQ(player->pet->Owner(), player) << "bound to its owner";
    EXPECT_EQ(player->pet->gameObject()->name().rfind("MiboPet_01_JRTerrier", 0), 0u);
    EXPECT_TRUE(player->pet->ShouldFollowPlayer());
    EXPECT_TRUE(player->IsPetActivate());
  }
}

// No frame runs between the store calls and their checks, so positions can be compared exactly and
// the pet has had no time to walk. OnExitStore is given only the door; the Quarter view set before
// entering has to come back without being passed in.
TEST_F(PlayerPetTest, ABuildingLeavesTheFollowingPetBehindAndTheExitTakesItAlong) {
  SignInWith(Outfit(0, 1));
  Await(PetManager::Instance()->SetPetData(Terrier()));
  Player* player = UserPlayer();
  ASSERT_TRUE(TickUntil([&] { return player->pet != nullptr; }));
  CameraController* camera = Client::Instance()->CameraController();
  camera->ChangeCameraState(CameraController::CameraState::Quarter);
  const Engine::Vector3 petBefore = player->pet->transform()->position();
  Engine::Transform* inside = Engine::GameObject::Create("Inside")->transform();
  inside->SetPosition({20, 0, 20});
  Engine::Transform* door = Engine::GameObject::Create("Door")->transform();
  door->SetPosition({5, 0, 5});

  player->OnEnterStore(inside, CameraController::CameraState::Back);
  EXPECT_TRUE(player->IsInStore());
  EXPECT_EQ(player->transform()->position(), inside->position());
  EXPECT_EQ(player->pet->transform()->position(), petBefore);
  EXPECT_FALSE(player->pet->ShouldFollowPlayer());
  EXPECT_EQ(camera->CurrentCameraState(), CameraController::CameraState::Back);

  player->OnExitStore(door);
  EXPECT_FALSE(player->IsInStore());
  EXPECT_EQ(player->transform()->position(), door->position());
  EXPECT_TRUE(player->pet->ShouldFollowPlayer());
  EXPECT_EQ(camera->CurrentCameraState(), CameraController::CameraState::Quarter);
}

// A session on an in-process realtime server that this client has joined, with the networked
// templates of the avatar, the spawner and the pet.
class PlayerSessionPetTest : public PlayerPetTest {
 protected:
  // The server must be running before its port is read for the default endpoint. The three
  // templates also go into NetworkPrefabTable, after their blueprints are registered, so that the
  // runner can spawn them.
  void SetUp() override {
    PlayerPetTest::SetUp();
    ASSERT_TRUE(server.Start());
    Engine::NetworkRunner::SetDefaultEndpoint({"127.0.0.1", server.Port()});
    Engine::Blueprints::Register("Test/NetworkedAvatar", [](Engine::GameObject& root) {
      root.AddComponent<Engine::NetworkObject>();
      Avatar::BuildTemplate(root);
      root.AddComponent<SessionAvatarController>();
    });
    Engine::Blueprints::Register("Test/Spawner", [](Engine::GameObject& root) {
      root.AddComponent<Engine::NetworkObject>();
      root.AddComponent<SessionAvatarSpawnerController>();
    });
    for (const char* path : {"Test/NetworkedAvatar", "Test/Spawner", kPetBlueprint})
      ASSERT_TRUE(Engine::NetworkPrefabTable::Register(path, Engine::Blueprints::Get(path)));
  }
  // Also fills in callback, so a test has to call this before it hands over a spawner. The session
  // is marked as running only after the start has been awaited.
  Engine::NetworkRunner* Join() {
    Engine::GameObject* object = SessionManager::Instance()->SRunner()->gameObject();
    callback = object->GetComponent<SessionCallback>();
    Engine::NetworkRunner* runner = object->GetComponent<Engine::NetworkRunner>();
    Engine::StartGameArgs args;
    args.SessionName = "PetTown";
    args.AccessToken = Engine::Realtime::TestToken(1001);
    Engine::Task<Engine::StartGameResult> start = runner->StartGame(args);
    EXPECT_TRUE(Await(start).Ok);
    SessionManager::Instance()->SetIsShutDown(false);
    return runner;
  }
  template <class T>
  T* SpawnOwn(Engine::NetworkRunner* runner, const char* path) {
    Engine::NetworkObject* spawned =
        runner->Spawn(Engine::Blueprints::Get(path), std::nullopt, std::nullopt, runner->LocalPlayer());
    return spawned ? spawned->GetComponent<T>() : nullptr;
  }

  Engine::RealtimeServer server{Engine::Realtime::TestServerSettings()};
  SessionCallback* callback = nullptr;
};

// Without a spawner the request stays pending: after five frames there is still no pet. The second
// SetPet arrives during that wait and must not lead to a second pet, so the count over the
// runner's objects is 1. SetSpawner lets the request finish, and the player's pet is then the very
// object the spawner reports. DestroyOldPet comes first to remove a pet the player may already
// have from before.
TEST_F(PlayerSessionPetTest, InASessionThePetIsSpawnedOnceThroughTheOwnSpawnerWhenItExists) {
  SignInWith(Outfit(0, 1));
  Await(PetManager::Instance()->SetPetData(Terrier()));
  Engine::NetworkRunner* runner = Join();
  Player* player = UserPlayer();
  auto* networked = SpawnOwn<Avatar>(runner, "Test/NetworkedAvatar");
  ASSERT_NE(networked, nullptr);
  player->SetAvatar(networked);
  ASSERT_TRUE(networked->SessionController()->HasStateAuthority());
  player->DestroyOldPet();

  player->SetPet(PetManager::Instance()->PetRecord());
  player->SetPet(PetManager::Instance()->PetRecord());
  engine.Frames(5);
  EXPECT_TRUE(player->HasPendingPetCreation());
  EXPECT_EQ(player->pet, nullptr);

  auto* spawner = SpawnOwn<SessionAvatarSpawnerController>(runner, "Test/Spawner");
  ASSERT_NE(spawner, nullptr);
  callback->SetSpawner(spawner);
  ASSERT_TRUE(TickUntil([&] { return player->pet != nullptr; }));
  EXPECT_FALSE(player->HasPendingPetCreation());
  EXPECT_EQ(player->pet->gameObject(), spawner->SpawnedPet());
  EXPECT_NE(player->pet->GetComponent<Engine::NetworkObject>(), nullptr);
  EXPECT_EQ(player->pet->Owner(), player) << "bound to its owner";
  int pets = 0;
  for (Engine::NetworkObject* object : runner->Objects()) pets += object->GetComponent<Pet>() ? 1 : 0;
  EXPECT_EQ(pets, 1);
}

// Checking that nothing is pending matters, because a null pet alone could also mean a request
// still waiting for a spawner, as in the test above.
TEST_F(PlayerSessionPetTest, InASessionABodyNotOwnedByThisClientGetsNoPet) {
  SignInWith(Outfit(0, 1));
  Await(PetManager::Instance()->SetPetData(Terrier()));
  Join();
  Player* player = UserPlayer();
  player->DestroyOldPet();
  // The body the player built itself carries no networked avatar.
  player->SetPet(PetManager::Instance()->PetRecord());
  EXPECT_FALSE(player->HasPendingPetCreation());
  EXPECT_EQ(player->pet, nullptr);
}

}  // namespace
}  // namespace Plimora
