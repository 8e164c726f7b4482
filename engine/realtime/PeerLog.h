// PeerLog: the server's warnings about what one peer sent, rate limited per peer so that no connection
// can flood the log, and Excerpt, the short escaped quote of a peer's text that such a line may carry,
// so that a newline or a megabyte in a name cannot forge or bloat a line. Owned by the server core;
// server thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/realtime/PeerSender.h"

namespace Engine::Realtime {

// At most max bytes of text, with control bytes, quotes and backslashes as \xNN (UTF-8 passes), and
// the full length noted when cut: "ab\x0Acd...(60000 bytes)".
std::string Excerpt(std::string_view text, std::size_t max = 48);

class PeerLog {
 public:
  using Clock = std::chrono::steady_clock;
  struct Limits {
    int32_t burst = 10;          // lines a peer may cause at once
    double perSecond = 1;        // and after that
  };

  explicit PeerLog(Limits limits) : limits_(limits) {}

  // Logs the warning unless the peer has used up its lines; the next line it may cause again tells
  // how many were left out meanwhile.
  void Warn(PeerId peer, const std::string& line);
  void Forget(PeerId peer) { peers_.erase(peer); }

 private:
  struct Budget {
    double lines = 0;
    Clock::time_point refilled;
    uint64_t suppressed = 0;
  };
  Limits limits_;
  std::unordered_map<PeerId, Budget> peers_;
};

}  // namespace Engine::Realtime
