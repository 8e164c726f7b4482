// SessionObjectsTesting: what the networked objects' tests share: the signed-in user with a stored
// outfit and the client root, the session's templates, and clients of one session on an in-process
// realtime server whose tokens are checked. The app's own client runs on the session manager's
// runner object; the others stand for other phones, each with the runner's lists of its own.
// Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/BundleFile.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/json/Json.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "engine/realtime/NetworkRunner.h"
#include "engine/realtime/RealtimeServer.h"
#include "engine/realtime/RealtimeTesting.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarTesting.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/session/SessionAvatarSpawnerController.h"
#include "plimora/session/SessionCallback.h"
#include "plimora/session/SessionManager.h"
#include "plimora/session/SessionNetworkPrefabs.h"
#include "plimora/session/SessionRunner.h"

namespace Plimora::Testing {

class SessionObjectsTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    backend.ServeFiles("files/", served.path());
    RegisterCatalogue();
    Avatar::RegisterBlueprint();
    SessionNetworkPrefabs::Register();
    ServeShippedDefaultBundle();
    for (const char* scene : {"MiboLobby"}) Engine::SceneManager::Register(scene, [](Engine::Scene) {});
    LoadSceneWithPopups();
    ASSERT_TRUE(server.Start());
    Engine::NetworkRunner::SetDefaultEndpoint({"127.0.0.1", server.Port()});
    // The runner lists a user once the backend has answered for them.
    backend.Handle("Account/GetUserInformation", [](const Dev::RecordedRequest& r) {
      const int user = std::stoi(r.Field("userSeqNo").value_or("0"));
      return Dev::Reply::Envelope(200, "ok", {{"userSeqNo", user}, {"nickname", "user" + std::to_string(user)},
                                              {"phoneNo", ""}, {"profileImageFilePath", "p/" + std::to_string(user)}});
    });
  }

  void TearDown() override {
    // As the full clean-up does: the runner's end is expected, so no return to the lobby follows
    // into the next test.
    if (SessionManager* sessions = SessionManager::GetInstance()) {
      if (SessionRunner* runner = sessions->SRunner()) runner->DontCheckDestroy();
      sessions->ShutDown({}, false);
      SessionManager::CleanUpInstance();
    }
    NetworkManagerTest::TearDown();
  }

  // The default bundle as it ships, from its source folder: the avatars' name tag comes from it.
  static void ServeShippedDefaultBundle() {
    auto contents = Engine::BundleBuilder::ReadFolder(std::filesystem::path(PLIMORA_DEFAULT_BUNDLES) / "default");
    ASSERT_TRUE(contents.ok()) << contents.status().ToString();
    auto bundle = Engine::AssetBundle::LoadFromMemory(Engine::BundleFile::Write(*contents));
    ASSERT_TRUE(bundle.ok()) << bundle.status().ToString();
    ResourceManager::TEST_SetAssetBundle(BundleTypes::Default, *bundle);
  }

  // Signed in with the outfit stored, and the client root's player dressed in it.
  Player* SignInWith(const AvatarSave& current) {
    AvatarSet set;
    set.current = current;
    Engine::TestTempFolder::Write(served.path() / "avatar.json", Engine::Json::ToJson(set));
    const std::string file = backend.BaseUrl() + "files/avatar.json";
    backend.Script("Avatar/GetAvatar", Network::Reply::Envelope(200, "ok", {{"userAvatarFilePath", file}}));
    SignInAndSettle();
    Player* player = Client::Instance()->Player();
    EXPECT_TRUE(TickUntil([&] { return player->CurrentAvatar() != nullptr; }));
    return player;
  }
  std::int32_t OwnUser() { return Client().UserSeqNoToInt(); }

  // The app's client: the session manager's runner, joined with the signed-in user's token. Its
  // session callback spawns the client's avatar spawner and, on the master, the guest manager.
  // The session's scene is the build index it opens with (-1: none).
  Engine::NetworkRunner* JoinApp(const std::string& session = "Town", std::int32_t scene = -1) {
    Engine::NetworkRunner* runner = SessionManager::Instance()->SRunner()->Runner();
    SessionManager::Instance()->SetIsShutDown(false);
    Start(runner, session, OwnUser(), scene);
    EXPECT_NE(OwnSpawner(), nullptr);
    return runner;
  }
  // The app's own avatar spawner, once the session callback has spawned it.
  SessionAvatarSpawnerController* OwnSpawner() {
    SessionCallback* callback = SessionManager::Instance()->SRunner()->Callback();
    EXPECT_TRUE(TickUntil([&] { return callback->Spawner() != nullptr; }));
    return callback->Spawner();
  }
  // Another phone's client, with the runner's lists of its own.
  Engine::NetworkRunner* JoinPeer(std::int32_t user, const std::string& session = "Town") {
    Engine::GameObject* object = Engine::GameObject::Create("PeerRunner");
    Engine::DontDestroyOnLoad(object);
    auto* runner = object->AddComponent<Engine::NetworkRunner>();
    // After the service's runner, which the lists find when they wake; this phone's end is no
    // concern of the app's session manager.
    object->AddComponent<SessionRunner>()->DontCheckDestroy();
    Start(runner, session, user);
    return runner;
  }
  void Start(Engine::NetworkRunner* runner, const std::string& session, std::int32_t user, std::int32_t scene = -1) {
    Engine::StartGameArgs args;
    args.SessionName = session;
    args.Scene = scene;
    args.AccessToken = Engine::Realtime::TestToken(user);
    EXPECT_TRUE(Await(runner->StartGame(args)).Ok);
  }

  template <class T>
  T* Spawn(Engine::NetworkRunner* runner, const std::string& path) {
    Engine::NetworkObject* spawned = runner->Spawn(Engine::NetworkPrefabTable::Find(path), std::nullopt,
                                                   std::nullopt, runner->LocalPlayer());
    return spawned ? spawned->GetComponent<T>() : nullptr;
  }
  // The copy of the object that another client holds, once it has it.
  template <class T>
  T* CopyOn(Engine::NetworkRunner* runner, const T* original) {
    const Engine::NetworkId id = original->Object()->Id();
    EXPECT_TRUE(TickUntil([&] { return runner->FindObject(id) != nullptr; }));
    Engine::NetworkObject* copy = runner->FindObject(id);
    return copy ? copy->GetComponent<T>() : nullptr;
  }
  // Every networked T that the runner holds.
  template <class T>
  static int CountOn(Engine::NetworkRunner* runner) {
    int count = 0;
    for (Engine::NetworkObject* object : runner->Objects()) count += object->GetComponent<T>() ? 1 : 0;
    return count;
  }
  // The one networked T that the runner holds, once it holds it; null when there are more.
  template <class T>
  T* OnlyOn(Engine::NetworkRunner* runner) {
    EXPECT_TRUE(TickUntil([&] { return CountOn<T>(runner) > 0; }));
    if (CountOn<T>(runner) != 1) return nullptr;
    for (Engine::NetworkObject* object : runner->Objects())
      if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
  }
  // Frames at the pace of a phone's (60 a second of real time), for what depends on the server
  // sending at its own pace: a reset-then-set pulse is only seen when the server passes both values.
  template <class Pred>
  bool PacedUntil(Pred&& condition, int maxFrames = 180) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (condition()) return true;
      engine.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return condition();
  }
  // Keeps ticking for a while, for checks that something does not arrive.
  void TickFor(std::chrono::milliseconds duration) {
    TickUntil([] { return false; }, duration);
  }

  Engine::TestTempFolder served;
  Engine::RealtimeServer server{Engine::Realtime::TestServerSettings()};
};

}  // namespace Plimora::Testing
