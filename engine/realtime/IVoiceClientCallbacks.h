// IVoiceClientCallbacks: what a VoiceClient tells its owner about its connection and room. Every call
// comes from VoiceClient::Service on the main thread.
#pragma once

#include <cstdint>
#include <string>

namespace Engine {

enum class VoiceClientState { Disconnected, ConnectingToMaster, ConnectedToMaster, Joining, Joined, Leaving };

enum class DisconnectCause {
  None,
  DisconnectByClientLogic,
  ApplicationQuit,
  ExceptionOnConnect,
  ServerTimeout,
  DisconnectByServerLogic,
  InvalidAuthentication,
};

const char* ToString(VoiceClientState state);
const char* ToString(DisconnectCause cause);

class IVoiceClientCallbacks {
 public:
  virtual ~IVoiceClientCallbacks() = default;
  virtual void OnConnected() {}
  virtual void OnConnectedToMaster() {}
  virtual void OnDisconnected(DisconnectCause /*cause*/) {}
  virtual void OnCreatedRoom() {}
  virtual void OnJoinedRoom() {}
  virtual void OnCreateRoomFailed(int32_t /*errorCode*/, const std::string& /*errorMessage*/) {}
  virtual void OnJoinRoomFailed(int32_t /*errorCode*/, const std::string& /*errorMessage*/) {}
  virtual void OnLeftRoom() {}
};

}  // namespace Engine
