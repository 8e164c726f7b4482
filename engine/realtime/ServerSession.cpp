/*
 * Turns client messages into checked changes of one session and into frames for the other players.
 * A peer is first mapped to its player number; the master role or the authority over an object
 * then decides whether a message is applied, warned about or ignored. Spawns, despawns, remote
 * calls and scene changes go out at once, while state words only set dirty bits until Flush
 * encodes them and SendBatch cuts them into frames per receiver. The object table, the budget and
 * the counts per slot must change together, so objects leave through Remove.
 */
#include "engine/realtime/ServerSession.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/realtime/PeerLog.h"
#include "engine/realtime/FrameAssembler.h"
#include "engine/realtime/StateDelta.h"

namespace Engine::Realtime {
namespace {

// The wire values of the refusals, as the client's ShutdownReason numbers them.
constexpr uint8_t kReasonSessionClosed = 5;
// Also the answer when no player number can be taken, even with fewer players than the maximum.
constexpr uint8_t kReasonSessionFull = 10;
constexpr uint8_t kReasonDuplicateUser = 16;

std::string Where(const ServerSession& s) { return "RealtimeServer [" + Excerpt(s.Name()) + "]: "; }

}  // namespace

// config_ is initialised before budget_, which reads its limits, and Where needs the stored name.
// Refused properties are dropped as a whole, and the session still starts.
ServerSession::ServerSession(Config config, PeerSender& out)
    : config_(std::move(config)),
      out_(out),
      budget_(config_.limits.objects) {
  if (std::string why = PropertiesRefusal(config_.properties); !why.empty()) {
    Debug::LogWarning(Where(*this) + "properties of the start dropped: " + why);
    config_.properties.clear();
  }
}

SessionInfoRecord ServerSession::Info() const {
  return {config_.name, config_.lobbyName, static_cast<int32_t>(players_.size()), config_.maxPlayers,
          isOpen_,      true,              config_.properties};
}

// -1 stands for a peer that is not in this session; Has and Leave test for it.
int32_t ServerSession::PlayerOf(PeerId peer) const {
  for (const Player& p : players_)
    if (p.peer == peer) return p.id;
  return -1;
}

bool ServerSession::HasUser(int32_t userId) const {
  return std::any_of(players_.begin(), players_.end(), [&](const Player& p) { return p.userId == userId; });
}

std::optional<int32_t> ServerSession::UserOf(PeerId peer) const {
  for (const Player& p : players_)
    if (p.peer == peer) return p.userId;
  return std::nullopt;
}

std::string ServerSession::Who(int32_t player) const {
  for (const Player& p : players_)
    if (p.id == player) return "player " + std::to_string(player) + " (user " + std::to_string(p.userId) + ")";
  return "player " + std::to_string(player);
}

std::optional<PeerId> ServerSession::PeerOf(int32_t player) const {
  for (const Player& p : players_)
    if (p.id == player) return p.peer;
  return std::nullopt;
}

// The default exceptPlayer of -1 matches nobody, because Join admits only numbers from 0 up.
void ServerSession::Broadcast(const SharedFrame& frame, int32_t exceptPlayer) {
  for (const Player& p : players_)
    if (p.id != exceptPlayer) out_.Send(p.peer, frame);
}

// Copies the words as they are now, so a joiner served some ticks later gets the state at sending,
// not at its join.
SpawnedMsg ServerSession::Snapshot(const Object& o) const {
  SpawnedMsg msg;
  msg.objectId = o.id;
  msg.prefabId = o.prefabId;
  msg.stateAuthority = o.stateAuthority;
  msg.inputAuthority = o.inputAuthority;
  msg.flags = o.flags;
  msg.words = o.words;
  return msg;
}

// Every refusal returns before a player is added or a frame is sent. On success the joiner is sent
// its start result ahead of any object, since its client sets up the session from that.
uint8_t ServerSession::Join(PeerId peer, int32_t userId) {
  if (!isOpen_) return kReasonSessionClosed;
  if (!config_.allowSameUserTwice && HasUser(userId)) return kReasonDuplicateUser;
  if (static_cast<int32_t>(players_.size()) >= config_.maxPlayers) return kReasonSessionFull;
  // An object id carries its spawner's slot in the high 16 bits, and master-client objects outlive
  // their spawner. The callback reports slots that still have objects, whose ids a newcomer in the
  // same slot could otherwise repeat.
  int32_t id = numbers_.Take([this](int32_t slot) { return objectsOfSlot_.count(slot) > 0; });
  if (id < 0) return kReasonSessionFull;
  players_.push_back({id, peer, userId});
  if (master_ < 0) master_ = id;

  StartResultMsg result;
  result.ok = true;
  result.localPlayer = id;
  result.masterPlayer = master_;
  result.sceneIndex = config_.sceneIndex;
  result.sceneSequence = sceneSequence_;
  result.tickRate = config_.tickRate;
  // The joiner is already in players_, so both lists include it; entry i of playerUsers belongs to
  // entry i of players.
  for (const Player& p : players_) {
    result.players.push_back(p.id);
    result.playerUsers.push_back(p.userId);
  }
  result.session = Info();
  out_.Send(peer, Encode(result));
  // Streamed within the joiner's budget: a big session would otherwise overflow its queue at once.
  PendingSnapshot& pending = snapshots_[peer];
  // Lists only the objects present now; later spawns reach the joiner through Broadcast. Its
  // client drops updates for an object it has not received yet, which loses nothing because the
  // snapshot carries the current words.
  for (const auto& [oid, object] : objects_) pending.push_back(oid);
  StreamSnapshot(peer, pending);
  if (pending.empty()) snapshots_.erase(peer);
  PlayerJoinedMsg joined;
  joined.player = id;
  joined.userId = userId;
  Broadcast(EncodeShared(joined), id);
  return 0;
}

// The player is erased first, so no broadcast below goes to the leaver and the next master cannot
// be the leaver.
void ServerSession::Leave(PeerId peer) {
  int32_t id = PlayerOf(peer);
  if (id < 0) return;
  players_.erase(std::remove_if(players_.begin(), players_.end(), [&](const Player& p) { return p.id == id; }),
                 players_.end());
  numbers_.Free(id);
  snapshots_.erase(peer);
  for (auto it = objects_.begin(); it != objects_.end();) {
    const Object& o = it->second;
    if (o.stateAuthority == id && !(o.flags & kSpawnMasterClientObject)) {
      DespawnedMsg gone;
      gone.objectId = o.id;
      Broadcast(EncodeShared(gone));
      // The post-increment steps on before Remove erases the element; erasing from an
      // unordered_map leaves the other iterators valid.
      Remove(it++);
    } else {
      ++it;
    }
  }
  PlayerLeftMsg left;
  left.player = id;
  Broadcast(EncodeShared(left));
  if (master_ == id) {
    // players_ is in order of arrival, so the longest present takes over: with 1, 4, 2 in the list
    // and 1 leaving, 4 becomes master.
    master_ = players_.empty() ? -1 : players_.front().id;
    MasterChangedMsg changed;
    changed.player = master_;
    if (master_ >= 0) Broadcast(EncodeShared(changed));
  }
  // Must follow the choice of the new master, to whom the objects go.
  HandOver(id);
}

// The leaver's master-client objects go to the master, whoever spawned them: left with the leaver,
// nobody could update or despawn them and they would hold the session's budget for good.
void ServerSession::HandOver(int32_t leaving) {
  if (master_ < 0) return;
  for (auto& [oid, o] : objects_) {
    if (!(o.flags & kSpawnMasterClientObject) || o.stateAuthority != leaving) continue;
    // The same word count is taken off and added, so the session's total stays as it was. Refusal
    // is not asked: the master may end above its own share, and its spawns are then refused until
    // it holds less.
    budget_.Remove(leaving, o.words.size());
    budget_.Add(master_, o.words.size());
    o.stateAuthority = master_;
    o.inputAuthority = master_;
    AuthorityChangedMsg moved;
    moved.objectId = o.id;
    moved.stateAuthority = master_;
    moved.inputAuthority = master_;
    Broadcast(EncodeShared(moved));
  }
}

// A bad id or an oversized block fails the message; a full budget is an ordinary refusal, answered
// with a warning and a despawn.
WireStatus ServerSession::OnSpawn(PeerId peer, SpawnMsg& msg) {
  int32_t id = PlayerOf(peer);
  // The high half of the id must be the sender's slot: 196609 is 3 * 65536 + 1, so only slot 3 may
  // use it.
  if (static_cast<int32_t>(msg.objectId >> 16) != PlayerNumbers::SlotOf(id) || objects_.count(msg.objectId))
    return WireStatus::Fail(WireCode::BadValue, "spawn with a foreign or used object id " + std::to_string(msg.objectId), 0);
  if (msg.words.size() > kMaxObjectWords) return WireStatus::Fail(WireCode::TooLarge, "object block too large", 0);
  if (std::string why = budget_.Refusal(id, msg.words.size()); !why.empty()) {
    out_.Warn(peer, Where(*this) + "spawn of object " + std::to_string(msg.objectId) + " refused: " + why);
    // The spawner already shows the object: its despawn tells it the spawn did not hold.
    DespawnedMsg gone;
    gone.objectId = msg.objectId;
    out_.Send(peer, Encode(gone));
    return {};
  }
  // Counted before the words are moved out of msg. Remove later subtracts o.words.size(), which
  // matches because a block keeps its length after the spawn.
  budget_.Add(id, msg.words.size());
  ++objectsOfSlot_[static_cast<int32_t>(msg.objectId >> 16)];
  Object& o = objects_[msg.objectId];
  o.id = msg.objectId;
  o.prefabId = msg.prefabId;
  o.stateAuthority = id;
  o.inputAuthority = msg.inputAuthority;
  o.flags = msg.flags;
  o.words = std::move(msg.words);
  // One bit per word, rounded up to whole 64-bit masks: 64 words need one mask, 65 need two.
  o.dirty.assign((o.words.size() + 63) / 64, 0);
  Broadcast(EncodeShared(Snapshot(o)), id);
  return {};
}

void ServerSession::OnDespawn(PeerId peer, uint32_t objectId) {
  auto it = objects_.find(objectId);
  if (it == objects_.end()) return;
  int32_t id = PlayerOf(peer);
  if (it->second.stateAuthority != id) {
    out_.Warn(peer, Where(*this) + "despawn of object " + std::to_string(objectId) + " refused: " + Who(id) +
                      " has no state authority");
    return;
  }
  Remove(it);
  DespawnedMsg gone;
  gone.objectId = objectId;
  // The sender is left out because its client erased the object when it asked for the despawn.
  Broadcast(EncodeShared(gone), id);
}

WireStatus ServerSession::OnState(PeerId peer, const uint8_t* data, std::size_t size) {
  int32_t id = PlayerOf(peer);
  return ReadStateDelta(data, size, [&](uint32_t objectId, uint16_t start, uint16_t count, const uint8_t* words) {
    auto it = objects_.find(objectId);
    // Words of an object that is gone, or whose authority has just moved, are stale rather than wrong.
    if (it == objects_.end() || it->second.stateAuthority != id) return true;
    Object& o = it->second;
    // Keeps the copy below inside the block: start 10 with count 4 needs at least 14 words.
    if (std::size_t(start) + count > o.words.size()) return false;
    std::memcpy(o.words.data() + start, words, std::size_t(count) * 4);
    // Word 70, for example, sets bit 6 of dirty[1].
    for (std::size_t i = start; i < std::size_t(start) + count; ++i) o.dirty[i / 64] |= uint64_t(1) << (i % 64);
    // However many ranges arrive between two flushes, the flag lets the object queue its id only
    // once.
    if (!o.queued) {
      o.queued = true;
      dirtyObjects_.push_back(objectId);
    }
    return true;
  });
}

// A proxy is a player with neither authority; a player holding both matches either authority bit.
bool ServerSession::HasRole(const Object& o, int32_t player, uint8_t roles) const {
  bool state = player == o.stateAuthority, input = player == o.inputAuthority;
  return ((roles & kRoleStateAuthority) && state) || ((roles & kRoleInputAuthority) && input) ||
         ((roles & kRoleProxies) && !state && !input);
}

void ServerSession::OnRpc(PeerId peer, RpcMsg& msg) {
  int32_t sender = PlayerOf(peer);
  if (msg.objectId == kStaticRpcObject) {
    RpcDeliveryMsg delivery;
    static_cast<RpcMsg&>(delivery) = std::move(msg);
    delivery.sender = sender;
    // A static call names no object, so there are no roles to check and everyone but the sender
    // gets it.
    Broadcast(EncodeShared(delivery), sender);
    return;
  }
  auto it = objects_.find(msg.objectId);
  if (it == objects_.end()) return;
  if (!HasRole(it->second, sender, msg.sources)) {
    out_.Warn(peer, Where(*this) + "remote call " + std::to_string(msg.rpcNumber) + " on object " +
                      std::to_string(msg.objectId) + " refused: " + Who(sender) + " is not an allowed sender");
    return;
  }
  RpcDeliveryMsg delivery;
  // msg is moved from here, so the code below reads the targets from delivery.
  static_cast<RpcMsg&>(delivery) = std::move(msg);
  delivery.sender = sender;
  SharedFrame frame = EncodeShared(delivery);
  for (const Player& p : players_)
    if (p.id != sender && HasRole(it->second, p.id, delivery.targets)) out_.Send(p.peer, frame);
}

bool ServerSession::IsMaster(PeerId peer, const char* what) const {
  int32_t id = PlayerOf(peer);
  if (id == master_) return true;
  out_.Warn(peer, Where(*this) + what + " refused: " + Who(id) + " is not the master client");
  return false;
}

void ServerSession::OnLoadScene(PeerId peer, int32_t sceneIndex) {
  if (!IsMaster(peer, "scene change")) return;
  config_.sceneIndex = sceneIndex;
  SceneChangedMsg changed;
  changed.sceneIndex = sceneIndex;
  // Counts every accepted change, even to the same index; joiners get the latest number in their
  // start result. The broadcast includes the master, whose client takes the new scene from it.
  changed.sceneSequence = ++sceneSequence_;
  Broadcast(EncodeShared(changed));
}

bool ServerSession::OnSetOpen(PeerId peer, bool isOpen) {
  if (!IsMaster(peer, "open flag") || isOpen == isOpen_) return false;
  isOpen_ = isOpen;
  Broadcast(EncodeShared(SessionUpdatedMsg{Info()}));
  return true;
}

void ServerSession::Flush() {
  StreamSnapshots();
  if (dirtyObjects_.empty()) return;
  records_.clear();
  segments_.clear();
  // Writes bare records without a frame around them, so each is encoded once and its bytes are
  // copied into the frame of every receiver.
  StateDeltaWriter scratch(records_);
  for (uint32_t oid : dirtyObjects_) {
    auto it = objects_.find(oid);
    // Remove does not touch dirtyObjects_, so the id of a despawned object can still be queued.
    if (it == objects_.end()) continue;
    Object& o = it->second;
    std::size_t at = records_.size();
    if (scratch.AddDirty(o.id, o.words.data(), o.dirty, o.words.size()))
      segments_.push_back({o.stateAuthority, at, records_.size() - at});
    std::fill(o.dirty.begin(), o.dirty.end(), 0);
    o.queued = false;
  }
  dirtyObjects_.clear();
  if (segments_.empty()) return;
  for (const Player& p : players_) SendBatch(p.peer, p.id);
}

void ServerSession::SendBatch(PeerId peer, int32_t player) {
  Frame frame;
  std::size_t at = BeginFrame(frame, MessageType::StateBatch);
  auto writer = std::make_unique<StateDeltaWriter>(frame);
  for (const Segment& s : segments_) {
    if (s.owner == player) continue;
    // Starts a new frame before the limit would be passed. A frame without objects takes the
    // record whatever its size, so a record larger than the limit goes alone instead of leaving an
    // empty frame.
    if (writer->Objects() > 0 && frame.size() + s.size > config_.limits.frameBytes) {
      writer->Finish();
      EndFrame(frame, at);
      out_.Send(peer, std::move(frame));
      frame = Frame();
      at = BeginFrame(frame, MessageType::StateBatch);
      writer = std::make_unique<StateDeltaWriter>(frame);
    }
    writer->AddEncoded(records_.data() + s.offset, s.size);
  }
  // A player who owns every changed object is sent nothing.
  if (writer->Objects() == 0) return;
  writer->Finish();
  EndFrame(frame, at);
  out_.Send(peer, std::move(frame));
}

}  // namespace Engine::Realtime
