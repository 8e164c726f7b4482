/*
 * Turns decoded frames from peers into calls on the sessions they belong to. A start passes
 * through three steps: Start validates it and parks it in checking_, OnTokenChecked matches the
 * answer to the parked attempt, and Admit creates or finds the session and joins the peer.
 * Sessions are owned by sessions_, while sessionOfPeer_ holds plain pointers into it, so a peer's
 * entry must go before its session is erased. A change to a session is followed by Touch, and Tick
 * flushes the sessions before it sends list changes.
 */
#include "engine/realtime/SessionHost.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/realtime/PeerLog.h"
#include "engine/realtime/StateDelta.h"

namespace Engine::Realtime {
namespace {

// Sent to the client as the reason of a refused start. The duplicate-user code is compared with
// what Join returns, to choose the error text.
constexpr uint8_t kReasonError = 1;
constexpr uint8_t kReasonAuthenticationFailed = 15;
constexpr uint8_t kReasonDuplicateUser = 16;
constexpr uint8_t kReasonBackendNoAnswer = 17;

template <class T>
WireStatus Read(const FrameView& f, T& msg) {
  return Decode(f.payload, f.size, msg);
}

}  // namespace

SessionHost::SessionHost(Settings settings, PeerSender& out, TokenCheckLimits& tokens, SessionMembers& members,
                         Publish publish)
    : settings_(settings), out_(out), tokens_(tokens), members_(members), publish_(std::move(publish)) {
  // The default captures this, so the host must stay at one address for as long as publish_ can be
  // called.
  if (!publish_) publish_ = [this](Listing listing) { OnListing(std::move(listing)); };
}

ServerSession* SessionHost::SessionOf(PeerId peer) {
  auto it = sessionOfPeer_.find(peer);
  return it == sessionOfPeer_.end() ? nullptr : it->second;
}

WireStatus SessionHost::Handle(PeerId peer, const FrameView& f) {
  if (f.type == MessageType::StartGame) {
    StartGameMsg msg;
    if (auto s = Read(f, msg); !s.ok()) return s;
    return Start(peer, std::move(msg));
  }
  if (f.type == MessageType::JoinLobby) {
    JoinLobbyMsg msg;
    if (auto s = Read(f, msg); !s.ok()) return s;
    JoinLobby(peer, std::move(msg));
    return {};
  }
  if (f.type == MessageType::LeaveSession) {
    LeaveSessionMsg msg;
    if (auto s = Read(f, msg); !s.ok()) return s;
    // Also cancels a start still being checked: its late answer then finds no entry and cannot put
    // the peer into a session after it has left.
    checking_.erase(peer);
    LeaveSession(peer);
    return {};
  }
  ServerSession* session = SessionOf(peer);
  // Messages for a session the peer has just left are late, not malformed; they are still decoded.
  WireStatus status;
  // Just Spawn and StateUpdate pass on a status from the session, which can close the peer. For
  // the other types a well-formed message keeps the link whatever the session makes of it.
  switch (f.type) {
    case MessageType::Spawn: {
      SpawnMsg msg;
      if (status = Read(f, msg); status.ok() && session) status = session->OnSpawn(peer, msg);
      break;
    }
    case MessageType::Despawn: {
      DespawnMsg msg;
      if (status = Read(f, msg); status.ok() && session) session->OnDespawn(peer, msg.objectId);
      break;
    }
    // Without a session the delta is still walked, with a callback that accepts everything, so
    // malformed bytes fail here as they would inside one.
    case MessageType::StateUpdate:
      status = session ? session->OnState(peer, f.payload, f.size)
                       : ReadStateDelta(f.payload, f.size, [](auto...) { return true; });
      break;
    case MessageType::Rpc: {
      RpcMsg msg;
      if (status = Read(f, msg); status.ok() && session) session->OnRpc(peer, msg);
      break;
    }
    case MessageType::LoadScene: {
      LoadSceneMsg msg;
      if (status = Read(f, msg); status.ok() && session) session->OnLoadScene(peer, msg.sceneIndex);
      break;
    }
    case MessageType::SetSessionOpen: {
      SetSessionOpenMsg msg;
      if (status = Read(f, msg); status.ok() && session && session->OnSetOpen(peer, msg.isOpen))
        Touch(*session);
      break;
    }
    case MessageType::SetSessionProperties: {
      SetSessionPropertiesMsg msg;
      if (status = Read(f, msg); status.ok() && session && session->OnSetProperties(peer, msg.properties))
        Touch(*session);
      break;
    }
    default:
      return WireStatus::Fail(WireCode::UnknownType, "not a session message", 0);
  }
  return status;
}

void SessionHost::Refuse(PeerId peer, uint8_t reason, const std::string& error) {
  StartResultMsg refused;
  refused.reason = reason;
  refused.error = error;
  out_.Send(peer, Encode(refused));
}

WireStatus SessionHost::Start(PeerId peer, StartGameMsg msg) {
  // A parked start counts as well, so a peer cannot have two starts under way.
  if (SessionOf(peer) || checking_.count(peer)) {
    Refuse(peer, kReasonError, "already in a session");
    return {};
  }
  if (msg.sessionName.empty() || msg.playerCount < 0 || msg.gameMode != 0) {
    Refuse(peer, kReasonError, "a shared-mode session needs a name and a player count of 0 or more");
    return {};
  }
  if (msg.sessionName.size() > settings_.maxNameBytes || msg.lobbyName.size() > settings_.maxNameBytes) {
    Refuse(peer, kReasonError, "a session or lobby name of more than " + std::to_string(settings_.maxNameBytes) + " bytes");
    return {};
  }
  // Tells a peer's starts apart. If it starts (1), leaves and starts again (2), the answer to 1
  // finds 2 stored and is dropped.
  uint64_t attempt = ++attempts_;
  // Taken out of the message, so the token does not stay in checking_ with the parked request.
  std::string token = std::exchange(msg.token, {});
  // Stored before Check is called, so that an answer given during the call would already find its
  // entry.
  checking_[peer] = {attempt, std::move(msg)};
  tokens_.Check(peer, token, [this, peer, attempt](const TokenCheck& check) { OnTokenChecked(peer, attempt, check); });
  return {};
}

void SessionHost::OnTokenChecked(PeerId peer, uint64_t attempt, const TokenCheck& check) {
  auto it = checking_.find(peer);
  // The peer left or closed while its token was checked.
  if (it == checking_.end() || it->second.first != attempt) return;
  StartGameMsg msg = std::move(it->second.second);
  checking_.erase(it);
  if (check.verdict != TokenVerdict::Valid) {
    out_.Warn(peer, "RealtimeServer: start of \"" + Excerpt(msg.sessionName) + "\" by peer " + std::to_string(peer) +
                      " refused: " + Describe(check.verdict) + " (token " + kRedactedToken + ")");
    // Only a token the backend has judged calls for a new sign-in; no answer calls for a retry.
    Refuse(peer, IsUnanswered(check.verdict) ? kReasonBackendNoAnswer : kReasonAuthenticationFailed,
           Describe(check.verdict));
    return;
  }
  Admit(peer, msg, check.userId);
}

// Joins the peer to the named session, creating it first if needed. Lobby, scene, player limit and
// properties come from the creating request; a later joiner's values are not used. A playerCount
// of 0 takes defaultMaxPlayers, 10 gives 10.
void SessionHost::Admit(PeerId peer, const StartGameMsg& msg, int32_t userId) {
  auto& slot = sessions_[msg.sessionName];
  if (!slot) {
    ServerSession::Config config;
    config.name = msg.sessionName;
    config.lobbyName = msg.lobbyName;
    config.sceneIndex = msg.sceneIndex;
    config.maxPlayers = msg.playerCount > 0 ? msg.playerCount : settings_.defaultMaxPlayers;
    config.tickRate = settings_.tickRate;
    config.properties = msg.properties;
    config.allowSameUserTwice = settings_.allowSameUserTwice;
    config.limits = settings_.limits;
    slot = std::make_unique<ServerSession>(std::move(config), out_);
  }
  ServerSession* session = slot.get();
  if (uint8_t reason = session->Join(peer, userId); reason != 0) {
    Refuse(peer, reason, reason == kReasonDuplicateUser ? "the user is in the session already" : "refused");
    // A session just created for a refused peer has no players and would otherwise stay in the
    // map.
    if (session->IsEmpty()) sessions_.erase(msg.sessionName);
    return;
  }
  // Comes after the join has succeeded, so a refused peer keeps its place in the lobby.
  LeaveLobby(peer);
  sessionOfPeer_[peer] = session;
  members_.Add(session->Name(), userId);
  Touch(*session);
}

void SessionHost::LeaveSession(PeerId peer) {
  ServerSession* session = SessionOf(peer);
  if (!session) return;
  sessionOfPeer_.erase(peer);
  // The user is looked up while the peer is still in the session; Leave comes after.
  if (auto user = session->UserOf(peer)) members_.Remove(session->Name(), *user);
  session->Leave(peer);
  // Runs while the session still exists, because Touch reads it. This also covers the last player
  // leaving, when the session is about to be erased.
  Touch(*session);
  if (session->IsEmpty()) {
    // A copy, so the key does not depend on the session that erase destroys.
    std::string name = session->Name();
    sessions_.erase(name);
  }
}

// Clears both pending checks before leaving, so an answer that arrives after the close finds
// nothing to admit.
void SessionHost::OnPeerClosed(PeerId peer) {
  checking_.erase(peer);
  lobbyChecking_.erase(peer);
  LeaveSession(peer);
  LeaveLobby(peer);
}

void SessionHost::Tick() {
  for (auto& [name, session] : sessions_) session->Flush();
  SendListChanges(std::chrono::steady_clock::now());
}

std::string SessionHost::SessionNameOf(PeerId peer) const {
  auto it = sessionOfPeer_.find(peer);
  return it == sessionOfPeer_.end() ? std::string() : it->second->Name();
}

// Uses find, since operator[] would insert an empty slot for an unknown name, and Tick calls Flush
// on every entry without a null check.
std::optional<PeerId> SessionHost::PeerOf(const std::string& session, int32_t player) const {
  auto it = sessions_.find(session);
  return it == sessions_.end() ? std::nullopt : it->second->PeerOf(player);
}

}  // namespace Engine::Realtime
