// Realtime service under load, on loopback with the in-process server: one session of N clients (one
// thread each), each owning one object of 30 words that all change every tick at 30 ticks per second;
// a town-scale case of many such sessions side by side, its clients driven by a few epoll threads; and
// 1,000 remote calls per second through one session. The second argument is the server's worker threads (0: one per core; 1: all on one). Every join presents its own access token,
// which the server has the dev backend vouch for over HTTP on loopback, as in production. Each run lasts
// a few seconds of wall time and reports its figures as counters (delays in milliseconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "apps/devbackend/DevBackend.h"
#include "apps/realtime-server/BackendTokenVerifier.h"
#include "bench/RealtimeTownDriver.h"
#include "engine/core/Log.h"
#include "engine/realtime/RealtimeServer.h"
#include "engine/realtime/SessionClient.h"

namespace {

using namespace Engine;
using namespace Engine::Realtime;
using Clock = std::chrono::steady_clock;

// One time origin for all threads. Senders and receivers live in this process, so a stamp taken by
// one client can be subtracted from another's clock reading.
const Clock::time_point kEpoch = Clock::now();
// An int32_t so that a stamp fits one replicated word or four bytes of call arguments; it covers
// about 35 minutes from program start.
int32_t NowMicros() {
  return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - kEpoch).count());
}

double Percentile(std::vector<int32_t>& v, double p) {
  if (v.empty()) return 0;
  std::size_t k = std::min(v.size() - 1, static_cast<std::size_t>(p * v.size()));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k] / 1000.0;
}

// One bench client: records the delay of every word block it receives while measuring.
struct Probe : SessionEvents {
  // 0 means no answer yet, 1 joined, -1 refused; the waits for a join end on either answer.
  void OnStarted(bool ok, ShutdownReason, const std::string&) override { started = ok ? 1 : -1; }
  void OnObjectSpawned(ObjectBlock&) override { ++objects; }
  // Word 0 carries the sender's NowMicros() stamp, so the difference is the delay from stamping to
  // this callback. The sending loop and this line must agree on that word.
  void OnObjectChanged(ObjectBlock& o) override {
    if (measuring->load(std::memory_order_relaxed)) delays.push_back(NowMicros() - o.words[0]);
  }
  // The same measurement for calls: the sender puts its stamp in the first four argument bytes.
  void OnRpc(const RpcDeliveryMsg& m) override {
    int32_t sent = 0;
    std::memcpy(&sent, m.args.data(), 4);
    if (measuring->load(std::memory_order_relaxed)) delays.push_back(NowMicros() - sent);
  }
  // Points to the run's shared flag and is read without a null check, so it must be set before the
  // first Poll.
  std::atomic<bool>* measuring = nullptr;
  int started = 0;
  int32_t joinMicros = 0;  // from the start request to its result
  int objects = 0;
  // Microseconds. Filled without a lock by the thread that polls this client; the benchmarks read
  // it only after joining that thread.
  std::vector<int32_t> delays;
};

// The dev backend on loopback, and a server that asks it about every token.
struct VerifiedServer {
  explicit VerifiedServer(RealtimeServerSettings settings) {
    backend.LoadProfile(Plimora::Dev::DevBackend::DefaultProfileFolder());
    backend.Start();
    // The verifier needs the backend's address and goes into the settings the server is built
    // from, so the backend starts first and the server is made last.
    settings.verifyToken = Plimora::Realtime::BackendTokenVerifier(backend.BaseUrl(), settings.tokenCheckTimeout);
    server = std::make_unique<RealtimeServer>(settings);
    server->Start();
  }
  ~VerifiedServer() {
    // The reverse of the start order: the server may still be asking the backend about tokens
    // until it has stopped.
    server->Stop();
    backend.Stop();
  }
  // One user's token each, issued before the clients start, as sign-in would have.
  std::vector<std::string> Tokens(int count) {
    std::vector<std::string> tokens;
    // User numbers start at 1000 here, at 50000 for late joins and at 200000 for the town burst.
    // The largest town case needs 6,000, up to 6999, so the ranges do not overlap.
    for (int i = 0; i < count; ++i) tokens.push_back(backend.TEST_IssueToken(1000 + i));
    return tokens;
  }
  Plimora::Dev::DevBackend backend;
  std::unique_ptr<RealtimeServer> server;
};

