/*
 * Keeps one chat connection in step with the backend sign-in and caches the profiles of the users
 * in the session's chat channel. Sign-in and sign-out events call Connect and Disconnect, and
 * Update pumps the client, whose callbacks come back into this class. OnConnected restores the
 * subscriptions; subscriber callbacks start profile lookups, and finished lookups fill chatUserDic
 * and raise OnChatChannelUserChanged. Init must run before the other calls, because they use
 * _chatClient without checking it.
 */
#include "plimora/session/ChatManager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/realtime/ChatClient.h"
#include "engine/realtime/NetworkRunner.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/AppSettings.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {
namespace {

// The whole text must be a number that fits 32 bits: "1002" gives 1002, while "", "12a", "+5" and
// "3000000000" give nothing.
std::optional<std::int32_t> ParseUser(const std::string& text) {
  std::int32_t number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Matches the prefix anywhere in the name. Lobby, private and plain session channels have to stay
// apart from it, because the profile cache follows chat channels alone.
bool IsChatChannel(const std::string& name) { return name.find(ChatManager::kChatChannelPrefix) != std::string::npos; }

// Looks the user up and caches the answer under the number the chat service verified.
Engine::Task<> LookUp(Engine::Ref<ChatManager> chat, std::int32_t userSeqNo);

}  // namespace

ChatManager::ChatManager() = default;
// Copies just the base. The client is held by a unique_ptr and cannot be shared, so a copy has no
// connection until its own Init.
ChatManager::ChatManager(const ChatManager& other) : ISingleton<ChatManager>(other) {}
ChatManager::~ChatManager() = default;

// The client is created before the handlers are added, since Connect uses it at once. A user who
// signed in earlier raises no new event, hence the direct Connect at the end.
void ChatManager::Init() {
  _chatClient = std::make_unique<Engine::ChatClient>(*this, Engine::NetworkRunner::DefaultEndpoint());
  _chatClient->SetChatRegion("ASIA");
  Network::NetworkManager* network = Network::NetworkManager::Instance();
  _signInHandle = network->OnSigninEvent.Add([this] { Connect(); });
  _logoutHandle = network->OnLogoutEvent.Add([this] { Disconnect(); });
  if (network->IsSignIn()) Connect();
}

void ChatManager::OnDestroy() {
  // The handlers capture this, so they must be removed before the object goes. The network manager
  // may already be gone at this point, and the client is missing if Init never ran.
  if (Network::NetworkManager* network = Network::NetworkManager::GetInstance()) {
    network->OnSigninEvent.Remove(_signInHandle);
    network->OnLogoutEvent.Remove(_logoutHandle);
  }
  if (_chatClient) _chatClient->Disconnect();
}

void ChatManager::Connect() {
  // A connection attempt from any source replaces the planned retry.
  _retryAt.reset();
  const Engine::ChatState state = _chatClient->State();
  // Repeated sign-in events must not disturb a connection that is up or being set up.
  if (state == Engine::ChatState::ConnectingToFrontEnd || state == Engine::ChatState::ConnectedToFrontEnd) return;
  Network::UserData& user = Network::MiboNetworkManager::Instance().GetUserData();
  _userSeqNo = user.userSeqNo();
  // Assigning the whole set drops the lobby of a previously signed-in user.
  _alwaysConnectedChannels = {SessionManager::GetUserLobbyName(_userSeqNo)};
  // The service takes the user from the backend's answer for this token; the id only has to agree.
  Engine::AuthenticationValues auth{std::to_string(_userSeqNo), user.accessToken().value_or("")};
  if (!_chatClient->Connect(AppSettings::Current().chatAppId, CHAT_VERSION, auth))
    Engine::Debug::LogWarning("[ChatManager] chat does not connect as user " + auth.UserId + " with application id \"" +
                              AppSettings::Current().chatAppId + "\"");
}

void ChatManager::Disconnect() {
  _retryAt.reset();
  // This cause is what tells OnDisconnected that the end was intended and that no retry is wanted.
  _chatClient->Disconnect(Engine::ChatDisconnectCause::DisconnectByClientLogic);
}

bool ChatManager::IsConnected() const { return _chatClient->CanChat(); }

void ChatManager::Update() {
  // Unscaled time keeps the retry running while game time is slowed or paused. The sign-in is
  // checked again because the user may have signed out during the wait.
  if (_retryAt && Engine::Time::unscaledTime() >= *_retryAt) {
    if (Network::NetworkManager::HasSignIn()) Connect();
    _retryAt.reset();
  }
  if (Engine::Application::internetReachability() != Engine::NetworkReachability::NotReachable)
    _chatClient->Service();
}

// The level is dropped, so client messages of all levels end up as plain traces.
void ChatManager::DebugReturn(Engine::LogType /*level*/, const std::string& message) {
  Engine::Debug::Trace("[ChatManager] " + message);
}

void ChatManager::OnDisconnected() {
  // The cached users belong to the subscriptions of the lost connection. They are looked up afresh
  // once the chat channel is subscribed again.
  chatUserDic.clear();
  const Engine::ChatDisconnectCause cause = _chatClient->DisconnectedCause();
  Engine::Debug::LogWarning(std::string("[ChatManager] disconnected: ") + Engine::ToString(cause));
  if (cause == Engine::ChatDisconnectCause::DisconnectByClientLogic || !Network::NetworkManager::HasSignIn()) return;
  // A refusing service is asked again later, not in a tight loop.
  _retryAt = Engine::Time::unscaledTime() + _retryDelay;
  _retryDelay = std::min(_retryDelay * 2, kLongestRetrySeconds);
}

void ChatManager::OnConnected() {
  _retryDelay = kFirstRetrySeconds;
  // Built from the number stored by Connect, and used by SendChatMessage as long as there is no
  // session.
  _privateChannelName = "private_channel" + std::to_string(_userSeqNo);
  _chatClient->Subscribe(std::vector<std::string>{_privateChannelName});
  _chatClient->Unsubscribe(std::vector<std::string>(_alwaysConnectedChannels.begin(), _alwaysConnectedChannels.end()));
  for (const std::string& channel : _alwaysConnectedChannels) SubscribeChannel(channel);
  // _sessionName outlives a lost connection, so passing it in again leaves and rejoins the same
  // session's channels on the new connection.
  if (!_sessionName.empty()) SetSessionName(_sessionName);
}

std::string ChatManager::ChatChannelName() const {
  return _sessionName.empty() ? std::string() : kChatChannelPrefix + _sessionName;
}

// The old channels are left before the name changes, because ChatChannelName is derived from it.
// Going from A to B leaves A and prefix+A, then joins prefix+B and B. A session that is itself an
// always connected channel is neither left nor joined again here; an empty name just leaves.
void ChatManager::SetSessionName(const std::string& sessionName) {
  if (!_sessionName.empty() && !IsAlwaysConnected(_sessionName)) UnsubscribeChannel(_sessionName);
  if (const std::string chat = ChatChannelName(); !chat.empty()) UnsubscribeChannel(chat);
  _sessionName = sessionName;
  if (_sessionName.empty()) return;
  SubscribeChannel(ChatChannelName());
  if (!IsAlwaysConnected(_sessionName)) SubscribeChannel(_sessionName);
}

void ChatManager::SendChatMessage(const std::string& message) {
  const std::string chat = ChatChannelName();
  _chatClient->PublishMessage(chat.empty() ? _privateChannelName : chat, message);
}

void ChatManager::SubscribeChannel(const std::string& channelName) {
  // PublishSubscribers asks for the channel's member list, on which GetChannelSubscribers and the
  // profile cache depend.
  _chatClient->Subscribe(channelName, -1, 0, {.PublishSubscribers = true});
}

void ChatManager::UnsubscribeChannel(const std::string& channelName) {
  _chatClient->Unsubscribe(std::vector<std::string>{channelName});
}

Engine::ChatChannel* ChatManager::GetChatChannel(const std::string& channelName) const {
  return channelName.empty() ? nullptr : _chatClient->TryGetChannel(channelName);
}

// Returns the channel's own live set and not a copy, so callers should not keep the pointer. Null
// means that the channel is unknown.
const std::set<std::string>* ChatManager::GetChannelSubscribers(const std::string& channelName) const {
  const Engine::ChatChannel* channel = GetChatChannel(channelName);
  return channel ? &channel->Subscribers() : nullptr;
}

// An unknown channel and an empty one both count as 0. The number can exceed the size of
// GetUserInfosInChannel, which leaves out users whose lookup has not finished.
int ChatManager::GetChannelUserCount(const std::string& channelName) const {
  const std::set<std::string>* subscribers = GetChannelSubscribers(channelName);
  return subscribers ? static_cast<int>(subscribers->size()) : 0;
}

// No value means an unknown channel, whereas an empty list means that none of its subscribers is
// cached. Numbers are turned into text for the comparison, as subscribers are kept as strings.
std::optional<std::vector<UserInfo>> ChatManager::GetUserInfosInChannel(const std::string& channelName) const {
  const std::set<std::string>* subscribers = GetChannelSubscribers(channelName);
  if (!subscribers) return std::nullopt;
  std::vector<UserInfo> out;
  for (const auto& [number, user] : chatUserDic)
    if (subscribers->count(std::to_string(number))) out.push_back(user);
  return out;
}

// The pointer leads into chatUserDic and must not be held across changes to it, such as a user
// leaving or a disconnect.
const UserInfo* ChatManager::GetChatUserInfo(std::int32_t userSeqNo) const {
  for (const auto& [number, user] : chatUserDic)
    if (number == userSeqNo) return &user;
  return nullptr;
}

void ChatManager::OnGetMessages(const std::string& /*channelName*/, const std::vector<std::string>& senders,
                                const std::vector<std::string>& messages) {
  // Senders and messages are paired by index, and any surplus in the longer list is ignored.
  for (std::size_t i = 0; i < messages.size() && i < senders.size(); ++i) OnGetMessage.Invoke(senders[i], messages[i]);
}

// Subscribers already present when this user joins are handled here as if they had just arrived.
// The loop runs over a copy, so changes to the live set cannot disturb it.
void ChatManager::OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) {
  for (std::size_t i = 0; i < channels.size() && i < results.size(); ++i) {
    if (!results[i] || !IsChatChannel(channels[i])) continue;
    if (const std::set<std::string>* subscribers = GetChannelSubscribers(channels[i]))
      for (const std::string& user : std::set(*subscribers)) OnUserSubscribed(channels[i], user);
  }
}

