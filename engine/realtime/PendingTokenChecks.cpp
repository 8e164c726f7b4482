/*
 * Ties each token check to the attempt that began it, so that an answer arriving late reaches no
 * one.
 */
#include "engine/realtime/PendingTokenChecks.h"

#include "engine/core/Log.h"

namespace Engine::Realtime {

void PendingTokenChecks::Start(PeerId peer, const std::string& token, const std::string& claimedUserId, Done done) {
  // Numbers are not reused, so a second Start for a peer makes the first one's answer stale, and
  // its done is not called.
  uint64_t attempt = attempts_[peer] = ++lastAttempt_;
  gate_.Check(peer, token, [this, peer, attempt, claimedUserId, done = std::move(done)](const TokenCheck& check) {
    auto it = attempts_.find(peer);
    if (it == attempts_.end() || it->second != attempt) return;  // the peer left meanwhile
    // Erased before done runs, so done may start another check for this peer.
    attempts_.erase(it);
    std::string refusal = RefusalOf(check, claimedUserId);
    if (!refusal.empty())
      Debug::LogWarning(where_ + ": connect of peer " + std::to_string(peer) + " refused: " + refusal + " (token " +
                        kRedactedToken + ")");
    done(refusal, refusal.empty() ? std::to_string(check.userId) : std::string());
  });
}

}  // namespace Engine::Realtime
