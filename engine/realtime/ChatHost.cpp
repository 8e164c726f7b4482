#include "engine/realtime/ChatHost.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine::Realtime {
namespace {

constexpr std::size_t kMaxChannelsPerCall = 256;

}  // namespace

ChatHost::ChatHost(Settings settings, PeerSender& out) : settings_(std::move(settings)), out_(out) {}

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
      if (msg.channels.size() > kMaxChannelsPerCall) return WireStatus::Fail(WireCode::TooLarge, "too many channels", 0);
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
  ChatConnectedMsg reply;
  if (msg.userId.empty()) {
    reply.error = "a user id is required";
  } else if (!settings_.appId.empty() && msg.appId != settings_.appId) {
    reply.error = "unknown application id";
  } else {
    reply.ok = true;
    userOfPeer_[peer] = msg.userId;
  }
  out_.Send(peer, Encode(reply));
}

std::vector<std::string> ChatHost::Subscribers(const Channel& channel) const {
  std::set<std::string> users;
  for (PeerId p : channel.members) users.insert(userOfPeer_.at(p));
  return {users.begin(), users.end()};
}

void ChatHost::Tell(const Channel& channel, PeerId except, const SharedFrame& frame) {
  for (PeerId p : channel.members)
    if (p != except) out_.Send(p, frame);
}

void ChatHost::Subscribe(PeerId peer, const ChatSubscribeMsg& msg) {
  auto user = userOfPeer_.find(peer);
  ChatSubscribedMsg reply;
  for (const std::string& name : msg.channels) {
    ChatSubscribedChannel result;
    result.channel = name;
    if (user == userOfPeer_.end() || name.empty()) {
      reply.channels.push_back(std::move(result));
      continue;
    }
    bool created = !channels_.count(name);
    Channel& channel = channels_[name];
    if (created) channel.publishSubscribers = msg.publishSubscribers;
    bool added = channel.members.insert(peer).second;
    result.ok = true;
    result.publishSubscribers = channel.publishSubscribers;
    if (channel.publishSubscribers) result.subscribers = Subscribers(channel);
    std::size_t wanted = msg.historyLength < 0 ? channel.history.size()
                                               : std::min<std::size_t>(msg.historyLength, channel.history.size());
    for (std::size_t i = channel.history.size() - wanted; i < channel.history.size(); ++i) {
      const Message& m = channel.history[i];
      if (m.id <= msg.lastMessageId) continue;
      result.senders.push_back(m.sender);
      result.messages.push_back(m.text);
    }
    result.lastMessageId = channel.lastId;
    reply.channels.push_back(std::move(result));
    if (added && channel.publishSubscribers) {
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
    if (it == channels_.end() || !it->second.members.erase(peer)) continue;
    done.channels.push_back(name);
    if (it->second.publishSubscribers) {
      ChatUserUnsubscribedMsg left;
      left.channel = name;
      left.userId = userOfPeer_[peer];
      Tell(it->second, peer, EncodeShared(left));
    }
    // An empty channel keeps its history, so that a later subscriber still reads it.
  }
  if (reply) out_.Send(peer, Encode(done));
}

void ChatHost::Publish(PeerId peer, const ChatPublishMsg& msg) {
  auto it = channels_.find(msg.channel);
  auto user = userOfPeer_.find(peer);
  if (it == channels_.end() || user == userOfPeer_.end() || !it->second.members.count(peer)) {
    Debug::LogWarning("RealtimeServer chat: publish to \"" + msg.channel + "\" refused: not subscribed");
    return;
  }
  Channel& channel = it->second;
  channel.history.push_back({++channel.lastId, user->second, msg.message});
  while (static_cast<int32_t>(channel.history.size()) > settings_.historyLength) channel.history.pop_front();
  ChatMessagesMsg out;
  out.channel = msg.channel;
  out.senders = {user->second};
  out.messages = {msg.message};
  out.lastMessageId = channel.lastId;
  Tell(channel, 0, EncodeShared(out));
}

void ChatHost::OnPeerClosed(PeerId peer) {
  std::vector<std::string> mine;
  for (const auto& [name, channel] : channels_)
    if (channel.members.count(peer)) mine.push_back(name);
  Unsubscribe(peer, mine, false);
  userOfPeer_.erase(peer);
}

}  // namespace Engine::Realtime