void ChatManager::OnUnsubscribed(const std::vector<std::string>& channels) {
  for (const std::string& channel : channels) {
    if (!IsChatChannel(channel)) continue;
    if (const std::set<std::string>* subscribers = GetChannelSubscribers(channel))
      for (const std::string& user : std::set(*subscribers)) OnUserUnsubscribed(channel, user);
  }
}

void ChatManager::OnUserSubscribed(const std::string& /*channel*/, const std::string& user) {
  const std::optional<std::int32_t> number = ParseUser(user);
  // Names that are no number are skipped, as are users already cached. The lookup runs on without
  // being awaited.
  if (!number || GetChatUserInfo(*number)) return;
  LookUp(this, *number).Forget();
}

void ChatManager::OnUserUnsubscribed(const std::string& /*channel*/, const std::string& user) {
  const std::optional<std::int32_t> number = ParseUser(user);
  if (!number) return;
  // A user whose lookup never succeeded has no entry, and leaving then raises no event.
  auto it = std::find_if(chatUserDic.begin(), chatUserDic.end(),
                         [&](const auto& entry) { return entry.first == *number; });
  if (it == chatUserDic.end()) return;
  chatUserDic.erase(it);
  RaiseUserChanged();
}

void ChatManager::AddToCache(std::int32_t userSeqNo, UserInfo user) {
  // Checked again here, since two lookups for the same user may be under way at once. The first
  // answer stays and the event is raised once.
  if (GetChatUserInfo(userSeqNo)) return;
  chatUserDic.emplace_back(userSeqNo, std::move(user));
  RaiseUserChanged();
}

