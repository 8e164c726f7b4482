// TokenCheckLimits: how many token checks one connection and one address may send to the backend, and
// the cut of a connection whose tokens keep failing, so that no client can make the backend too busy to
// vouch for the others. Answers already kept by the gate cost nothing. Each server worker owns one, used
// by its hosts on its thread; the budgets of addresses are shared by all workers.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/realtime/PeerSender.h"
#include "engine/realtime/TokenAddressBudgets.h"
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
  // Runs a gate's answer on this owner's thread.
  using Post = std::function<void(std::function<void()>)>;

  struct Bucket {
    double tokens = 0;
    Clock::time_point refilled;
  };
  // What a connection has spent, which goes along when it moves to another worker.
  struct Peer {
    Bucket budget;
    std::string address;
    int32_t failures = 0;
  };

  TokenCheckLimits(Limits limits, TokenGate& gate, TokenAddressBudgets& addresses, Post post, AddressOf addressOf,
                   Cut cut);

  // Checks the peer's token within its budgets; done runs on the owner's thread, also when throttled.
  void Check(PeerId peer, const std::string& token, TokenGate::Done done);
  void OnPeerClosed(PeerId peer);
  // A peer leaves for another worker with what it has spent (none if it never asked), and arrives there.
  std::optional<Peer> Export(PeerId peer);
  void Import(PeerId peer, Peer spent);

 private:
  Peer& PeerOf(PeerId peer);
  bool Spend(PeerId peer);
  void Count(PeerId peer, TokenVerdict verdict);

  Limits limits_;
  TokenGate& gate_;
  TokenAddressBudgets& addresses_;
  Post post_;
  AddressOf addressOf_;
  Cut cut_;
  std::unordered_map<PeerId, Peer> peers_;
};

}  // namespace Engine::Realtime
