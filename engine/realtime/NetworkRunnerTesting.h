// NetworkRunnerTesting: what the runner's tests share: a networked test avatar, a callback log and a
// fixture of runners in one process against an in-process realtime server. Test code only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestEngine.h"
#include "engine/realtime/NetworkBehaviour.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "engine/realtime/NetworkRunner.h"
#include "engine/realtime/NetworkSceneManagerDefault.h"
#include "engine/realtime/RealtimeServer.h"
#include "engine/realtime/RealtimeTesting.h"

namespace Engine::Testing {

using namespace std::chrono_literals;
using Accessories = NetworkDictionary<NetworkString<_8>, int32_t, 10>;

// Networked component whose handlers append what they saw to plain vectors, so a test can compare
// which handlers ran, with what value and in what order. Remote calls are numbered from 1 in
// declaration order, and the word count is the sum of the properties; adding or reordering members
// changes numbers that the tests expect.
class TestAvatar : public NetworkBehaviour {
 public:
  Networked<Vector3> ObjectPos{this, "ObjectPos"};
  Networked<int32_t> EmotionHash{this, "EmotionHash", 0, &TestAvatar::OnEmotionHashChanged};
  Networked<NetworkString<_16>> Nickname{this, "Nickname", {}, &TestAvatar::OnNicknameChanged};
  Networked<Accessories> Items{this, "Items"};
  // The initial value differs from the default of the type, so the handler runs once at spawn;
  // EmotionHash starts at 0 and gets no such run.
  Networked<int32_t> TubeIndex{this, "TubeIndex", -100, &TestAvatar::OnTubeChanged};
  Networked<NetworkString<_16>> TeamName{this, "TeamName", {}, &TestAvatar::OnTeamNameChanged};
  RpcMethod<TestAvatar, int32_t, std::string> JumpRpc{this, RpcSources::StateAuthority, RpcTargets::Proxies,
                                                       &TestAvatar::OnJump};
  RpcMethod<TestAvatar> PingRpc{this, RpcSources::All, RpcTargets::All, &TestAvatar::OnPing};
  // Shares its handler with PingRpc and differs only in InvokeLocal, so the sender's pings show
  // whether the local run was left out.
  RpcMethod<TestAvatar> AnnounceRpc{this, RpcSources::All, RpcTargets::All, &TestAvatar::OnPing, {.InvokeLocal = false}};

  void Spawned() override { ++spawned; }
  void Despawned(NetworkRunner*, bool) override { ++despawned; }
  void FixedUpdateNetwork() override { ++ticks; }
  void Render() override { ++renders; }
  void OnEmotionHashChanged() { emotions.push_back(EmotionHash.Get()); }
  void OnNicknameChanged() { nicknames.push_back(Nickname.Get().Value()); }
  void OnTubeChanged() { tubes.push_back(TubeIndex.Get()); }
  // This handler takes the previous value, unlike the others. Going from empty to "Female" and
  // then to "Male" records ">Female" and "Female>Male".
  void OnTeamNameChanged(const NetworkString<_16>& previous) {
    teams.push_back(previous.Value() + ">" + TeamName.Get().Value());
  }
  // Height 3 and "board" sent by player 1 give "board3@1", so one string checks both arguments and
  // the sender.
  void OnJump(int32_t height, std::string how, RpcInfo info) { jumps.push_back(how + std::to_string(height) + "@" + std::to_string(info.Source.PlayerId())); }
  void OnPing(RpcInfo info) { pings.push_back(info.Source); }

  int spawned = 0, despawned = 0, ticks = 0, renders = 0;
  std::vector<int32_t> emotions, tubes;
  std::vector<std::string> nicknames, jumps, teams;
  std::vector<PlayerRef> pings;
};

// What a runner's callbacks heard; lives on the runner's object, so the runner finds it by itself.
class CallbackLog : public Behaviour, public INetworkRunnerCallbacks {
 public:
  void OnPlayerJoined(NetworkRunner*, PlayerRef p) override { joined.push_back(p); }
  void OnPlayerLeft(NetworkRunner*, PlayerRef p) override { left.push_back(p); }
  void OnShutdown(NetworkRunner*, ShutdownReason r) override { shutdowns.push_back(r); }
  // Each update is kept as its own list; lists.back() is the latest.
  void OnSessionListUpdated(NetworkRunner*, const std::vector<SessionInfo>& list) override { lists.push_back(list); }
  void OnSceneLoadStart(NetworkRunner* r) override { events.push_back("start " + std::to_string(r->CurrentScene())); }
  void OnSceneLoadDone(NetworkRunner* r) override { events.push_back("done " + std::to_string(r->CurrentScene())); }
  void OnDisconnectedFromServer(NetworkRunner*) override { ++disconnects; }

