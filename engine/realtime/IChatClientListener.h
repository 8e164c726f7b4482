// IChatClientListener: what a ChatClient tells its owner. Every call comes from ChatClient::Service,
// on the thread that services the client (the main thread).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

enum class ChatState { Uninitialized, ConnectingToFrontEnd, ConnectedToFrontEnd, Disconnecting, Disconnected };

enum class ChatDisconnectCause {
  None,
  DisconnectByClientLogic,
  ExceptionOnConnect,
  ServerTimeout,
  DisconnectByServerLogic,
  InvalidAuthentication,
};

const char* ToString(ChatState state);
const char* ToString(ChatDisconnectCause cause);

class IChatClientListener {
 public:
  virtual ~IChatClientListener() = default;
  virtual void DebugReturn(LogType level, const std::string& message) = 0;
  virtual void OnDisconnected() = 0;
  virtual void OnConnected() = 0;
  virtual void OnChatStateChange(ChatState state) = 0;
  virtual void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                             const std::vector<std::string>& messages) = 0;
  virtual void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) = 0;
  // The channels are still known to the client while this runs.
  virtual void OnUnsubscribed(const std::vector<std::string>& channels) = 0;
  virtual void OnUserSubscribed(const std::string& channel, const std::string& user) = 0;
  virtual void OnUserUnsubscribed(const std::string& channel, const std::string& user) = 0;
};

}  // namespace Engine
