// ChatClient: the text-chat client: connect with an application id, version and user id, subscribe to
// channels (with history and subscriber publication), publish, and unsubscribe. Network work runs on
// the connection's own thread; Service, called once a frame, delivers everything to the listener.
// Owned by its user (the chat manager); main thread only.
//
//   Engine::ChatClient chat(listener, endpoint);
//   chat.Connect("app-id", "1.0", Engine::AuthenticationValues{"1234", accessToken});
//   chat.Service();                                   // every frame
//   chat.Subscribe("chat_chanel_x", 0, 0, {.PublishSubscribers = true});
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/realtime/ChatChannel.h"
#include "engine/realtime/Connection.h"
#include "engine/realtime/IChatClientListener.h"
#include "engine/realtime/RealtimeEndpoint.h"

namespace Engine::Realtime {
struct ChatSubscribedMsg;
}

namespace Engine {

struct AuthenticationValues {
  std::string UserId;       // the user number as decimal text; the server checks it against the token
  std::string AccessToken;  // the signed-in user's backend access token
};

class ChatClient {
 public:
  ChatClient(IChatClientListener& listener, RealtimeEndpoint endpoint);

  void SetChatRegion(std::string region) { region_ = std::move(region); }
  const std::string& ChatRegion() const { return region_; }

  // False when already connected or connecting, or without an application id or user id.
  bool Connect(const std::string& appId, const std::string& appVersion, const AuthenticationValues& auth);
  void Disconnect(ChatDisconnectCause cause = ChatDisconnectCause::DisconnectByClientLogic);
  void Service();

  bool Subscribe(const std::vector<std::string>& channels);
  bool Subscribe(const std::string& channel, int32_t lastMsgId = 0, int32_t messagesFromHistory = -1,
                 ChannelCreationOptions options = {});
  bool Unsubscribe(const std::vector<std::string>& channels);
  bool PublishMessage(const std::string& channel, const std::string& message);
  // The subscribed channel of that name, or null.
  ChatChannel* TryGetChannel(const std::string& name);

  bool CanChat() const { return state_ == ChatState::ConnectedToFrontEnd; }
  ChatState State() const { return state_; }
  ChatDisconnectCause DisconnectedCause() const { return cause_; }
  const std::string& UserId() const { return userId_; }

  void TEST_SetIdleTimeout(std::chrono::milliseconds timeout) { idleTimeout_ = timeout; }

 private:
  void SetState(ChatState state);
  void Lost(ChatDisconnectCause cause);
  Realtime::WireStatus HandleFrame(const Realtime::Connection::Event& e);
  void OnSubscribedFrame(const Realtime::ChatSubscribedMsg& msg);
  void OnUnsubscribedFrame(const std::vector<std::string>& channels);

  IChatClientListener& listener_;
  RealtimeEndpoint endpoint_;
  std::string region_ = "ASIA";
  std::string userId_;
  ChatState state_ = ChatState::Uninitialized;
  ChatDisconnectCause cause_ = ChatDisconnectCause::None;
  std::chrono::milliseconds idleTimeout_{10000};
  Realtime::Connection link_;
  std::vector<Realtime::Connection::Event> drained_;
  std::map<std::string, ChatChannel> channels_;
};

}  // namespace Engine
