// SessionHost, the custom lobbies: joined with a verified token like a session, and told what changed in
// their list within a byte budget, so that sessions that change all the time cannot flood the members.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/realtime/SessionHost.h"

namespace Engine::Realtime {
namespace {

// Length prefixes and flags of one session record on the wire.
constexpr std::size_t kRecordOverhead = 32;

std::size_t SizeOf(const SessionInfoRecord& r) {
  std::size_t size = r.name.size() + r.lobbyName.size() + kRecordOverhead;
  for (const auto& [key, value] : r.properties) size += key.size() + 16;
  return size;
}

}  // namespace

void SessionHost::JoinLobby(PeerId peer, JoinLobbyMsg msg) {
  LeaveLobby(peer);
  lobbyChecking_.erase(peer);
  if (msg.lobbyName.empty() || msg.lobbyName.size() > settings_.maxNameBytes || SessionOf(peer)) {
    out_.Send(peer, Encode(LobbyJoinedMsg{false, msg.lobbyName.substr(0, settings_.maxNameBytes)}));
    return;
  }
  uint64_t attempt = ++attempts_;
  lobbyChecking_[peer] = {attempt, msg.lobbyName};
  tokens_.Check(peer, msg.token, [this, peer, attempt](const TokenCheck& check) {
    auto it = lobbyChecking_.find(peer);
    if (it == lobbyChecking_.end() || it->second.first != attempt) return;
    std::string lobby = std::move(it->second.second);
    lobbyChecking_.erase(it);
    if (check.verdict != TokenVerdict::Valid || SessionOf(peer)) {
      out_.Warn(peer, "RealtimeServer: lobby join by peer " + std::to_string(peer) + " refused: " +
                        Describe(check.verdict) + " (token " + kRedactedToken + ")");
      out_.Send(peer, Encode(LobbyJoinedMsg{false, lobby}));
      return;
    }
    EnterLobby(peer, lobby);
  });
}

void SessionHost::EnterLobby(PeerId peer, const std::string& lobby) {
  SessionListMsg list = ListOf(lobby);
  std::size_t size = 16;
  for (const auto& r : list.sessions) size += SizeOf(r);
  if (!out_.Reserve(peer, size)) return;
  Lobby& entered = lobbies_[lobby];
  if (entered.members.empty()) entered.refilled = std::chrono::steady_clock::now();
  entered.members.insert(peer);
  lobbyOfPeer_[peer] = lobby;
  out_.Send(peer, Encode(LobbyJoinedMsg{true, lobby}));
  out_.Send(peer, Encode(list));
}

void SessionHost::LeaveLobby(PeerId peer) {
  auto it = lobbyOfPeer_.find(peer);
  if (it == lobbyOfPeer_.end()) return;
  auto lobby = lobbies_.find(it->second);
  if (lobby != lobbies_.end()) {
    lobby->second.members.erase(peer);
    if (lobby->second.members.empty()) lobbies_.erase(lobby);
  }
  lobbyOfPeer_.erase(it);
}

// A lobby's list is kept by the host that serves the lobby, which may not be the session's.
void SessionHost::Touch(const ServerSession& session) {
  if (session.LobbyName().empty()) return;  // no lobby of that name can be joined
  Listing listing{session.LobbyName(), session.Name(), std::nullopt};
  if (!session.IsEmpty()) listing.record = session.Info();
  publish_(std::move(listing));
}

void SessionHost::OnListing(Listing listing) {
  if (listing.record) {
    listed_[listing.lobby][listing.session] = std::move(*listing.record);
  } else if (auto list = listed_.find(listing.lobby); list != listed_.end()) {
    list->second.erase(listing.session);
    if (list->second.empty()) listed_.erase(list);
  }
  auto lobby = lobbies_.find(listing.lobby);
  if (lobby != lobbies_.end()) lobby->second.changed.insert(listing.session);
}

SessionListMsg SessionHost::ListOf(const std::string& lobby) const {
  SessionListMsg list;
  list.lobbyName = lobby;
  if (auto listed = listed_.find(lobby); listed != listed_.end())
    for (const auto& [name, record] : listed->second) list.sessions.push_back(record);
  return list;
}

// A session that changes again before its record went out is sent once, as it is by then; past the
// budget, changes wait for the next tick.
void SessionHost::SendListChanges(std::chrono::steady_clock::time_point now) {
  const double rate = static_cast<double>(settings_.lobbyListBytesPerSecond);
  for (auto& [name, lobby] : lobbies_) {
    double seconds = std::chrono::duration<double>(now - lobby.refilled).count();
    lobby.allowance = std::min(rate, lobby.allowance + seconds * rate);
    lobby.refilled = now;
    if (lobby.changed.empty() || lobby.allowance <= 0) continue;
    SessionListChangedMsg changes;
    changes.lobbyName = name;
    auto listed = listed_.find(name);
    for (auto it = lobby.changed.begin(); it != lobby.changed.end() && lobby.allowance > 0;) {
      const SessionInfoRecord* record = nullptr;
      if (listed != listed_.end())
        if (auto found = listed->second.find(*it); found != listed->second.end()) record = &found->second;
      if (record) {
        changes.updated.push_back(*record);
        lobby.allowance -= static_cast<double>(SizeOf(changes.updated.back()));
      } else {
        changes.removed.push_back(*it);
        lobby.allowance -= static_cast<double>(it->size() + 8);
      }
      it = lobby.changed.erase(it);
    }
    SharedFrame frame = EncodeShared(changes);
    for (PeerId peer : lobby.members) out_.Send(peer, frame);
  }
}

}  // namespace Engine::Realtime
