// RealtimeServer: the realtime service on one address: shared-mode sessions with their custom lobbies,
// text-chat channels and voice rooms, over our own framed protocol on TCP. It runs on a thread of its
// own; Start, Stop and the other calls may come from any thread. Tests own one each; the realtime-server
// app owns one for the process.
//
//   Engine::RealtimeServer server;            // settings: address "127.0.0.1", port 0 (ephemeral)
//   ASSERT_TRUE(server.Start());
//   client.Connect("127.0.0.1", server.Port());
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

struct RealtimeServerSettings {
  std::string address = "127.0.0.1";
  uint16_t port = 0;  // 0: an ephemeral port, read back with Port()
  int32_t tickRate = 30;   // the clients' network tick
  int32_t flushRate = 60;  // how often the server sends what changed; above the tick rate to cut delay
  int32_t defaultMaxPlayers = 256;  // for sessions started without a player count
  int32_t chatHistoryLength = 100;
  std::string chatAppId;   // empty: any
  std::string voiceAppId;  // empty: any
  std::chrono::milliseconds clientTimeout{10000};
};

struct RealtimeServerStats {
  uint64_t ticks = 0;
  double threadCpuSeconds = 0;  // CPU time of the server thread since Start
  uint64_t framesReceived = 0;
  uint64_t bytesSent = 0;
  uint64_t connectionsRefused = 0;  // closed for a malformed or oversized frame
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

 private:
  class Core;
  RealtimeServerSettings settings_;
  std::unique_ptr<Core> core_;
};

}  // namespace Engine
