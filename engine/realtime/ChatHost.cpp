/*
 * Serves the chat frames of many peers and keeps their channels, members and recent history.
 * Handle decodes a frame and passes it on; Connect starts a token check whose callback enters the
 * peer in userOfPeer_, where the other requests look up the user. A channel's members must all
 * stay in that map, because SharesUser, Subscribers and Publish read it with at(), which throws
 * for an unknown peer. A channel left empty by Unsubscribe stays until Tick removes it after a
 * grace time. historyBytes_, madeBy_ and emptySince_ follow the channels and must change along
 * with them.
 */
#include "engine/realtime/ChatHost.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/realtime/PeerLog.h"

namespace Engine::Realtime {
namespace {

constexpr std::size_t kMaxChannelsPerCall = 256;
constexpr std::size_t kMaxChannelName = 256;
// Length prefixes and flags of one message or one channel record on the wire.
constexpr std::size_t kMessageOverhead = 8;
constexpr std::size_t kChannelOverhead = 32;

}  // namespace

ChatHost::ChatHost(Settings settings, PeerSender& out, TokenCheckLimits& tokens)
    : settings_(std::move(settings)), out_(out), checking_(tokens, "RealtimeServer chat") {}

WireStatus ChatHost::Handle(PeerId peer, const FrameView& f) {
  WireStatus status;
  switch (f.type) {
    case MessageType::ChatConnect: {
      ChatConnectMsg msg;
      if (status = Decode(f.payload, f.size, msg); status.ok()) Connect(peer, msg);
      return status;
    }
    case MessageType::ChatSubscribe: {
      ChatSubscribeMsg msg;
      if (status = Decode(f.payload, f.size, msg); !status.ok()) return status;
      // 256 names pass; 257 fail the whole frame before any channel is joined.
      if (msg.channels.size() > kMaxChannelsPerCall)
        return WireStatus::Fail(WireCode::TooLarge, "too many channels", 0);
      Subscribe(peer, msg);
      return status;
    }
    case MessageType::ChatUnsubscribe: {
      ChatUnsubscribeMsg msg;
      if (status = Decode(f.payload, f.size, msg); status.ok()) Unsubscribe(peer, msg.channels, true);
      return status;
    }
    case MessageType::ChatPublish: {
      ChatPublishMsg msg;
      if (status = Decode(f.payload, f.size, msg); status.ok()) Publish(peer, msg);
      return status;
    }
    default:
      return WireStatus::Fail(WireCode::UnknownType, "not a chat message", 0);
  }
}

void ChatHost::Connect(PeerId peer, const ChatConnectMsg& msg) {
  // An empty application id in the settings admits clients of any id.
  if (!settings_.appId.empty() && msg.appId != settings_.appId) {
    out_.Send(peer, Encode(ChatConnectedMsg{false, "unknown application id"}));
    return;
  }
  // A check still under way counts too, so a second connect cannot start another one for the same
  // peer.
  if (userOfPeer_.count(peer) || checking_.Has(peer)) {
    out_.Send(peer, Encode(ChatConnectedMsg{false, "connected already"}));
    return;
  }
  checking_.Start(peer, msg.token, msg.userId, [this, peer](const std::string& refusal, const std::string& user) {
    // An empty refusal means admitted. The name stored is the one the check hands back, not the
    // one the client sent, and later membership and sender names rest on it.
    if (refusal.empty()) userOfPeer_[peer] = user;
    out_.Send(peer, Encode(ChatConnectedMsg{refusal.empty(), refusal}));
  });
}

// Tells whether the peer's user has another connection in the channel. With user 1001 on peers 3
// and 7, it is true for peer 3 while 7 is a member and false once 7 has left; join and leave
// notices go out on false.
bool ChatHost::SharesUser(const Channel& channel, PeerId peer) const {
  const std::string& user = userOfPeer_.at(peer);
  return std::any_of(channel.members.begin(), channel.members.end(),
                     [&](PeerId other) { return other != peer && userOfPeer_.at(other) == user; });
}

std::vector<std::string> ChatHost::Subscribers(const Channel& channel) const {
  // The set lists a user on several connections once, in sorted order.
  std::set<std::string> users;
  for (PeerId p : channel.members) users.insert(userOfPeer_.at(p));
  return {users.begin(), users.end()};
}

void ChatHost::Tell(const Channel& channel, PeerId except, const SharedFrame& frame) {
  for (PeerId p : channel.members)
    if (p != except) out_.Send(p, frame);
}

ChatHost::Channel* ChatHost::ChannelToJoin(PeerId peer, const std::string& name, const std::string& user,
                                           bool publishSubscribers) {
  auto it = channels_.find(name);
  // An existing channel is joined as it is: the limits below do not apply and the caller's
  // publishSubscribers is ignored. Its grace time ends, as the caller adds a member next.
  if (it != channels_.end()) {
    emptySince_.erase(name);
    return &it->second;
  }
  if (name.empty() || name.size() > kMaxChannelName) return nullptr;
  // Channels waiting out their grace time are still in the map and count here.
  if (static_cast<int32_t>(channels_.size()) >= settings_.maxChannels) {
    out_.Warn(peer, "RealtimeServer chat: channel \"" + Excerpt(name) + "\" not made: " +
                      std::to_string(channels_.size()) + " channels exist");
    return nullptr;
  }
  // A user's first channel starts the count at 0. With a limit of 2, the third finds made at 2 and
  // is refused.
  int32_t& made = madeBy_[user];
  if (made >= settings_.maxChannelsPerUser) {
    out_.Warn(peer, "RealtimeServer chat: channel \"" + Excerpt(name) + "\" not made: user " + user + " made " +
                      std::to_string(made) + " channels");
    return nullptr;
  }
  ++made;
  Channel& channel = channels_[name];
  channel.publishSubscribers = publishSubscribers;
  // Remembered so that Tick can lower this user's count when the channel goes, even if the user
  // left long before.
  channel.maker = user;
  return &channel;
}

// The newest messages the subscriber asked for that fit in room bytes: a full history can be larger than
// a client may receive in one frame.
ChatHost::HistoryWindow ChatHost::WindowOf(const Channel& channel, const ChatSubscribeMsg& msg,
                                           std::size_t room) const {
  // A negative length means the whole history. The result never exceeds the history's size, so the
  // subtraction in the loop cannot wrap.
  std::size_t wanted = msg.historyLength < 0 ? channel.history.size()
                                             : std::min<std::size_t>(msg.historyLength, channel.history.size());
  HistoryWindow window{channel.history.size(), 0};
  // Walks back from the newest message. With ids 1 to 5, a length of 3 and last id 0, from goes 5,
  // 4, 3, 2 and the window holds ids 3 to 5; with last id 4 it stops at 4 and holds id 5 alone.
  while (window.from > channel.history.size() - wanted) {
    const Message& m = channel.history[window.from - 1];
    std::size_t size = m.sender.size() + m.text.size() + kMessageOverhead;
    // Stops at the first message that does not fit instead of skipping it, so the window is an
    // unbroken run up to the newest.
    if (m.id <= msg.lastMessageId || window.bytes + size > room) break;
    window.bytes += size;
    --window.from;
  }
  return window;
}

// "private_channel{n}" is user n's own: nobody else may read what is sent there.
bool ChatHost::MayJoin(PeerId peer, const std::string& user, const std::string& channel) const {
  constexpr std::string_view kPrivate = "private_channel";
  // The whole rest of the name must equal the user id; for user 1001, "private_channel10011"
  // leaves "10011" and is refused.
  if (channel.compare(0, kPrivate.size(), kPrivate) != 0 || channel.substr(kPrivate.size()) == user) return true;
  out_.Warn(peer, "RealtimeServer chat: subscribe to \"" + Excerpt(channel) + "\" by user " + user +
                      " refused: the private channel of another user");
  return false;
}

// A channel named after a session is read and written by its members only. Clients subscribe to it
// before their join is through, so a subscription stands, and what it carries waits for membership.
bool ChatHost::Reads(const std::string& user, const std::string& channel) const {
  // Without a mayEnter callback every channel is open to its subscribers.
  return !settings_.mayEnter || settings_.mayEnter(channel, user);
}

// Replies go out in frames of at most replyBytes, each counted against the subscriber's budget before
// it is built: a peer that asks for more history than it reads is cut instead of held in memory.
void ChatHost::Subscribe(PeerId peer, const ChatSubscribeMsg& msg) {
  auto user = userOfPeer_.find(peer);
  ChatSubscribedMsg reply;
  std::size_t replySize = 16;
  for (const std::string& name : msg.channels) {
    ChatSubscribedChannel result;
    result.channel = name;
    Channel* found = user == userOfPeer_.end() || !MayJoin(peer, user->second, name)
                         ? nullptr
                         : ChannelToJoin(peer, name, user->second, msg.publishSubscribers);
    // A refused name still gets a record in the reply; an unconnected peer is refused for each
    // name this way.
    if (!found) {
      replySize += name.size() + kChannelOverhead;
      reply.channels.push_back(std::move(result));
      continue;
    }
    Channel& channel = *found;
    // False if the peer was a member already: a repeated subscribe is answered but not announced
    // again.
    bool added = channel.members.insert(peer).second;
    result.ok = true;
    result.publishSubscribers = channel.publishSubscribers;
    if (channel.publishSubscribers) result.subscribers = Subscribers(channel);
    std::size_t size = name.size() + kChannelOverhead;
    for (const std::string& s : result.subscribers) size += s.size() + 4;
    // An empty window, starting at the end, so the copy loop below adds nothing unless Reads
    // allows it.
    HistoryWindow window{channel.history.size(), 0};
    if (Reads(user->second, name))
      window = WindowOf(channel, msg, settings_.replyBytes - std::min(settings_.replyBytes, size));
    size += window.bytes;
    // With replyBytes 1000, 700 gathered and 400 to come, the 700 go out first and a new reply
    // begins. An empty reply is not sent ahead, even if one record alone is over the limit.
    if (!reply.channels.empty() && replySize + size > settings_.replyBytes) {
      out_.Send(peer, Encode(reply));
      reply.channels.clear();
      replySize = 16;
    }
    if (!out_.Reserve(peer, replySize + size)) return;
    replySize += size;
    for (std::size_t i = window.from; i < channel.history.size(); ++i) {
      result.senders.push_back(channel.history[i].sender);
      result.messages.push_back(channel.history[i].text);
    }
    result.lastMessageId = channel.lastId;
    reply.channels.push_back(std::move(result));
    // One user on several connections comes once, and leaves with the last of them.
    if (added && channel.publishSubscribers && !SharesUser(channel, peer)) {
      ChatUserSubscribedMsg joined;
      joined.channel = name;
      joined.userId = user->second;
      Tell(channel, peer, EncodeShared(joined));
    }
  }
  out_.Send(peer, Encode(reply));
}

void ChatHost::Unsubscribe(PeerId peer, const std::vector<std::string>& channels, bool reply) {
  ChatUnsubscribedMsg done;
  for (const std::string& name : channels) {
    auto it = channels_.find(name);
    // Unknown channels, ones the peer is not in and repeated names are passed over and do not
    // appear in the reply.
    if (it == channels_.end() || !it->second.members.erase(peer)) continue;
    done.channels.push_back(name);
    if (it->second.publishSubscribers && !SharesUser(it->second, peer)) {
      ChatUserUnsubscribedMsg left;
      left.channel = name;
      // Needs the peer still in userOfPeer_, so a closing peer must be unsubscribed before it is
      // erased there.
      left.userId = userOfPeer_[peer];
      Tell(it->second, peer, EncodeShared(left));
    }
    // An empty channel keeps its history for a while, so that a later subscriber still reads it.
    if (it->second.members.empty()) emptySince_[name] = std::chrono::steady_clock::now();
  }
  if (reply) out_.Send(peer, Encode(done));
}

void ChatHost::Publish(PeerId peer, const ChatPublishMsg& msg) {
  auto it = channels_.find(msg.channel);
  auto user = userOfPeer_.find(peer);
  if (it == channels_.end() || user == userOfPeer_.end() || !it->second.members.count(peer)) {
    out_.Warn(peer, "RealtimeServer chat: publish to \"" + Excerpt(msg.channel) + "\" refused: not subscribed");
    return;
  }
  // Asked on each publish and not just at subscribing, since membership of the session can change
  // in between.
  if (!Reads(user->second, msg.channel)) {
    out_.Warn(peer, "RealtimeServer chat: publish to \"" + Excerpt(msg.channel) + "\" by user " + user->second +
                        " refused: the channel of a session the user is not in");
    return;
  }
  if (static_cast<int32_t>(msg.message.size()) > settings_.maxMessageBytes) {
    out_.Warn(peer, "RealtimeServer chat: publish to \"" + Excerpt(msg.channel) + "\" refused: a message of " +
                      std::to_string(msg.message.size()) + " bytes");
    return;
  }
  Channel& channel = it->second;
  channel.history.push_back({++channel.lastId, user->second, msg.message});
  // Drop subtracts this same sum of sender and text; the two must agree or the byte totals drift.
  std::size_t size = user->second.size() + msg.message.size();
  channel.historyBytes += size;
  historyBytes_ += size;
  if (static_cast<int32_t>(channel.history.size()) > settings_.historyLength)
    Drop(channel, channel.history.size() - std::max(0, settings_.historyLength));
  ChatMessagesMsg out;
  out.channel = msg.channel;
  out.senders = {user->second};
  out.messages = {msg.message};
  out.lastMessageId = channel.lastId;
  SharedFrame frame = EncodeShared(out);
  // The sender gets its own message too. Each member is tested again, so one who subscribed before
  // entering the session gets nothing yet.
  for (PeerId p : channel.members)
    if (Reads(userOfPeer_.at(p), msg.channel)) out_.Send(p, frame);
}

void ChatHost::OnPeerClosed(PeerId peer) {
  std::vector<std::string> mine;
  for (const auto& [name, channel] : channels_)
    if (channel.members.count(peer)) mine.push_back(name);
  // Must come before the erase below, because the leave notices look up the peer's user; no reply,
  // as the peer is gone.
  Unsubscribe(peer, mine, false);
  userOfPeer_.erase(peer);
  checking_.Forget(peer);
}

void ChatHost::Drop(Channel& channel, std::size_t count) {
  // Stops at an empty history, so a count that is too large does no harm.
  for (; count > 0 && !channel.history.empty(); --count) {
    std::size_t size = channel.history.front().sender.size() + channel.history.front().text.size();
    channel.historyBytes -= size;
    historyBytes_ -= size;
    channel.history.pop_front();
  }
}

void ChatHost::Tick(std::chrono::steady_clock::time_point now) {
  for (auto it = emptySince_.begin(); it != emptySince_.end();) {
    auto channel = channels_.find(it->first);
    // The channel has members again, so just the timer entry goes.
    if (channel != channels_.end() && !channel->second.members.empty()) {
      it = emptySince_.erase(it);
    } else if (now - it->second >= settings_.emptyChannelGrace) {
      if (channel != channels_.end()) {
        // The history goes with the channel, so its bytes leave the total first.
        historyBytes_ -= channel->second.historyBytes;
        // At zero the maker's entry is removed as well, so madeBy_ does not keep users whose
        // channels are gone.
        if (auto made = madeBy_.find(channel->second.maker); made != madeBy_.end() && --made->second <= 0)
          madeBy_.erase(made);
        channels_.erase(channel);
      }
      it = emptySince_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace Engine::Realtime
