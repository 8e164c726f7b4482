/*
 * Turns calls into frames on one connection and, in Service, turns that connection's queued events
 * into state changes, channel updates and listener callbacks. Connect is followed by the server's
 * answer, and from then on CanChat lets subscribing and publishing through. Channels are entered
 * on the server's replies, not on the requests, so a sent subscription makes no channel until its
 * answer has been serviced. A local Disconnect and a loss met in Service both end in Lost, which
 * empties the channel map.
 */
#include "engine/realtime/ChatClient.h"

#include "engine/realtime/Messages.h"

namespace Engine {

using namespace Realtime;

const char* ToString(ChatState state) {
  switch (state) {
    case ChatState::Uninitialized: return "Uninitialized";
    case ChatState::ConnectingToFrontEnd: return "ConnectingToFrontEnd";
    case ChatState::ConnectedToFrontEnd: return "ConnectedToFrontEnd";
    case ChatState::Disconnecting: return "Disconnecting";
    case ChatState::Disconnected: return "Disconnected";
  }
  // Reached for a value outside the enumerators; with no default in the switch, a compiler can
  // warn about one left out.
  return "?";
}

const char* ToString(ChatDisconnectCause cause) {
  switch (cause) {
    case ChatDisconnectCause::None: return "None";
    case ChatDisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
    case ChatDisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
    case ChatDisconnectCause::ServerTimeout: return "ServerTimeout";
    case ChatDisconnectCause::DisconnectByServerLogic: return "DisconnectByServerLogic";
    case ChatDisconnectCause::InvalidAuthentication: return "InvalidAuthentication";
  }
  return "?";
}

ChatClient::ChatClient(IChatClientListener& listener, RealtimeEndpoint endpoint)
    : listener_(listener), endpoint_(std::move(endpoint)) {}

void ChatClient::SetState(ChatState state) {
  // Setting the same state again stays silent, and the new state is stored before the callback, so
  // State() called from there already returns it.
  if (state_ == state) return;
  state_ = state;
  listener_.OnChatStateChange(state);
}

bool ChatClient::Connect(const std::string& appId, const std::string& appVersion, const AuthenticationValues& auth) {
  if (state_ == ChatState::ConnectingToFrontEnd || state_ == ChatState::ConnectedToFrontEnd) return false;
  if (appId.empty() || auth.UserId.empty()) {
    listener_.DebugReturn(LogType::Error, "ChatClient: Connect needs an application id and a user id");
    return false;
  }
  userId_ = auth.UserId;
  cause_ = ChatDisconnectCause::None;
  link_.Open(endpoint_.host, endpoint_.port, {std::chrono::milliseconds(5000), idleTimeout_});
  // Sent without waiting for the Connected event, which is why Service has nothing to do on that
  // event.
  link_.Send(Encode(ChatConnectMsg{appId, appVersion, userId_, region_, auth.AccessToken}));
  SetState(ChatState::ConnectingToFrontEnd);
  return true;
}

void ChatClient::Disconnect(ChatDisconnectCause cause) {
  if (state_ != ChatState::ConnectingToFrontEnd && state_ != ChatState::ConnectedToFrontEnd) return;
  SetState(ChatState::Disconnecting);
  link_.Close();
  Lost(cause);
}

// The cause is set and the channels are dropped before either callback, so a listener reads the
// right DisconnectedCause there and TryGetChannel gives it null.
void ChatClient::Lost(ChatDisconnectCause cause) {
  cause_ = cause;
  channels_.clear();
  SetState(ChatState::Disconnected);
  listener_.OnDisconnected();
}

void ChatClient::Service() {
  link_.Drain(drained_);
  for (const auto& e : drained_) {
    // While the state is Disconnected the rest of the batch is left alone: a frame queued behind a
    // refused connect does not reach the listener.
    if (state_ == ChatState::Disconnected) break;
    switch (e.kind) {
      case Connection::EventKind::Connected:
        break;
      case Connection::EventKind::ConnectFailed:
        Lost(ChatDisconnectCause::ExceptionOnConnect);
        break;
      case Connection::EventKind::Closed:
        Lost(e.cause == CloseCause::TimedOut ? ChatDisconnectCause::ServerTimeout
                                             : ChatDisconnectCause::DisconnectByServerLogic);
        break;
      case Connection::EventKind::Frame:
        if (WireStatus s = HandleFrame(e); !s.ok()) {
          listener_.DebugReturn(LogType::Error, "ChatClient: malformed frame from the server: " + s.Describe());
          link_.Close();
          Lost(ChatDisconnectCause::DisconnectByServerLogic);
        }
        break;
    }
  }
}

WireStatus ChatClient::HandleFrame(const Connection::Event& e) {
  WireStatus s;
  switch (e.type) {
    case MessageType::ChatConnected: {
      ChatConnectedMsg msg;
      if (s = Decode(e.payload, msg); !s.ok()) return s;
      if (!msg.ok) {
        listener_.DebugReturn(LogType::Error, "ChatClient: connect refused: " + msg.error);
        link_.Close();
        Lost(ChatDisconnectCause::InvalidAuthentication);
        // The status is still ok: the loss has been reported here, and a failed status would make
        // Service call Lost a second time.
        return s;
      }
      SetState(ChatState::ConnectedToFrontEnd);
      listener_.OnConnected();
      return s;
    }
    case MessageType::ChatSubscribed: {
      ChatSubscribedMsg msg;
      if (s = Decode(e.payload, msg); s.ok()) OnSubscribedFrame(msg);
      return s;
    }
    case MessageType::ChatUnsubscribed: {
      ChatUnsubscribedMsg msg;
      if (s = Decode(e.payload, msg); s.ok()) OnUnsubscribedFrame(msg.channels);
      return s;
    }
    case MessageType::ChatMessages: {
      ChatMessagesMsg msg;
      if (s = Decode(e.payload, msg); !s.ok()) return s;
      // Senders and messages are paired by index from here on, so unequal lists count as a
      // malformed frame and end the connection.
      if (msg.senders.size() != msg.messages.size())
        return WireStatus::Fail(WireCode::BadValue, "senders and messages differ in number", 0);
      auto it = channels_.find(msg.channel);
      // Messages can still arrive for a channel that is no longer held; they are dropped without
      // an error.
      if (it == channels_.end()) return s;
      it->second.Add(msg.senders, msg.messages, msg.lastMessageId);
      listener_.OnGetMessages(msg.channel, msg.senders, msg.messages);
      return s;
    }
    case MessageType::ChatUserSubscribed:
    case MessageType::ChatUserUnsubscribed: {
      ChatUserMsg msg;
      if (s = Decode(e.payload, msg); !s.ok()) return s;
      auto it = channels_.find(msg.channel);
      if (it == channels_.end()) return s;
      if (e.type == MessageType::ChatUserSubscribed) {
        it->second.AddSubscriber(msg.userId);
        listener_.OnUserSubscribed(msg.channel, msg.userId);
      } else {
        it->second.RemoveSubscriber(msg.userId);
        listener_.OnUserUnsubscribed(msg.channel, msg.userId);
      }
      return s;
    }
    default:
      return WireStatus::Fail(WireCode::UnknownType, "not a chat message", 0);
  }
}

// Works in two passes, so that the listener hears that a channel is subscribed before it gets the
// first lines of its history.
void ChatClient::OnSubscribedFrame(const ChatSubscribedMsg& msg) {
  std::vector<std::string> names;
  std::vector<bool> results;
  for (const auto& c : msg.channels) {
    names.push_back(c.channel);
    results.push_back(c.ok);
    if (!c.ok) continue;
    // try_emplace leaves an existing channel in place, so subscribing again keeps its messages and
    // replaces just the flag and the subscribers.
    ChatChannel& channel = channels_.try_emplace(c.channel, c.channel).first->second;
    channel.SetPublishSubscribers(c.publishSubscribers);
    channel.SetSubscribers({c.subscribers.begin(), c.subscribers.end()});
  }
  listener_.OnSubscribed(names, results);
  for (const auto& c : msg.channels) {
    if (!c.ok || c.messages.empty() || c.senders.size() != c.messages.size()) continue;
    // Looked up afresh because OnSubscribed may have called Disconnect, which clears the map.
    auto it = channels_.find(c.channel);
    if (it == channels_.end()) continue;
    it->second.Add(c.senders, c.messages, c.lastMessageId);
    listener_.OnGetMessages(c.channel, c.senders, c.messages);
  }
}

void ChatClient::OnUnsubscribedFrame(const std::vector<std::string>& channels) {
  // The callback comes before the erase, so the listener can still read a channel's messages as it
  // goes.
  listener_.OnUnsubscribed(channels);
  for (const auto& name : channels) channels_.erase(name);
}

bool ChatClient::Subscribe(const std::vector<std::string>& channels) {
  if (!CanChat() || channels.empty()) return false;
  // Asks for no history (length 0) and no published subscribers; the last id of -1 sets no lower
  // bound.
  link_.Send(Encode(ChatSubscribeMsg{channels, 0, -1, false}));
  return true;
}

bool ChatClient::Subscribe(const std::string& channel, int32_t lastMsgId, int32_t messagesFromHistory,
                           ChannelCreationOptions options) {
  if (!CanChat() || channel.empty()) return false;
  // The message takes the history length before the last id, the reverse of the parameters:
  // Subscribe("room", 0, -1) sends length -1, meaning all, and last id 0.
  link_.Send(Encode(ChatSubscribeMsg{{channel}, messagesFromHistory, lastMsgId, options.PublishSubscribers}));
  return true;
}

bool ChatClient::Unsubscribe(const std::vector<std::string>& channels) {
  if (!CanChat() || channels.empty()) return false;
  link_.Send(Encode(ChatUnsubscribeMsg{channels}));
  return true;
}

bool ChatClient::PublishMessage(const std::string& channel, const std::string& message) {
  // The channel must have been confirmed by a serviced reply; publishing right after Subscribe
  // returns false.
  if (!CanChat() || !channels_.count(channel)) return false;
  link_.Send(Encode(ChatPublishMsg{channel, message}));
  return true;
}

// The pointer leads into the map: other channels coming or going leave it valid, but it dangles
// once this channel is unsubscribed or the connection is lost.
ChatChannel* ChatClient::TryGetChannel(const std::string& name) {
  auto it = channels_.find(name);
  return it == channels_.end() ? nullptr : &it->second;
}

}  // namespace Engine
