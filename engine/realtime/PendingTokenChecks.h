// PendingTokenChecks: the chat and voice connects whose token is being checked, at most one per peer. A
// check's answer reaches its callback only while the peer is still waiting for it; a refusal is logged
// (the token redacted). Owned by a host; server thread only.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/realtime/PeerSender.h"
#include "engine/realtime/TokenCheckLimits.h"

namespace Engine::Realtime {

// Whether a user (decimal) may enter a chat channel or voice room of that name; none admits everyone.
using EntryCheck = std::function<bool(const std::string& name, const std::string& user)>;

class PendingTokenChecks {
 public:
  // refusal is empty when admitted; userId is then the token's user as decimal text.
  using Done = std::function<void(const std::string& refusal, const std::string& userId)>;

  PendingTokenChecks(TokenCheckLimits& gate, std::string where) : gate_(gate), where_(std::move(where)) {}

  bool Has(PeerId peer) const { return attempts_.count(peer) > 0; }
  // Checks the token and that claimedUserId (when not empty) is the user it names.
  void Start(PeerId peer, const std::string& token, const std::string& claimedUserId, Done done);
  void Forget(PeerId peer) { attempts_.erase(peer); }

 private:
  TokenCheckLimits& gate_;
  std::string where_;  // "RealtimeServer chat", for the log
  std::unordered_map<PeerId, uint64_t> attempts_;
  uint64_t lastAttempt_ = 0;
};

}  // namespace Engine::Realtime
