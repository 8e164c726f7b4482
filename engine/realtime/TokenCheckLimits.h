// TokenCheckLimits: how many token checks one connection and one address may send to the backend, and
// the cut of a connection whose tokens keep failing, so that no client can make the backend too busy to
// vouch for the others. Answers already kept by the gate cost nothing. Owned by the server core and
// used by its hosts; server thread only.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/realtime/PeerSender.h"
#include "engine/realtime/TokenGate.h"

namespace Engine::Realtime {

class TokenCheckLimits {
 public:
  using Clock = std::chrono::steady_clock;
  struct Limits {
    int32_t perConnection = 8;   // checks a minute, and at once
    int32_t perAddress = 1200;   // checks a minute, and at once; many phones share a carrier address
    int32_t failuresToCut = 5;   // refused tokens in a row that end a connection
  };
  using AddressOf = std::function<std::string(PeerId)>;
  using Cut = std::function<void(PeerId, const std::string& why)>;

  TokenCheckLimits(Limits limits, TokenGate& gate, AddressOf addressOf, Cut cut);

  // Checks the peer's token within its budgets; done runs on the server thread, also when throttled.
  void Check(PeerId peer, const std::string& token, TokenGate::Done done);
  void OnPeerClosed(PeerId peer);

 private:
  struct Bucket {
    double tokens = 0;
    Clock::time_point refilled;
  };
  struct Peer {
    Bucket budget;
    std::string address;
    int32_t failures = 0;
  };
  struct Address {
    Bucket budget;
    int32_t peers = 0;
  };

  Peer& PeerOf(PeerId peer);
  // Forgets addresses without connections whose budget is whole again, and the oldest past the bound.
  void ForgetIdle(Clock::time_point now);
  bool Spend(PeerId peer);
  void Count(PeerId peer, TokenVerdict verdict);

  Limits limits_;
  TokenGate& gate_;
  AddressOf addressOf_;
  Cut cut_;
  std::unordered_map<PeerId, Peer> peers_;
  // An address outlives its connections until its budget is whole again: reconnecting must not refill it.
  std::unordered_map<std::string, Address> addresses_;
  std::deque<std::pair<Clock::time_point, std::string>> idle_;  // oldest first
};

}  // namespace Engine::Realtime
