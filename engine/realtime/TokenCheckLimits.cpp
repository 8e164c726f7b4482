#include "engine/realtime/TokenCheckLimits.h"

#include <algorithm>

namespace Engine::Realtime {
namespace {

using Clock = TokenCheckLimits::Clock;

// Addresses kept without a connection, at most; each is a few dozen bytes.
constexpr std::size_t kMaxIdleAddresses = 16 * 1024;

// Refills a budget of perMinute checks, which is also how many it holds, and takes one if it can.
template <class Bucket>
bool Take(Bucket& b, int32_t perMinute, Clock::time_point now) {
  double seconds = std::chrono::duration<double>(now - b.refilled).count();
  b.tokens = std::min<double>(perMinute, b.tokens + seconds * perMinute / 60.0);
  b.refilled = now;
  if (b.tokens < 1) return false;
  b.tokens -= 1;
  return true;
}

}  // namespace

TokenCheckLimits::TokenCheckLimits(Limits limits, TokenGate& gate, AddressOf addressOf, Cut cut)
    : limits_(limits), gate_(gate), addressOf_(std::move(addressOf)), cut_(std::move(cut)) {}

TokenCheckLimits::Peer& TokenCheckLimits::PeerOf(PeerId peer) {
  auto [it, fresh] = peers_.try_emplace(peer);
  if (fresh) {
    auto now = Clock::now();
    ForgetIdle(now);
    it->second.budget = {double(limits_.perConnection), now};
    it->second.address = addressOf_(peer);
    auto [address, first] = addresses_.try_emplace(it->second.address);
    if (first) address->second.budget = {double(limits_.perAddress), now};
    ++address->second.peers;
  }
  return it->second;
}

bool TokenCheckLimits::Spend(PeerId peer) {
  Peer& p = PeerOf(peer);
  Address& a = addresses_.at(p.address);
  auto now = Clock::now();
  // The address pays only for what its connection may ask.
  Bucket probe = p.budget;
  if (!Take(probe, limits_.perConnection, now)) {
    p.budget = probe;
    return false;
  }
  if (!Take(a.budget, limits_.perAddress, now)) return false;
  p.budget = probe;
  return true;
}

void TokenCheckLimits::Check(PeerId peer, const std::string& token, TokenGate::Done done) {
  PeerOf(peer);
  gate_.Check(
      token,
      [this, peer, done = std::move(done)](const TokenCheck& check) {
        done(check);
        Count(peer, check.verdict);
      },
      [this, peer] { return Spend(peer); });
}

void TokenCheckLimits::Count(PeerId peer, TokenVerdict verdict) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return;  // closed meanwhile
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
  auto address = addresses_.find(it->second.address);
  if (address != addresses_.end() && --address->second.peers <= 0) idle_.emplace_back(Clock::now(), address->first);
  peers_.erase(it);
}

void TokenCheckLimits::ForgetIdle(Clock::time_point now) {
  while (!idle_.empty() && (idle_.size() > kMaxIdleAddresses || now - idle_.front().first >= std::chrono::minutes(1))) {
    auto address = addresses_.find(idle_.front().second);
    if (address != addresses_.end() && address->second.peers <= 0) addresses_.erase(address);
    idle_.pop_front();
  }
}

}  // namespace Engine::Realtime
