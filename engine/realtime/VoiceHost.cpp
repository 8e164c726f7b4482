/*
 * Answers the voice messages of connected peers and relays their packets within rooms. Handle
 * decodes a frame and passes it to Connect, Join, Leave or Relay; a connect first goes through the
 * token check, and the peer becomes a member only when that succeeds. members_ and rooms_ describe
 * the same membership from two sides, so Join and Leave change both together. A frame shared by
 * several receivers is encoded once.
 */
#include "engine/realtime/VoiceHost.h"

#include "engine/core/Log.h"
#include "engine/realtime/PeerLog.h"

namespace Engine::Realtime {
namespace {

// The error code of a refused join, as the voice client reports it.
constexpr int32_t kNotConnected = 32762;
constexpr int32_t kNotAllowed = 32765;

}  // namespace

VoiceHost::VoiceHost(Settings settings, PeerSender& out, TokenCheckLimits& tokens)
    : settings_(std::move(settings)), out_(out), checking_(tokens, "RealtimeServer voice") {
  // Without a shared counter the host numbers actors itself, starting at 1.
  if (!settings_.nextActor) settings_.nextActor = &ownActors_;
}

// Not the opposite of Holds: for a peer that is neither a member nor being checked, both return
// false.
bool VoiceHost::MayMove(PeerId peer) const {
  auto it = members_.find(peer);
  return it != members_.end() && it->second.room.empty() && !checking_.Has(peer);
}

bool VoiceHost::Holds(PeerId peer) const {
  auto it = members_.find(peer);
  return (it != members_.end() && !it->second.room.empty()) || checking_.Has(peer);
}

std::optional<VoiceHost::Member> VoiceHost::Export(PeerId peer) {
  auto it = members_.find(peer);
  if (it == members_.end()) return std::nullopt;
  // Only members_ is touched, so the peer must be in no room, as MayMove requires; otherwise
  // rooms_ would still list a peer that has no member entry.
  Member member = std::move(it->second);
  members_.erase(it);
  return member;
}

WireStatus VoiceHost::Handle(PeerId peer, const FrameView& f) {
  WireStatus status;
  switch (f.type) {
    case MessageType::VoiceConnect: {
      VoiceConnectMsg msg;
      if (status = Decode(f.payload, f.size, msg); status.ok()) Connect(peer, msg);
      return status;
    }
    case MessageType::VoiceJoinRoom: {
      VoiceJoinRoomMsg msg;
      if (status = Decode(f.payload, f.size, msg); status.ok()) Join(peer, msg);
      return status;
    }
    case MessageType::VoiceLeaveRoom: {
      VoiceLeaveRoomMsg msg;
      if (status = Decode(f.payload, f.size, msg); status.ok()) Leave(peer, true);
      return status;
    }
    case MessageType::VoiceFrame: {
      VoiceFrameMsg msg;
      if (status = Decode(f.payload, f.size, msg); !status.ok()) return status;
      // A packet outside 1 to kMaxVoicePacket bytes fails the frame, whereas Relay silently drops
      // voice from a peer that is in no room.
      if (msg.packet.empty() || msg.packet.size() > kMaxVoicePacket)
        return WireStatus::Fail(WireCode::TooLarge, "voice packet of " + std::to_string(msg.packet.size()) + " bytes", 0);
      Relay(peer, msg);
      return status;
    }
    default:
      return WireStatus::Fail(WireCode::UnknownType, "not a voice message", 0);
  }
}

void VoiceHost::Connect(PeerId peer, const VoiceConnectMsg& msg) {
  VoiceConnectedMsg reply;
  if (!settings_.appId.empty() && msg.appId != settings_.appId) {
    reply.error = "unknown application id";
  } else if (auto it = members_.find(peer); it != members_.end()) {
    // A repeated connect gets the same actor number again, with no second token check.
    reply.ok = true;
    reply.actorNumber = it->second.actor;
  } else if (!checking_.Has(peer)) {
    // The answer is sent by this callback, so the function returns without replying. The member is
    // stored under the user the check reports, not the one the message claims.
    checking_.Start(peer, msg.token, msg.userId, [this, peer](const std::string& refusal, const std::string& user) {
      VoiceConnectedMsg answer;
      answer.ok = refusal.empty();
      answer.error = refusal;
      if (answer.ok) {
        // Relaxed order is enough: workers sharing the counter need distinct numbers, and nothing
        // else is published through it.
        answer.actorNumber = settings_.nextActor->fetch_add(1, std::memory_order_relaxed);
        members_[peer] = {answer.actorNumber, user, {}};
      }
      out_.Send(peer, Encode(answer));
    });
    return;
  } else {
    return;  // the first connect's answer is on its way
  }
  out_.Send(peer, Encode(reply));
}

void VoiceHost::Join(PeerId peer, const VoiceJoinRoomMsg& msg) {
  auto it = members_.find(peer);
  if (it == members_.end() || msg.roomName.empty() || !it->second.room.empty()) {
    out_.Send(peer, Encode(VoiceJoinFailedMsg{msg.roomName, kNotConnected, "not connected, no room name, or in a room"}));
    return;
  }
  if (std::string why = RefusalOf(it->second.userId, msg.roomName); !why.empty()) {
    out_.Warn(peer, "RealtimeServer voice: join of room \"" + Excerpt(msg.roomName) + "\" by user " +
                      it->second.userId + " refused: " + why);
    out_.Send(peer, Encode(VoiceJoinFailedMsg{msg.roomName, kNotAllowed, why}));
    return;
  }
  // Has to be read before the next line, because operator[] creates a missing room.
  bool exists = rooms_.count(msg.roomName) > 0;
  auto& room = rooms_[msg.roomName];
  VoiceJoinedMsg joined;
  joined.roomName = msg.roomName;
  joined.created = !exists;
  VoiceMemberJoinedMsg arrived;
  arrived.actorNumber = it->second.actor;
  arrived.userId = it->second.userId;
  SharedFrame arrivedFrame = EncodeShared(arrived);
  // Runs before the newcomer is inserted, so it is neither in its own member list nor told of its
  // own arrival. If actors 4 and 7 are present and 9 joins, 9 receives 4 and 7, and each of them
  // receives 9.
  for (PeerId other : room) {
    const Member& m = members_[other];
    joined.members.push_back({m.actor, m.userId});
    out_.Send(other, arrivedFrame);
  }
  room.insert(peer);
  it->second.room = msg.roomName;
  out_.Send(peer, Encode(joined));
}

// A room holds each user once.
std::string VoiceHost::RefusalOf(const std::string& user, const std::string& roomName) const {
  auto room = rooms_.find(roomName);
  if (room == rooms_.end()) return {};
  // Compares users, not peers, so a second connection of the same user is refused as well. at()
  // relies on every peer in a room having a member entry.
  for (PeerId other : room->second)
    if (members_.at(other).userId == user) return "the user is in the room already";
  return {};
}

void VoiceHost::Leave(PeerId peer, bool reply) {
  auto it = members_.find(peer);
  if (it == members_.end() || it->second.room.empty()) return;
  // A copy, since the next line clears the original and the name is still needed for the lookup,
  // the erase and the reply.
  std::string name = it->second.room;
  it->second.room.clear();
  auto& room = rooms_[name];
  // Removed before the loop, so the leaver does not get the notice meant for the others.
  room.erase(peer);
  VoiceMemberLeftMsg left;
  left.actorNumber = it->second.actor;
  left.userId = it->second.userId;
  SharedFrame frame = EncodeShared(left);
  for (PeerId other : room) out_.Send(other, frame);
  // An empty room is erased so that the next join of that name counts as creating it. The room
  // reference is invalid from here on.
  if (room.empty()) rooms_.erase(name);
  if (reply) out_.Send(peer, Encode(VoiceLeftMsg{name}));
}

// A room named after a session carries voice to and from its members only. Clients join it before
// their join of the session is through, so the room admits them, and their voice waits for membership.
bool VoiceHost::Hears(const std::string& user, const std::string& room) const {
  // With no mayEnter set, every member of a room hears and is heard.
  return !settings_.mayEnter || settings_.mayEnter(room, user);
}

void VoiceHost::Relay(PeerId peer, VoiceFrameMsg& msg) {
  auto it = members_.find(peer);
  if (it == members_.end() || it->second.room.empty()) return;
  const std::string& room = it->second.room;
  // Asked for the speaker here and for each listener below, on every packet, so a change of
  // membership takes effect with the next one without a new join.
  if (!Hears(it->second.userId, room)) return;
  VoiceFrameRelayMsg relay;
  relay.actorNumber = it->second.actor;
  relay.sequence = msg.sequence;
  relay.packet = std::move(msg.packet);
  SharedFrame frame = EncodeShared(relay);
  for (PeerId other : rooms_[room])
    if (other != peer && Hears(members_.at(other).userId, room)) out_.Send(other, frame);
}

void VoiceHost::OnPeerClosed(PeerId peer) {
  // Leave finds the room through the member entry, so it must run before that entry is erased. No
  // reply is sent, as the peer is gone.
  Leave(peer, false);
  members_.erase(peer);
  checking_.Forget(peer);
}

}  // namespace Engine::Realtime
