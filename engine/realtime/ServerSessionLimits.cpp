// ServerSession, the parts that keep a session joinable whatever one player does: the object budget,
// join snapshots streamed within the joiner's budget, and capped session properties sent as changes.
#include "engine/core/Log.h"
#include "engine/realtime/PeerLog.h"
#include "engine/realtime/ServerSession.h"

namespace Engine::Realtime {
namespace {

std::string SessionWhere(const ServerSession& s) { return "RealtimeServer [" + Excerpt(s.Name()) + "]: "; }

}  // namespace

void ServerSession::Remove(std::unordered_map<uint32_t, Object>::iterator it) {
  budget_.Remove(it->second.stateAuthority, it->second.words.size());
  auto slot = objectsOfSlot_.find(static_cast<int32_t>(it->first >> 16));
  if (slot != objectsOfSlot_.end() && --slot->second <= 0) objectsOfSlot_.erase(slot);
  objects_.erase(it);
}

// Sends objects while the joiner's unsent bytes stay under half a frame's worth; at least one when it
// has nothing unsent, so that a big object still goes.
void ServerSession::StreamSnapshot(PeerId peer, PendingSnapshot& pending) {
  while (!pending.empty()) {
    auto it = objects_.find(pending.back());
    if (it == objects_.end()) {
      pending.pop_back();
      continue;
    }
    std::size_t queued = out_.Queued(peer);
    std::size_t size = 64 + it->second.words.size() * 4;
    if (queued > 0 && queued + size > config_.limits.frameBytes / 2) return;
    pending.pop_back();
    out_.Send(peer, Encode(Snapshot(it->second)));
  }
}

void ServerSession::StreamSnapshots() {
  for (auto it = snapshots_.begin(); it != snapshots_.end();) {
    StreamSnapshot(it->first, it->second);
    it = it->second.empty() ? snapshots_.erase(it) : std::next(it);
  }
}

std::string ServerSession::PropertiesRefusal(const Properties& merged) const {
  if (static_cast<int32_t>(merged.size()) > config_.limits.maxProperties)
    return std::to_string(merged.size()) + " properties, more than " + std::to_string(config_.limits.maxProperties);
  for (const auto& [key, value] : merged)
    if (key.empty() || static_cast<int32_t>(key.size()) > config_.limits.maxPropertyKeyBytes)
      return "a property name of " + std::to_string(key.size()) + " bytes";
  return {};
}

bool ServerSession::OnSetProperties(PeerId peer, const Properties& properties) {
  if (!IsMaster(peer, "session properties")) return false;
  Properties changed;
  for (const auto& [key, value] : properties) {
    auto it = config_.properties.find(key);
    if (it == config_.properties.end() || it->second != value) changed[key] = value;
  }
  if (changed.empty()) return false;
  Properties merged = config_.properties;
  for (const auto& [key, value] : changed) merged[key] = value;
  if (std::string why = PropertiesRefusal(merged); !why.empty()) {
    out_.Warn(peer, SessionWhere(*this) + "session properties refused: " + why);
    return false;
  }
  config_.properties = std::move(merged);
  Broadcast(EncodeShared(SessionPropertiesChangedMsg{changed}));
  return true;
}

}  // namespace Engine::Realtime
