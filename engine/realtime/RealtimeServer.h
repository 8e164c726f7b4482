// RealtimeServer: the realtime service on one address: shared-mode sessions with their custom lobbies,
// text-chat channels and voice rooms, over our own framed protocol on TCP. It accepts on a thread of its
// own and serves on a pool of worker threads, each session, lobby and voice room on one of them (see
// RealtimeWorker); Start, Stop and the other calls may come from any thread. Tests own one each; the realtime-server
// app owns one for the process.
//
//   Engine::RealtimeServer server;            // settings: address "127.0.0.1", port 0 (ephemeral)
//   ASSERT_TRUE(server.Start());
//   client.Connect("127.0.0.1", server.Port());
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/realtime/TokenVerifier.h"

namespace Engine {

struct RealtimeServerSettings {
  std::string address = "127.0.0.1";
  uint16_t port = 0;  // 0: an ephemeral port, read back with Port()
  int32_t workerThreads = 0;  // 0: one per core
  int32_t tickRate = 30;   // the clients' network tick
  int32_t flushRate = 60;  // how often the server sends what changed; above the tick rate to cut delay
  int32_t defaultMaxPlayers = 256;  // for sessions started without a player count
  int32_t chatHistoryLength = 100;
  std::string chatAppId;   // empty: any
  std::string voiceAppId;  // empty: any
  std::chrono::milliseconds clientTimeout{10000};
  // Who a client is: every join and connect presents a backend access token, which this hook checks
  // (off the server thread). Without a hook every join and connect is refused.
  TokenVerifier verifyToken;
  std::chrono::milliseconds tokenCheckTimeout{2000};
  std::chrono::milliseconds tokenCacheTime{30000};  // answers kept per token
  int32_t tokenCheckThreads = 8;
  std::size_t maxTokenBytes = 1024;        // longer tokens are refused unasked; the backend's are far shorter
  std::size_t tokenCacheEntries = 64 * 1024;
  std::size_t tokenCacheBytes = 16 * 1024 * 1024;
  std::size_t maxPendingTokenChecks = 1024;  // checks waiting for the backend at once
  int32_t tokenChecksPerConnection = 8;    // a minute, that go to the backend
  int32_t tokenChecksPerAddress = 1200;    // a minute, that go to the backend; carriers share addresses
  int32_t failedTokensToCut = 5;           // refused tokens in a row that end a connection
  bool allowSameUserTwice = false;  // one user on two connections of one session

  // Limits that keep one peer from starving the others; past them the peer is cut or its request refused.
  std::size_t peerQueueBytes = 8 * 1024 * 1024;     // unsent bytes of one peer, replies it asked for included
  std::size_t totalQueueBytes = 256 * 1024 * 1024;  // unsent bytes of all peers; past it the largest queue goes
  std::chrono::milliseconds frameDeadline{10000};   // from a frame's first byte to its last
  int32_t maxConnections = 4096;
  int32_t maxConnectionsPerAddress = 256;  // many phones share one carrier address
  int32_t maxObjectsPerPlayer = 256;
  int32_t maxWordsPerPlayer = 64 * 1024;
  int32_t maxObjectsPerSession = 4096;
  int32_t maxWordsPerSession = 1024 * 1024;
  int32_t maxSessionProperties = 64;
  std::size_t maxSessionNameBytes = 256;         // of a session's and a lobby's name
  std::size_t lobbyListBytesPerSecond = 16 * 1024;  // of session list changes to each member of a lobby
  int32_t maxPropertyKeyBytes = 64;
  int32_t chatMaxChannels = 1000;
  int32_t chatMaxChannelsPerUser = 100;  // channels one user has made that still exist
  int32_t chatMaxMessageBytes = 2048;
  std::chrono::milliseconds chatEmptyChannelGrace{60000};  // how long an empty channel keeps its history
};

struct RealtimeServerStats {
  uint64_t ticks = 0;  // of the first worker
  int32_t workers = 0;
  double threadCpuSeconds = 0;  // CPU time of the worker threads since Start, summed
  uint64_t framesReceived = 0;
  uint64_t bytesSent = 0;
  uint64_t connectionsRefused = 0;  // closed for a malformed or oversized frame
  uint64_t connectionsCut = 0;      // closed for a time-out, a queue overflow, a budget or a deadline
  uint64_t connectionsCapped = 0;   // turned away at accept by a connection cap
  uint64_t acceptFailures = 0;
  uint64_t connectionsMoved = 0;    // handed to the worker of the session, lobby or room they asked for
  std::size_t queuedBytes = 0;      // unsent bytes of all peers now
  std::size_t peakQueuedBytes = 0;  // the most they ever were
  std::size_t chatChannels = 0;
  std::size_t chatHistoryBytes = 0;  // text and sender ids kept in chat histories
  uint64_t tokenChecks = 0;  // requests that went to the token verifier
  std::size_t tokenCacheEntries = 0;  // answers the token gate keeps
  std::size_t tokenCacheBytes = 0;
  std::size_t pendingTokenChecks = 0;  // checks waiting for the verifier
};

class RealtimeServer {
 public:
  explicit RealtimeServer(RealtimeServerSettings settings = {});
  ~RealtimeServer();
  RealtimeServer(const RealtimeServer&) = delete;
  RealtimeServer& operator=(const RealtimeServer&) = delete;

  // Binds and starts serving; false (logged) when the address cannot be bound.
  bool Start();
  void Stop();
  bool IsRunning() const;
  uint16_t Port() const;
  RealtimeServerStats Stats() const;

  // Cuts a session player's connection without a goodbye, as a network drop would.
  void TEST_DropPlayer(const std::string& session, int32_t player);
  // Stops sending to a session player, heartbeats included, so that its client times out.
  void TEST_SilencePlayer(const std::string& session, int32_t player);
  std::size_t TEST_SessionCount() const;
  // The worker that serves a session, lobby or voice room of that name; and a way to hold it: until
  // the returned function is called, that worker does nothing, as if its sessions took all its time.
  std::size_t TEST_WorkerOf(const std::string& name) const;
  std::function<void()> TEST_HoldWorker(std::size_t worker);

 private:
  class Core;
  RealtimeServerSettings settings_;
  std::unique_ptr<Core> core_;
};

}  // namespace Engine
