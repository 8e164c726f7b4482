// Tug-of-war taps fanning out: ten clients of one session on the loopback realtime server, each with
// its game root and networked player, tapping 20 times a second for 30 s (all ten in the same frame,
// every 50 ms). Measured: the delay from a tap to its tally on each of the other nine clients, as
// p50 and p99 over every delivery. The anchor is the same room with only one client tapping. A
// delivery is told apart by its round: all taps of a round are sent at one instant, and a round's
// taps reach a client before the next round's while delays stay under 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/realtime/NetworkRunner.h"
#include "engine/realtime/RealtimeServer.h"
#include "engine/realtime/RealtimeTesting.h"
#include "plimora/games/MinigameBlueprints.h"
#include "plimora/games/SessionTugOfWarPlayerController.h"
#include "plimora/games/TugOfWarGame.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClients = 10;
constexpr int kTapsPerSecond = 20;
constexpr int kSeconds = 30;

struct TugRoom {
  Engine::TestEngine engine{1.0 / 60};
  Engine::RealtimeServer server{Engine::Realtime::TestServerSettings()};
  std::vector<Plimora::TugOfWarGame*> games;
  std::string failure;  // why the room did not assemble

  bool Build() {
    Engine::Debug::SetConsoleEnabled(false);
    if (!server.Start()) return false;
    Engine::NetworkRunner::SetDefaultEndpoint({"127.0.0.1", server.Port()});
    Plimora::MinigameBlueprints::RegisterTugOfWar();
    for (int c = 0; c < kClients; ++c) {
      Engine::NetworkRunner* runner = Join(100 + c);
      if (!runner) {
        failure = "client " + std::to_string(c) + " could not join";
        return false;
      }
      Engine::GameObject* root = Engine::GameObject::Create("TugOfWarGame");
      Engine::DontDestroyOnLoad(root);
      auto* game = root->AddComponent<Plimora::TugOfWarGame>();
      game->Listen(runner);
      game->OnSceneLoadDone(runner);  // spawns the client's player, as the scene's load does
      Plimora::SessionTugOfWarPlayerController* player = game->LocalPlayer();
      if (!player) {
        failure = "client " + std::to_string(c) + " could not spawn its player";
        return false;
      }
      player->TeamIndex.Set(c % 2);
      games.push_back(game);
    }
    const bool met = Frames([&] {
      return std::all_of(games.begin(), games.end(),
                         [](auto* g) { return static_cast<int>(g->Players().size()) == kClients; });
    });
    if (!met) failure = "the clients saw " + std::to_string(games.front()->Players().size()) + " players";
    return met;
  }
  Engine::NetworkRunner* Join(int user) {
    Engine::GameObject* object = Engine::GameObject::Create("Runner");
    Engine::DontDestroyOnLoad(object);
    auto* runner = object->AddComponent<Engine::NetworkRunner>();
    Engine::StartGameArgs args;
    args.SessionName = "TugOfWar_Bench_0";
    args.PlayerCount = kClients;
    args.AccessToken = Engine::Realtime::TestToken(user);
    Engine::Task<Engine::StartGameResult> started = runner->StartGame(args);
    if (!Frames([&] { return started.IsCompleted(); }) || !started.Result().Ok) return nullptr;
    return runner;
  }
  template <class Pred>
  bool Frames(Pred&& done) {
    const auto end = Clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (Clock::now() > end) return false;
      engine.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Taps counted by a client, its own included.
  static int Tallied(const Plimora::TugOfWarGame* game) {
    return game->RedTally() + game->BlueTally() - 2 * Plimora::TugOfWarGame::kStartTally;
  }
};

// Built once: the ten clients take a while to meet. Kept to the end of the process.
TugRoom* TheTugRoom() {
  static TugRoom* room = [] {
    auto* built = new TugRoom;
    built->Build();
    return built;
  }();
  return room;
}

double Percentile(std::vector<double>& values, double p) {
  if (values.empty()) return 0;
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
  return values[at];
}

// Runs the taps of `tappers` clients (the first ones) and records every delivery's delay in ms.
void RunTaps(benchmark::State& state, int tappers) {
  TugRoom* room = TheTugRoom();
  if (!room->failure.empty()) {
    state.SkipWithError(room->failure.c_str());
    return;
  }
  const auto& games = room->games;
  const int rounds = kTapsPerSecond * kSeconds;
  const auto period = std::chrono::microseconds(1'000'000 / kTapsPerSecond);
  std::vector<double> delays;
  delays.reserve(static_cast<std::size_t>(rounds * tappers * (kClients - 1)));
  for (auto _ : state) {
    std::vector<int> base(kClients), heard(kClients, 0);
    for (int c = 0; c < kClients; ++c) base[static_cast<std::size_t>(c)] = TugRoom::Tallied(games[static_cast<std::size_t>(c)]);
    std::vector<Clock::time_point> sent;
    sent.reserve(static_cast<std::size_t>(rounds));
    const Clock::time_point start = Clock::now();
    const int expected = rounds * (tappers - 1);  // what a tapping client hears from the others
    auto allHeard = [&] {
      for (int c = 0; c < kClients; ++c)
        if (heard[static_cast<std::size_t>(c)] < (c < tappers ? expected : rounds * tappers)) return false;
      return true;
    };
    while (static_cast<int>(sent.size()) < rounds || !allHeard()) {
      const int round = static_cast<int>(sent.size());
      if (round < rounds && Clock::now() >= start + period * round) {
        sent.push_back(Clock::now());
        for (int c = 0; c < tappers; ++c) games[static_cast<std::size_t>(c)]->LocalPlayer()->AddTouchCountRpc();
      }
      room->engine.Frames(1);
      const Clock::time_point now = Clock::now();
      for (int c = 0; c < kClients; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const int own = c < tappers ? static_cast<int>(sent.size()) : 0;  // a sender counts its own at once
        const int perRound = c < tappers ? tappers - 1 : tappers;
        const int others = TugRoom::Tallied(games[i]) - base[i] - own;
        for (; heard[i] < others; ++heard[i]) {
          const auto from = static_cast<std::size_t>(heard[i] / perRound);
          if (from < sent.size()) delays.push_back(std::chrono::duration<double, std::milli>(now - sent[from]).count());
        }
      }
      if (now - start > std::chrono::seconds(kSeconds + 30)) {
        state.SkipWithError("taps were lost");
        return;
      }
      std::this_thread::yield();
    }
  }
  state.counters["deliveries"] = static_cast<double>(delays.size());
  state.counters["p50_ms"] = Percentile(delays, 0.50);
  state.counters["p99_ms"] = Percentile(delays, 0.99);
  state.counters["max_ms"] = delays.empty() ? 0 : *std::max_element(delays.begin(), delays.end());
}

void BM_TenClientsTapping(benchmark::State& state) { RunTaps(state, kClients); }
BENCHMARK(BM_TenClientsTapping)->Iterations(1)->Unit(benchmark::kSecond);

void BM_AnchorOneClientTapping(benchmark::State& state) { RunTaps(state, 1); }
BENCHMARK(BM_AnchorOneClientTapping)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
