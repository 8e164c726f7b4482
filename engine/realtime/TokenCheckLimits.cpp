/*
 * Charges a token check that has to reach the verifier to its connection and its address, and
 * counts refusals in a row. Check hands Spend to the gate as its permission hook, so an answer
 * from the cache takes no budget. Answers are posted back to the owner's thread, where done runs
 * and Count may cut the connection. peers_ has no lock and relies on that one thread.
 */
#include "engine/realtime/TokenCheckLimits.h"

namespace Engine::Realtime {

TokenCheckLimits::TokenCheckLimits(Limits limits, TokenGate& gate, TokenAddressBudgets& addresses, Post post,
                                   AddressOf addressOf, Cut cut)
    : limits_(limits),
      gate_(gate),
      addresses_(addresses),
      post_(std::move(post)),
      addressOf_(std::move(addressOf)),
      cut_(std::move(cut)) {}

TokenCheckLimits::Peer& TokenCheckLimits::PeerOf(PeerId peer) {
  auto [it, fresh] = peers_.try_emplace(peer);
  if (fresh) {
    it->second.budget = {double(limits_.perConnection), Clock::now()};
    it->second.address = addressOf_(peer);
    addresses_.Attach(it->second.address);
  }
  return it->second;
}

bool TokenCheckLimits::Spend(PeerId peer) {
  Peer& p = PeerOf(peer);
  // The address pays only for what its connection may ask.
  Bucket probe = p.budget;
  // A refused probe is still stored, as it carries the refill up to now. At 8 a minute, one check
  // comes back every 7.5 seconds.
  if (!TakeFromBudget(probe, limits_.perConnection, Clock::now())) {
    p.budget = probe;
    return false;
  }
  if (!addresses_.Take(p.address)) return false;
  p.budget = probe;
  return true;
}

void TokenCheckLimits::Check(PeerId peer, const std::string& token, TokenGate::Done done) {
  // Creates the record even if the gate never calls Spend, so that Count finds the peer when a
  // kept refusal comes back.
  PeerOf(peer);
  // The gate answers on its own threads, or at once: the answer comes back through this owner's thread.
  auto answered = [this, peer, done = std::move(done)](const TokenCheck& check) {
    done(check);
    Count(peer, check.verdict);
  };
  gate_.Check(
      token, [this, answered = std::move(answered)](const TokenCheck& check) { post_([answered, check] { answered(check); }); },
      [this, peer] { return Spend(peer); });
}

void TokenCheckLimits::Count(PeerId peer, TokenVerdict verdict) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return;  // closed meanwhile
  // NoAnswer ends a run just as Valid does; the other verdicts, Throttled included, add to it.
  // With failuresToCut at 5, the fifth in a row cuts.
  if (verdict == TokenVerdict::Valid || verdict == TokenVerdict::NoAnswer) {
    it->second.failures = 0;
    return;
  }
  if (++it->second.failures < limits_.failuresToCut) return;
  cut_(peer, std::to_string(it->second.failures) + " access tokens refused in a row");
}

void TokenCheckLimits::OnPeerClosed(PeerId peer) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return;
  addresses_.Detach(it->second.address);
  peers_.erase(it);
}

std::optional<TokenCheckLimits::Peer> TokenCheckLimits::Export(PeerId peer) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return std::nullopt;
  Peer spent = std::move(it->second);
  // No Detach here: the address's connection count goes along with the peer, and Import does not
  // attach again.
  peers_.erase(it);
  return spent;
}

void TokenCheckLimits::Import(PeerId peer, Peer spent) { peers_[peer] = std::move(spent); }

}  // namespace Engine::Realtime