// Polls on the caller's thread until done() holds or 20 seconds have passed. It does not report
// which, so callers look at the probe's state afterwards. The callbacks run inside Poll, so done()
// can read plain probe fields.
void WaitUntil(SessionClient& c, Probe& p, const std::function<bool()>& done) {
  auto end = Clock::now() + std::chrono::seconds(20);
  while (!done() && Clock::now() < end) {
    c.WaitForEvents(std::chrono::milliseconds(5));
    c.Poll(p);
  }
}

// Joins one at a time into the running session, each with a token the server has not seen (so each is a
// backend request), and leaves again; the start-to-result time of each, in microseconds.
std::vector<int32_t> LateJoins(VerifiedServer& verified, int count, const std::string& session = "bench") {
  std::vector<int32_t> times;
  std::vector<std::string> tokens;
  // Issued up front so that making tokens stays out of the join times.
  for (int i = 0; i < count; ++i) tokens.push_back(verified.backend.TEST_IssueToken(50000 + i));
  for (const std::string& token : tokens) {
    Probe p;
    // Stays false: only the join is timed here, yet the probe reads the flag for each update it
    // receives.
    std::atomic<bool> never{false};
    p.measuring = &never;
    SessionClient c({"127.0.0.1", verified.server->Port()});
    StartGameMsg start;
    start.sessionName = session;
    start.token = token;
    int32_t asked = NowMicros();
    c.Start(start);
    WaitUntil(c, p, [&] { return p.started != 0; });
    // Failed joins leave no time behind, so the size of the result is also the number that
    // succeeded.
    if (p.started == 1) times.push_back(NowMicros() - asked);
    c.Leave();
  }
  return times;
}