void ChatManager::RaiseUserChanged() {
  // Listeners receive the complete current list and not the difference; a missing list is sent as
  // an empty one.
  OnChatChannelUserChanged.Invoke(GetUserInfosInChatChannel().value_or(std::vector<UserInfo>{}));
}

namespace {

// The Ref is taken by value so that the coroutine can tell, once the answer arrives, whether the
// manager still exists. A failed request leaves the user uncached.
Engine::Task<> LookUp(Engine::Ref<ChatManager> chat, std::int32_t userSeqNo) {
  Network::ReqGetUserInformation request;
  request.userSeqNo = userSeqNo;
  std::optional<Network::ResGetUserInformation> found =
      co_await Network::MiboNetworkManager::Instance().GetUserInformation(request);
  if (!found || !chat) co_return;
  // An answer about someone else is no answer for this subscriber.
  if (found->userSeqNo != userSeqNo) {
    Engine::Debug::LogWarning("[ChatManager] the backend answered for another user than " + std::to_string(userSeqNo));
    co_return;
  }
  UserInfo user(std::to_string(userSeqNo));
  user.Nickname = found->nickname;
  user.PhoneNo = found->phoneNo;
  user.ProfileImageFilePath = found->profileImageFilePath;
  chat->AddToCache(userSeqNo, std::move(user));
}

}  // namespace

}  // namespace Plimora
