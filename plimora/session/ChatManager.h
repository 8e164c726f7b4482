// ChatManager: the app's text-chat client. While a user is signed in it stays connected as that user,
// proven by the current backend access token (a refused or dropped connection is tried again after a
// back-off from 1 s, doubling up to 30 s, reset by a connect). It keeps the private channel
// "private_channel{n}" and the user's own lobby channel, follows the session the session manager enters
// with the session's channel and its chat channel "chat_chanel_" + name, publishes the user's lines,
// raises OnGetMessage for every line received and caches the backend's information on the people seen
// in channels that publish their subscribers. One per process (ISingleton); main thread only.
//
//   ChatManager::Instance()->OnGetMessage.Add([](const std::string& sender, const std::string& line) { ... });
//   ChatManager::Instance()->SendChatMessage("안녕하세요");
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/realtime/IChatClientListener.h"
#include "plimora/core/ISingleton.h"
#include "plimora/core/UserManager.h"

namespace Engine {
class ChatClient;
class ChatChannel;
}  // namespace Engine

namespace Plimora {

class ChatManager : public ISingleton<ChatManager>, public Engine::IChatClientListener {
 public:
  static constexpr const char* CHAT_VERSION = "1.0";
  static constexpr const char* kChatChannelPrefix = "chat_chanel_";  // spelled so on the wire
  static constexpr float kFirstRetrySeconds = 1;
  static constexpr float kLongestRetrySeconds = 30;

  ChatManager();
  ChatManager(const ChatManager& other);
  ~ChatManager() override;

  Engine::Event<std::string, std::string> OnGetMessage;  // sender, message
  Engine::Event<std::vector<UserInfo>> OnChatChannelUserChanged;

  void Empty() {}
  void Connect();
  void Disconnect();
  // The session (or lobby) name chat follows; empty leaves the session's channels.
  void SetSessionName(const std::string& sessionName);
  const std::string& SessionName() const { return _sessionName; }
  std::string ChatChannelName() const;
  const std::string& PrivateChannelName() const { return _privateChannelName; }
  bool IsConnected() const;
  void SendChatMessage(const std::string& message);
  void SubscribeChannel(const std::string& channelName);
  void UnsubscribeChannel(const std::string& channelName);
  Engine::ChatChannel* GetChatChannel(const std::string& channelName) const;
  const std::set<std::string>* GetChannelSubscribers(const std::string& channelName) const;
  const std::set<std::string>* GetChatChannelSubscribers() const { return GetChannelSubscribers(ChatChannelName()); }
  int GetChannelUserCount(const std::string& channelName) const;
  int GetChatChannelUserCount() const { return GetChannelUserCount(ChatChannelName()); }
  std::optional<std::vector<UserInfo>> GetUserInfosInChannel(const std::string& channelName) const;
  std::optional<std::vector<UserInfo>> GetUserInfosInChatChannel() const {
    return GetUserInfosInChannel(ChatChannelName());
  }
  const UserInfo* GetChatUserInfo(std::int32_t userSeqNo) const;
  // Keeps the backend's answer for a subscriber the service verified; nothing when already cached.
  void AddToCache(std::int32_t userSeqNo, UserInfo user);
  // How long the next retry waits; for the watchers of a refused connection.
  float RetryDelaySeconds() const { return _retryDelay; }

  void Init() override;
  void Update() override;
  void OnDestroy() override;

  // IChatClientListener
  void DebugReturn(Engine::LogType level, const std::string& message) override;
  void OnDisconnected() override;
  void OnConnected() override;
  void OnChatStateChange(Engine::ChatState /*state*/) override {}
  void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                     const std::vector<std::string>& messages) override;
  void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) override;
  void OnUnsubscribed(const std::vector<std::string>& channels) override;
  void OnUserSubscribed(const std::string& channel, const std::string& user) override;
  void OnUserUnsubscribed(const std::string& channel, const std::string& user) override;

 private:
  bool IsAlwaysConnected(const std::string& channel) const { return _alwaysConnectedChannels.count(channel) > 0; }
  void RaiseUserChanged();

  std::int32_t _userSeqNo = -1;
  std::string _privateChannelName;
  std::string _sessionName;
  std::set<std::string> _alwaysConnectedChannels;
  std::unique_ptr<Engine::ChatClient> _chatClient;
  std::vector<std::pair<std::int32_t, UserInfo>> chatUserDic;  // in the order users were seen
  float _retryDelay = kFirstRetrySeconds;
  std::optional<float> _retryAt;
  std::uint64_t _signInHandle = 0;
  std::uint64_t _logoutHandle = 0;
};

}  // namespace Plimora