void BM_SessionReplication(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  constexpr int kTickRate = 30;
  constexpr int kWords = 30;
  const auto measureFor = std::chrono::seconds(5);
  Debug::SetConsoleEnabled(false);
  for (auto _ : state) {
    RealtimeServerSettings settings;
    settings.tickRate = kTickRate;
    settings.workerThreads = static_cast<int32_t>(state.range(1));
    VerifiedServer verified(settings);
    RealtimeServer& server = *verified.server;
    std::vector<std::string> tokens = verified.Tokens(clients);
    std::atomic<bool> measuring{false}, stop{false};
    std::atomic<uint64_t> uplink{0};
    // One place for each client and one for the main thread. Each thread has to arrive exactly
    // once, or the others wait for ever; the time limit in WaitUntil lets a client arrive even if
    // its join or the spawns never complete.
    std::barrier ready(clients + 1);
    // Sized before the threads start and never resized, because each thread keeps a reference to
    // its own element.
    std::vector<Probe> probes(clients);
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i) {
      threads.emplace_back([&, i] {
        Probe& p = probes[i];
        p.measuring = &measuring;
        SessionClient c({"127.0.0.1", server.Port(), std::chrono::milliseconds(5000), std::chrono::milliseconds(20000),
                         std::chrono::milliseconds(20000)});
        StartGameMsg start;
        start.sessionName = "bench";
        start.token = tokens[i];
        int32_t asked = NowMicros();
        c.Start(start);
        WaitUntil(c, p, [&] { return p.started != 0; });
        p.joinMicros = NowMicros() - asked;
        ObjectBlock* own = c.Spawn(1, c.LocalPlayer(), 0, std::vector<int32_t>(kWords, 0));
        uint32_t ownId = own ? own->id : 0;
        // Waits for the objects of the other clients, so that measuring begins with the whole
        // session visible to each.
        WaitUntil(c, p, [&] { return p.objects >= clients - 1; });
        ready.arrive_and_wait();
        auto period = std::chrono::microseconds(1000000 / kTickRate);
        // With 50 clients and a period of 33,333 us, client 25 starts 16,666 us after its own
        // clock reading.
        auto next = Clock::now() + period * i / clients;  // clients tick out of phase, as real ones do
        int32_t tick = 0;
        while (!stop) {
          c.WaitForEvents(std::chrono::duration_cast<std::chrono::microseconds>(next - Clock::now()));
          c.Poll(p);
          // Incoming data can end the wait before the tick is due; the client then handles it and
          // goes back to waiting.
          if (Clock::now() < next) continue;
          // Advances from the planned time, not from now, so one late tick does not lower the
          // average rate.
          next += period;
          ++tick;
          if (ObjectBlock* o = c.Find(ownId)) {
            // The tick number is part of the value, so each of these words differs from its last
            // one and has to be sent.
            for (int w = 1; w < kWords; ++w) o->words[w] = tick * 31 + w;
            // Stamped last, directly before SendChanges, to keep the filling of the other words
            // out of the delay.
            o->words[0] = NowMicros();
          }
          std::size_t sent = c.SendChanges();
          if (measuring) uplink += sent;
        }
      });
    }
    ready.arrive_and_wait();
    // Lets the burst of joins and spawns die down before the first snapshot.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    RealtimeServerStats before = server.Stats();
    measuring = true;
    auto start = Clock::now();
    std::this_thread::sleep_for(measureFor);
    measuring = false;
    // The time actually slept, which can exceed the five seconds asked for; the rates below divide
    // by it.
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    RealtimeServerStats after = server.Stats();
    // Runs after the second snapshot and with measuring off, so these joins add nothing to the
    // CPU, byte or delay figures, but before stop, so the session is still replicating.
    std::vector<int32_t> late = LateJoins(verified, 30);
    stop = true;
    // The probes' fields are not atomic; only after these joins may the main thread read them.
    for (auto& t : threads) t.join();
    std::vector<int32_t> all, joins;
    for (auto& p : probes) all.insert(all.end(), p.delays.begin(), p.delays.end());
    for (auto& p : probes) joins.push_back(p.joinMicros);
    state.counters["joins_failed"] = static_cast<double>(std::count_if(probes.begin(), probes.end(), [](const Probe& p) { return p.started != 1; }));
    // All clients at once, on their own threads: mostly the machine's scheduling of that burst.
    state.counters["burst_join_p50_ms"] = Percentile(joins, 0.50);
    state.counters["burst_join_p99_ms"] = Percentile(joins, 0.99);
    // One join into the running session, replication going on.
    state.counters["late_joins_ok"] = static_cast<double>(late.size());
    state.counters["join_p50_ms"] = Percentile(late, 0.50);
    state.counters["join_p99_ms"] = Percentile(late, 0.99);
    uint64_t ticks = after.ticks - before.ticks;
    // Divides by the ticks the server counted, while the next counter divides by the nominal
    // number, 5 s x 30 = 150. The two part when the server's count is not the nominal one.
    state.counters["server_cpu_ms_per_flush"] = (after.threadCpuSeconds - before.threadCpuSeconds) * 1000.0 / ticks;
    state.counters["server_cpu_ms_per_tick"] = (after.threadCpuSeconds - before.threadCpuSeconds) * 1000.0 / (seconds * kTickRate);
    state.counters["server_cpu_us_per_client_tick"] =
        (after.threadCpuSeconds - before.threadCpuSeconds) * 1e6 / (seconds * kTickRate) / clients;
    state.counters["workers"] = after.workers;
    // CPU seconds per second of wall time: 1.0 is one core fully used.
    state.counters["server_cpu_share"] = (after.threadCpuSeconds - before.threadCpuSeconds) / seconds;
    state.counters["down_bytes_per_client_s"] = (after.bytesSent - before.bytesSent) / seconds / clients;
    state.counters["up_bytes_per_client_s"] = uplink.load() / seconds / clients;
    state.counters["updates_received"] = static_cast<double>(all.size());
    state.counters["p50_ms"] = Percentile(all, 0.50);
    state.counters["p99_ms"] = Percentile(all, 0.99);
    // Read now rather than from the second snapshot, so the checks for the 30 late joins are
    // included.
    state.counters["backend_requests"] = static_cast<double>(server.Stats().tokenChecks);
  }
}
// One iteration, since the body sets its own measuring time. The 200-client case alternates
// between one worker and one per core, twice each, for comparison within one run.
BENCHMARK(BM_SessionReplication)
    ->Args({50, 0})
    ->Args({200, 1})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Args({200, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// Deals clients out in turn: with 100 sessions, clients 0, 100, 200 and so on share town-0. As the
// client count is sessions x perSession, each town gets exactly perSession of them.
std::string TownName(int i, int sessions) { return "town-" + std::to_string(i % sessions); }

// Waits (polling the drivers' counters) until every client asked has its answer, a minute at most.
void WaitForAnswers(const std::vector<std::unique_ptr<RealtimeTownDriver>>& drivers, int count) {
  auto end = Clock::now() + std::chrono::seconds(60);
  // The count runs over all drivers and is cumulative, so a later wait has to include the clients
  // asked earlier. Running out of time is not reported; missing joins show in the counters.
  auto answered = [&] {
    int n = 0;
    for (const auto& d : drivers) n += d->Answered();
    return n;
  };
  while (answered() < count && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// Sessions of 20 clients on loopback, moving at 30 Hz with verified joins, all driven by a few threads
// through epoll (RealtimeTownDriver); then 30 joins one at a time and a burst of 500 at once, replication
// going on. The third argument is the server's worker threads.
void BM_TownScale(benchmark::State& state) {
  const int sessions = static_cast<int>(state.range(0));
  const int perSession = static_cast<int>(state.range(1));
  const int clients = sessions * perSession;
  constexpr int kTickRate = 30;
  constexpr int kBurst = 500;
  constexpr int kDrivers = 4;
  Debug::SetConsoleEnabled(false);
  for (auto _ : state) {
    RealtimeServerSettings settings;
    settings.tickRate = kTickRate;
    settings.workerThreads = static_cast<int32_t>(state.range(2));
    // One address stands for many phones here.
    settings.maxConnections = 1 << 14;
    // The largest case is 300 x 20 = 6,000 clients plus the burst of 500, well under the 16,384
    // connections allowed in total, and all of them come from the loopback address.
    settings.maxConnectionsPerAddress = 1 << 16;
    settings.tokenChecksPerAddress = 1 << 20;
    settings.maxPendingTokenChecks = 1 << 14;
    settings.tokenCheckTimeout = std::chrono::milliseconds(20000);
    VerifiedServer verified(settings);
    RealtimeServer& server = *verified.server;
    std::vector<std::string> tokens = verified.Tokens(clients), burstTokens;
    for (int i = 0; i < kBurst; ++i) burstTokens.push_back(verified.backend.TEST_IssueToken(200000 + i));
    std::atomic<bool> measuring{false}, stop{false}, burst{false};
    std::vector<std::unique_ptr<RealtimeTownDriver>> drivers;
    // All drivers exist before the first thread starts, so the threads and WaitForAnswers can
    // index the vector while it no longer changes.
    for (int d = 0; d < kDrivers; ++d)
      drivers.push_back(std::make_unique<RealtimeTownDriver>(server.Port(), kTickRate, measuring, NowMicros));
    std::vector<std::thread> threads;
    for (int d = 0; d < kDrivers; ++d) {
      threads.emplace_back([&, d] {
        RealtimeTownDriver& driver = *drivers[d];
        // Each thread takes every fourth client: driver 1 gets 1, 5, 9 and so on. With 100
        // sessions a whole town falls to one driver (1, 101, 201); with 125 it is spread over
        // several (1, 126, 251).
        for (int i = d; i < clients; i += kDrivers) driver.Join(TownName(i, sessions), tokens[i], true);
        bool burstAsked = false;
        while (!stop) {
          // The main thread only raises the flag; each driver asks for its own share of the burst,
          // so Join and Step stay on one thread. burstAsked makes that happen once.
          if (burst && !burstAsked) {
            for (int i = d; i < kBurst; i += kDrivers) driver.Join(TownName(i, sessions), burstTokens[i], false);
            burstAsked = true;
          }
          driver.Step();
        }
      });
    }
    WaitForAnswers(drivers, clients);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    RealtimeServerStats before = server.Stats();
    measuring = true;
    auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    measuring = false;
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    RealtimeServerStats after = server.Stats();
    // One town takes all the late joins, and the burst starts only when they are done, so it
    // cannot lengthen their times.
    std::vector<int32_t> late = LateJoins(verified, 30, "town-0");
    burst = true;
    // Includes the first clients because the answers are counted from the start of the run.
    WaitForAnswers(drivers, clients + kBurst);
    stop = true;
    for (auto& t : threads) t.join();
    std::vector<int32_t> all, burstJoins;
    int movers = 0;
    double objects = 0;
    for (auto& d : drivers) {
      for (auto& c : d->Clients()) {
        if (c.started != 1) continue;
        // Burst clients joined with moves off: they give a join time but no delays, and do not
        // count as movers.
        if (!c.moves) {
          burstJoins.push_back(c.joinMicros);
          continue;
        }
        ++movers;
        objects += c.objects;
        all.insert(all.end(), c.delays.begin(), c.delays.end());
      }
    }
    double cpuMs = (after.threadCpuSeconds - before.threadCpuSeconds) * 1000.0;
    // Every mover hears every other of its session each tick; the rest never reached it.
    double expected = static_cast<double>(movers) * (perSession - 1) * kTickRate * seconds;
    state.counters["workers"] = after.workers;
    state.counters["clients"] = clients;
    state.counters["joins_ok"] = movers;
    state.counters["objects_per_client"] = movers ? objects / movers : 0;
    state.counters["join_p50_ms"] = Percentile(late, 0.50);
    state.counters["join_p99_ms"] = Percentile(late, 0.99);
    state.counters["burst500_ok"] = static_cast<double>(burstJoins.size());
    state.counters["burst500_join_p50_ms"] = Percentile(burstJoins, 0.50);
    state.counters["burst500_join_p99_ms"] = Percentile(burstJoins, 0.99);
    state.counters["server_cpu_ms_per_tick"] = cpuMs / (seconds * kTickRate);
    state.counters["server_cpu_ms_per_tick_per_core"] = cpuMs / (seconds * kTickRate) / after.workers;
    state.counters["server_cpu_us_per_client_tick"] = cpuMs * 1000.0 / (seconds * kTickRate) / clients;
    state.counters["updates_received"] = static_cast<double>(all.size());
    state.counters["updates_share"] = expected > 0 ? all.size() / expected : 0;
    state.counters["p50_ms"] = Percentile(all, 0.50);
    state.counters["p99_ms"] = Percentile(all, 0.99);
    state.counters["backend_requests"] = static_cast<double>(server.Stats().tokenChecks);
  }
}
// Sessions, clients per session, workers. The first two cases differ only in the workers; the rest
// grow from 2,500 to 6,000 clients at one worker per core.
BENCHMARK(BM_TownScale)
    ->Args({100, 20, 1})
    ->Args({100, 20, 0})
    ->Args({125, 20, 0})
    ->Args({150, 20, 0})
    ->Args({175, 20, 0})
    ->Args({200, 20, 0})
    ->Args({250, 20, 0})
    ->Args({300, 20, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

void BM_RpcDelivery(benchmark::State& state) {
  const int receivers = static_cast<int>(state.range(0));
  constexpr int kRate = 1000;
  Debug::SetConsoleEnabled(false);
  for (auto _ : state) {
    VerifiedServer verified({});
    RealtimeServer& server = *verified.server;
    std::vector<std::string> tokens = verified.Tokens(receivers + 1);
    std::atomic<bool> measuring{false}, stop{false};
    // Index 0 is the caller, which owns the object; the others are the receivers.
    std::vector<Probe> probes(receivers + 1);
    std::atomic<uint32_t> objectId{0};
    std::atomic<int> joined{0};
    std::vector<std::thread> threads;
    for (int i = 0; i <= receivers; ++i) {
      threads.emplace_back([&, i] {
        Probe& p = probes[i];
        p.measuring = &measuring;
        SessionClient c({"127.0.0.1", server.Port()});
        StartGameMsg start;
        start.sessionName = "calls";
        start.token = tokens[i];
        c.Start(start);
        WaitUntil(c, p, [&] { return p.started != 0; });
        if (i == 0) objectId = c.Spawn(1, c.LocalPlayer(), 0, {})->id;
        // A receiver counts as joined once it knows the object the calls are made on; the caller
        // has nothing to wait for.
        WaitUntil(c, p, [&] { return i == 0 || p.objects == 1; });
        ++joined;
        auto next = Clock::now();
        while (!stop) {
          if (i != 0) {
            c.WaitForEvents(std::chrono::milliseconds(5));
            c.Poll(p);
            continue;
          }
          c.Poll(p);
          // Sleeps to a planned time 1,000 us after the last one, so time spent sending does not
          // slow the rate.
          std::this_thread::sleep_until(next);
          next += std::chrono::microseconds(1000000 / kRate);
          // No calls until all clients are ready; the schedule moves on meanwhile, so no backlog
          // of calls builds up.
          if (joined < receivers + 1) continue;
          RpcMsg m;
          m.objectId = objectId;
          m.rpcNumber = 1;
          m.sources = kRoleStateAuthority;
          // Addresses all three roles, the caller's own included.
          m.targets = kRoleStateAuthority | kRoleInputAuthority | kRoleProxies;
          int32_t now = NowMicros();
          m.args.resize(4);
          std::memcpy(m.args.data(), &now, 4);
          c.SendRpc(std::move(m));
        }
      });
    }
    while (joined < receivers + 1) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    measuring = true;
    auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    measuring = false;
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    stop = true;
    for (auto& t : threads) t.join();
    std::vector<int32_t> all;
    for (auto& p : probes) all.insert(all.end(), p.delays.begin(), p.delays.end());
    // Counts receptions, not calls: 1,000 calls a second reaching 10 receivers make 10,000, and
    // deliveries back to the caller add to that.
    state.counters["calls_delivered_per_s"] = all.size() / seconds;
    state.counters["p50_ms"] = Percentile(all, 0.50);
    state.counters["p99_ms"] = Percentile(all, 0.99);
    state.counters["backend_requests"] = static_cast<double>(server.Stats().tokenChecks);
  }
}
BENCHMARK(BM_RpcDelivery)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
