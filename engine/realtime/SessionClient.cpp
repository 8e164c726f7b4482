/*
 * Keeps a client's copy of the session and reports its changes through SessionEvents. Start opens
 * the link and sends the request; Poll then drains the link's events, and HandleFrame applies each
 * message to the copy before most callbacks, so that handlers see the new state. State flows one
 * way per object: SendChanges sends the words of objects under local authority, and ApplyState
 * accepts words only for the others. Callbacks may call back into the client, so several steps
 * look objects up again or walk a copy.
 */
#include "engine/realtime/SessionClient.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/realtime/StateDelta.h"

namespace Engine::Realtime {

SessionInfo ToSessionInfo(const SessionInfoRecord& r) {
  return SessionInfo(r.name, r.lobbyName, r.playerCount, r.maxPlayers, r.isOpen, r.isVisible, r.properties);
}

SessionClient::SessionClient(Settings settings) : settings_(std::move(settings)) {}

// Forgets the session but not the lobby list, and leaves nextObject_ alone, so object ids go on
// counting in the next session.
void SessionClient::Reset() {
  starting_ = inSession_ = connected_ = false;
  local_ = master_ = PlayerRef::None();
  players_.clear();
  users_.clear();
  objects_.clear();
  sceneIndex_ = -1;
  info_ = {};
}

// Leave runs first because it closes the old link, even one used only for a lobby, and its Reset
// would clear starting_. The deadline covers both connecting and the server's answer.
void SessionClient::Start(const StartGameMsg& request) {
  Leave();
  link_.Open(settings_.host, settings_.port, {settings_.connectTimeout, settings_.idleTimeout});
  SendMsg(request);
  starting_ = true;
  startDeadline_ = std::chrono::steady_clock::now() + settings_.startTimeout;
}

std::vector<SessionInfo> SessionClient::LobbyList() const {
  std::vector<SessionInfo> list;
  for (const auto& [name, r] : lobbyList_) list.push_back(ToSessionInfo(r));
  return list;
}

// Leaving a session closes its link, so a new one is opened for the lobby. The old list is cleared
// so that sessions of two lobbies do not mix.
void SessionClient::JoinLobby(const std::string& lobbyName, const std::string& token) {
  if (inSession_) Leave();
  if (!link_.IsUp() && !starting_) link_.Open(settings_.host, settings_.port, {settings_.connectTimeout, settings_.idleTimeout});
  lobbyList_.clear();
  SendMsg(JoinLobbyMsg{lobbyName, token});
}

void SessionClient::Leave() {
  if (link_.IsUp()) SendMsg(LeaveSessionMsg{});
  link_.Close();
  Reset();
}

// The deadline is checked after the drained events, so an answer that has already arrived wins
// over a timeout noticed in the same call. The steady clock keeps changes of the system time out
// of it.
void SessionClient::Poll(SessionEvents& events) {
  link_.Drain(drained_);
  for (const auto& e : drained_) Handle(e, events);
  if (starting_ && std::chrono::steady_clock::now() > startDeadline_) {
    link_.Close();
    Reset();
    events.OnStarted(false, ShutdownReason::Error, "no answer from the realtime server in time");
  }
}

void SessionClient::Handle(const Connection::Event& e, SessionEvents& events) {
  switch (e.kind) {
    case Connection::EventKind::Connected:
      connected_ = true;
      return;
    case Connection::EventKind::ConnectFailed:
      if (starting_) {
        Reset();
        events.OnStarted(false, ShutdownReason::Error, "cannot reach the realtime server: " + e.reason);
      } else {
        // With no start pending, the link was being opened for a lobby, so the failure is reported
        // as a failed lobby join.
        events.OnLobbyJoined(false, {});
      }
      return;
    case Connection::EventKind::Closed:
      connected_ = false;
      if (starting_) {
        Reset();
        events.OnStarted(false, ShutdownReason::Error, "connection closed: " + e.reason);
        return;
      }
      // The session's copy is kept here, unlike after a failed start: players and objects stay
      // readable until Leave or Start resets them, while connected_ stops SendChanges and SendRpc.
      events.OnConnectionLost(e.cause);
      return;
    case Connection::EventKind::Frame:
      if (WireStatus s = HandleFrame(e.type, e.payload, events); !s.ok()) {
        Debug::LogError("SessionClient: malformed frame of type " + std::to_string(int(e.type)) + " from the server: " +
                        s.Describe());
        // A malformed frame ends the connection, since the local copy may no longer match the
        // server's.
        link_.Close();
        connected_ = false;
        events.OnConnectionLost(CloseCause::Malformed);
      }
      return;
  }
}

// starting_ is cleared first, so the deadline in Poll no longer applies. All fields are filled
// before OnStarted, whose handler can therefore already read the session.
void SessionClient::OnStartResult(const StartResultMsg& msg, SessionEvents& events) {
  starting_ = false;
  if (!msg.ok) {
    link_.Close();
    Reset();
    events.OnStarted(false, static_cast<ShutdownReason>(msg.reason), msg.error);
    return;
  }
  inSession_ = true;
  local_ = PlayerRef(msg.localPlayer);
  master_ = PlayerRef(msg.masterPlayer);
  sceneIndex_ = msg.sceneIndex;
  tickRate_ = msg.tickRate > 0 ? msg.tickRate : 30;
  info_ = ToSessionInfo(msg.session);
  players_.clear();
  users_.clear();
  for (std::size_t i = 0; i < msg.players.size(); ++i) {
    players_.push_back(PlayerRef(msg.players[i]));
    // Guards against a user list shorter than the player list; players without an entry make
    // UserOf return nullopt.
    if (i < msg.playerUsers.size()) users_[PlayerRef(msg.players[i])] = msg.playerUsers[i];
  }
  events.OnStarted(true, ShutdownReason::Ok, {});
  // Walks a copy because a handler may call Leave, which clears players_. The local player is in
  // the server's list and is reported too.
  for (PlayerRef p : std::vector<PlayerRef>(players_)) events.OnPlayerJoined(p);
}

// Returns the decoding status, and Handle closes the link when it is not ok. Messages about
// objects that are not here are ignored with an ok status, because a local despawn can cross them
// on the way.
WireStatus SessionClient::HandleFrame(MessageType type, const std::vector<uint8_t>& payload, SessionEvents& events) {
  WireStatus s;
  switch (type) {
    case MessageType::StartResult: {
      StartResultMsg msg;
      // Without a pending start the result is decoded but not applied.
      if (s = Decode(payload, msg); s.ok() && starting_) OnStartResult(msg, events);
      return s;
    }
    case MessageType::PlayerJoined: {
      PlayerJoinedMsg msg;
      if (s = Decode(payload, msg); !s.ok()) return s;
      players_.push_back(PlayerRef(msg.player));
      users_[PlayerRef(msg.player)] = msg.userId;
      events.OnPlayerJoined(PlayerRef(msg.player));
      return s;
    }
    case MessageType::PlayerLeft: {
      PlayerLeftMsg msg;
      if (s = Decode(payload, msg); !s.ok()) return s;
      players_.erase(std::remove(players_.begin(), players_.end(), PlayerRef(msg.player)), players_.end());
      // The user entry is erased only after the event, so the handler can still ask UserOf about
      // the player who left.
      events.OnPlayerLeft(PlayerRef(msg.player));
      users_.erase(PlayerRef(msg.player));
      return s;
    }
    case MessageType::MasterChanged: {
      MasterChangedMsg msg;
      if (s = Decode(payload, msg); !s.ok()) return s;
      master_ = PlayerRef(msg.player);
      events.OnMasterChanged(master_);
      return s;
    }
    case MessageType::Spawned: {
      SpawnedMsg msg;
      if (s = Decode(payload, msg); !s.ok()) return s;
      if (msg.words.size() > kMaxObjectWords) return WireStatus::Fail(WireCode::TooLarge, "object block too large", 0);
      ObjectBlock& o = objects_[msg.objectId];
      // sent stays empty, as SendChanges reads it only for objects under local authority; it is
      // filled when the authority changes.
      o = {msg.objectId, msg.prefabId, PlayerRef(msg.stateAuthority), PlayerRef(msg.inputAuthority), msg.flags,
           std::move(msg.words), {}};
      events.OnObjectSpawned(o);
      return s;
    }
    case MessageType::Despawned: {
      DespawnedMsg msg;
      if (s = Decode(payload, msg); !s.ok()) return s;
      auto it = objects_.find(msg.objectId);
      if (it == objects_.end()) return s;
      events.OnObjectDespawned(it->second);
      // Erased by id, not by the iterator, which would be invalid if the handler had already
      // despawned the object. This path also takes back a local spawn that the server refused.
      objects_.erase(msg.objectId);
      return s;
    }
    case MessageType::AuthorityChanged: {
      AuthorityChangedMsg msg;
      if (s = Decode(payload, msg); !s.ok()) return s;
      if (ObjectBlock* o = Find(msg.objectId)) {
        o->stateAuthority = PlayerRef(msg.stateAuthority);
        o->inputAuthority = PlayerRef(msg.inputAuthority);
        // Makes the present words the baseline, so a new owner sends only what it changes from now
        // on, not the whole block.
        o->sent = o->words;
        events.OnAuthorityChanged(*o);
      }
      return s;
    }
    case MessageType::StateBatch:
      return ApplyState(payload, events);
    case MessageType::RpcDelivery: {
      RpcDeliveryMsg msg;
      if (s = Decode(payload, msg); s.ok()) events.OnRpc(msg);
      return s;
    }
    case MessageType::SceneChanged: {
      SceneChangedMsg msg;
      if (s = Decode(payload, msg); !s.ok()) return s;
      sceneIndex_ = msg.sceneIndex;
      events.OnSceneChanged(msg.sceneIndex);
      return s;
    }
    case MessageType::SessionUpdated: {
      SessionUpdatedMsg msg;
      if (s = Decode(payload, msg); !s.ok()) return s;
      info_ = ToSessionInfo(msg.session);
      events.OnSessionUpdated(info_);
      return s;
    }
    case MessageType::SessionPropertiesChanged: {
      SessionPropertiesChangedMsg msg;
      if (s = Decode(payload, msg); !s.ok()) return s;
      SessionInfo::PropertyMap merged = info_.Properties();
      // The message holds only new or altered properties; keys it does not name keep their values.
      for (const auto& [key, value] : msg.changed) merged[key] = value;
      info_ = SessionInfo(info_.Name(), info_.LobbyName(), info_.PlayerCount(), info_.MaxPlayers(), info_.IsOpen(),
                          info_.IsVisible(), std::move(merged));
      events.OnSessionUpdated(info_);
      return s;
    }
    case MessageType::LobbyJoined: {
      LobbyJoinedMsg msg;
      if (s = Decode(payload, msg); s.ok()) events.OnLobbyJoined(msg.ok, msg.lobbyName);
      return s;
    }
    case MessageType::SessionList: {
      SessionListMsg msg;
      if (s = Decode(payload, msg); !s.ok()) return s;
      lobbyList_.clear();
      for (auto& r : msg.sessions) lobbyList_[r.name] = std::move(r);
      events.OnSessionList(LobbyList());
      return s;
    }
    case MessageType::SessionListChanged: {
      SessionListChangedMsg msg;
      if (s = Decode(payload, msg); !s.ok()) return s;
      // Removals come first, so a name in both lists ends up present with its new record.
      for (const std::string& name : msg.removed) lobbyList_.erase(name);
      for (auto& r : msg.updated) lobbyList_[r.name] = std::move(r);
      events.OnSessionList(LobbyList());
      return s;
    }
    default:
      return WireStatus::Fail(WireCode::UnknownType, "not a session message", 0);
  }
}

// Copies all ranges first and raises the events afterwards, so handlers never run in the middle of
// a batch. If the batch is malformed, no change event is raised, though earlier ranges are already
// copied.
WireStatus SessionClient::ApplyState(const std::vector<uint8_t>& payload, SessionEvents& events) {
  changed_.clear();
  WireStatus s = ReadStateDelta(payload.data(), payload.size(),
                                [&](uint32_t id, uint16_t start, uint16_t count, const uint8_t* words) {
                                  auto it = objects_.find(id);
                                  // Despawned here already, or ours: the others' view of it is stale.
                                  if (it == objects_.end() || it->second.stateAuthority == local_) return true;
                                  ObjectBlock& o = it->second;
                                  if (std::size_t(start) + count > o.words.size()) return false;
                                  std::memcpy(o.words.data() + start, words, std::size_t(count) * 4);
                                  // Compares with the last id only, which is enough to merge
                                  // consecutive ranges of one object into one event.
                                  if (changed_.empty() || changed_.back() != id) changed_.push_back(id);
                                  return true;
                                });
  if (!s.ok()) return s;
  for (uint32_t id : changed_)
    if (ObjectBlock* o = Find(id)) events.OnObjectChanged(*o);
  return s;
}

// The object exists here at once, before the server has seen it; a refusal arrives later as a
// despawn. Returns null outside a session or when the block is too large.
ObjectBlock* SessionClient::Spawn(uint32_t prefabId, PlayerRef inputAuthority, uint8_t flags, std::vector<int32_t> words) {
  if (!inSession_ || words.size() > kMaxObjectWords) return nullptr;
  uint32_t id = 0;
  do {
    // The player number goes into the high half, which the server checks against the sender:
    // player 3 with counter 1 gives 196609. The loop skips counter 0 and ids still in use.
    id = (uint32_t(local_.PlayerId()) << 16) | ++nextObject_;
  } while (nextObject_ == 0 || objects_.count(id));
  ObjectBlock& o = objects_[id];
  o = {id, prefabId, local_, inputAuthority, flags, std::move(words), {}};
  // The spawn message carries these words, so SendChanges has to send only later differences.
  o.sent = o.words;
  SpawnMsg msg;
  msg.objectId = id;
  msg.prefabId = prefabId;
  msg.inputAuthority = inputAuthority.PlayerId();
  msg.flags = flags;
  msg.words = o.words;
  SendMsg(msg);
  return &o;
}

void SessionClient::Despawn(uint32_t objectId) {
  auto it = objects_.find(objectId);
  if (it == objects_.end()) return;
  // Without state authority only the local copy goes, and the server is not told, as it would
  // refuse. Later updates for the id are then ignored.
  if (it->second.stateAuthority == local_) SendMsg(DespawnMsg{{objectId}});
  objects_.erase(it);
}

std::optional<int32_t> SessionClient::UserOf(PlayerRef player) const {
  auto it = users_.find(player);
  return it == users_.end() ? std::nullopt : std::optional<int32_t>(it->second);
}

ObjectBlock* SessionClient::Find(uint32_t objectId) {
  auto it = objects_.find(objectId);
  return it == objects_.end() ? nullptr : &it->second;
}

// Returns the bytes of the whole frame, or 0 when there is nothing to send. The buffer is a
// member, so its capacity is reused from call to call.
std::size_t SessionClient::SendChanges() {
  if (!inSession_ || !connected_) return 0;
  scratch_.clear();
  std::size_t at = BeginFrame(scratch_, MessageType::StateUpdate);
  StateDeltaWriter writer(scratch_);
  for (auto& [id, o] : objects_)
    if (o.stateAuthority == local_) writer.AddChanged(id, o.words.data(), o.sent.data(), o.words.size());
  if (writer.Objects() == 0) return 0;
  writer.Finish();
  EndFrame(scratch_, at);
  std::size_t bytes = scratch_.size();
  link_.Send(scratch_);
  return bytes;
}

bool SessionClient::SendRpc(RpcMsg msg) {
  if (!inSession_ || !connected_) return false;
  SendMsg(msg);
  return true;
}

// This and the two requests below change nothing locally: the server lets only the master do them,
// and the copy follows when its broadcast comes back.
void SessionClient::LoadScene(int32_t sceneIndex) {
  if (inSession_) SendMsg(LoadSceneMsg{sceneIndex});
}
void SessionClient::SetSessionOpen(bool isOpen) {
  if (inSession_) SendMsg(SetSessionOpenMsg{isOpen});
}
void SessionClient::UpdateSessionProperties(const Properties& properties) {
  if (inSession_) SendMsg(SetSessionPropertiesMsg{properties});
}

}  // namespace Engine::Realtime
