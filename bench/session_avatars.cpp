// One client holding 200 remote users of a session, each with its spawner, avatar and pet, at 30
// ticks per second: the per-tick steps that client runs for them (pose sync, the outfit and
// decoration comparisons), timed without the network. The anchor is the pose sync alone of the same
// 600 objects. The users come from 20 other clients in this process against an in-process realtime
// server; allocations in the timed loop are counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "engine/realtime/NetworkRunner.h"
#include "engine/realtime/RealtimeServer.h"
#include "engine/realtime/RealtimeTesting.h"
#include "plimora/session/SessionAvatarSpawnerController.h"
#include "plimora/session/SessionController.h"
#include "plimora/session/SessionNetworkPrefabs.h"

namespace {

constexpr int kPeers = 20;
constexpr int kUsersPerPeer = 10;
constexpr const char* kPet = "Essentials/Blueprints/Pets/MiboPet_05_Jindo";

struct Crowd {
  Engine::TestEngine engine{1.0 / 30};
  Engine::RealtimeServer server{Engine::Realtime::TestServerSettings()};
  Engine::NetworkRunner* watcher = nullptr;
  std::vector<Plimora::SessionController*> remote;

  bool Build() {
    Engine::Debug::SetConsoleEnabled(false);
    if (!server.Start()) return false;
    Engine::NetworkRunner::SetDefaultEndpoint({"127.0.0.1", server.Port()});
    Plimora::SessionNetworkPrefabs::Register();
    watcher = Join(1);
    for (int p = 0; p < kPeers; ++p) {
      Engine::NetworkRunner* peer = Join(100 + p);
      if (!peer) return false;
      for (int u = 0; u < kUsersPerPeer; ++u) {
        peer->Spawn(Engine::NetworkPrefabTable::Find(Plimora::SessionNetworkPrefabs::kSpawner), std::nullopt,
                    std::nullopt, peer->LocalPlayer());
        peer->Spawn(Engine::NetworkPrefabTable::Find(kPet), std::nullopt, std::nullopt, peer->LocalPlayer());
      }
    }
    const int expected = 3 * kPeers * kUsersPerPeer;
    if (!Frames([&] { return static_cast<int>(watcher->Objects().size()) == expected; })) return false;
    engine.Frames(30);  // every copy has applied what it received
    for (Engine::NetworkObject* object : watcher->Objects())
      for (Engine::NetworkBehaviour* part : object->Behaviours())
        if (auto* shared = dynamic_cast<Plimora::SessionController*>(part)) remote.push_back(shared);
    return static_cast<int>(remote.size()) == expected;
  }
  Engine::NetworkRunner* Join(int user) {
    Engine::GameObject* object = Engine::GameObject::Create("Runner");
    Engine::DontDestroyOnLoad(object);
    auto* runner = object->AddComponent<Engine::NetworkRunner>();
    Engine::StartGameArgs args;
    args.SessionName = "Crowd";
    args.AccessToken = Engine::Realtime::TestToken(user);
    Engine::Task<Engine::StartGameResult> started = runner->StartGame(args);
    if (!Frames([&] { return started.IsCompleted(); }) || !started.Result().Ok) return nullptr;
    return runner;
  }
  template <class Pred>
  bool Frames(Pred&& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
};

// Built once for every run: assembling the crowd takes seconds. Kept to the end of the process.
Crowd* TheCrowd() {
  static Crowd* crowd = [] {
    auto* built = new Crowd;
    return built->Build() ? built : nullptr;
  }();
  return crowd;
}

template <class Step>
void RunTicks(benchmark::State& state, Step step) {
  Crowd* crowd = TheCrowd();
  if (!crowd) {
    state.SkipWithError("the crowd did not assemble");
    return;
  }
  const long long before = Bench::allocations.load();
  for (auto _ : state) {
    for (Plimora::SessionController* part : crowd->remote) step(part);
  }
  state.counters["objects"] = static_cast<double>(crowd->remote.size());
  state.counters["allocs_per_tick"] =
      static_cast<double>(Bench::allocations.load() - before) / static_cast<double>(state.iterations());
}

// What the remote copies run each tick.
void BM_RemoteUsersTick(benchmark::State& state) {
  RunTicks(state, [](Plimora::SessionController* part) { part->FixedUpdateNetwork(); });
}
BENCHMARK(BM_RemoteUsersTick)->Unit(benchmark::kMicrosecond);

void BM_AnchorPoseSyncOnly(benchmark::State& state) {
  RunTicks(state, [](Plimora::SessionController* part) { part->SyncTransform(); });
}
BENCHMARK(BM_AnchorPoseSyncOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