  std::vector<PlayerRef> joined, left;
  std::vector<ShutdownReason> shutdowns;
  std::vector<std::vector<SessionInfo>> lists;
  std::vector<std::string> events;
  int disconnects = 0;
};

// Each Client is a runner of its own, but all of them share one engine, one scene manager and one
// server. A frame therefore advances every runner together.
class NetworkRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    // The port can be read only once the server has started, and the endpoint must be set before a
    // runner connects.
    NetworkRunner::SetDefaultEndpoint({"127.0.0.1", server.Port()});
    // The templates are ordinary live objects that are never spawned themselves. They must be
    // complete before they are registered, and registered before Spawn, which compares the pointer
    // with the table.
    avatar = GameObject::Create("Avatar");
    avatar->AddComponent<NetworkObject>();
    avatar->AddComponent<TestAvatar>();
    ASSERT_TRUE(NetworkPrefabTable::Register("Test/Avatar", avatar));
    shared = GameObject::Create("Shared");
    shared->AddComponent<NetworkObject>()->SetIsMasterClientObject(true);
    shared->AddComponent<TestAvatar>();
    ASSERT_TRUE(NetworkPrefabTable::Register("Test/Shared", shared));
  }

  struct Client {
    NetworkRunner* runner;
    CallbackLog* log;
  };
  Client Make() {
    GameObject* go = GameObject::Create("Runner");
    // Scene tests load new scenes, and the runner with its log has to survive that.
    DontDestroyOnLoad(go);
    Client c{go->AddComponent<NetworkRunner>(), go->AddComponent<CallbackLog>()};
    return c;
  }
  // Runs frames until done holds. The condition is tested before the first tick, so one that is
  // already true costs no frame, and once more after the deadline to count the effect of the last
  // tick. The short sleep gives network traffic real time to arrive.
  bool Frames(const std::function<bool()>& done, std::chrono::milliseconds timeout = 20000ms) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
      if (done()) return true;
      Tick();
      std::this_thread::sleep_for(2ms);
    }
    return done();
  }
  // The condition never holds, so the whole duration passes. Useful before checking that something
  // did not happen.
  void FramesFor(std::chrono::milliseconds d) { Frames([] { return false; }, d); }
  StartGameResult Start(Client c, const std::string& session, StartGameArgs args = {}) {
    args.SessionName = session;
    // Each start without a token of its own gets a new user number, 1001 for the first, so two
    // clients never share one by accident.
    if (args.AccessToken.empty()) args.AccessToken = Realtime::TestToken(++lastUser);
    Task<StartGameResult> task = c.runner->StartGame(args);
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions returning void.
    // After a timeout a default result is returned, since the task has none to read.
    EXPECT_TRUE(Frames([&] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : StartGameResult{};
  }
  Client Joined(const std::string& session) {
    Client c = Make();
    EXPECT_TRUE(Start(c, session).Ok);
    return c;
  }
  // The copy of object that runner holds.
  TestAvatar* On(Client c, NetworkObject* object) {
    // The id is the same on every runner. The result is null until the copy has been made there.
    NetworkObject* copy = c.runner->FindObject(object->Id());
    return copy ? copy->GetComponent<TestAvatar>() : nullptr;
  }

  // Declared before the server, so it is constructed first and destroyed last.
  TestEngine engine{1.0 / 30};
  RealtimeServer server{Realtime::TestServerSettings()};
  int32_t lastUser = 1000;
  GameObject* avatar = nullptr;
  GameObject* shared = nullptr;
};

}  // namespace Engine::Testing
