// INetworkRunnerCallbacks: what a NetworkRunner tells the components that listen to it. Components on
// the runner's own game object that implement it are registered when the runner starts; others call
// AddCallbacks. All calls come on the main thread, from the runner's frame step.
#pragma once

#include <string>
#include <vector>

#include "engine/realtime/PlayerRef.h"
#include "engine/realtime/SessionInfo.h"
#include "engine/realtime/ShutdownReason.h"

namespace Engine {

class NetworkRunner;

class INetworkRunnerCallbacks {
 public:
  virtual ~INetworkRunnerCallbacks() = default;
  virtual void OnPlayerJoined(NetworkRunner* /*runner*/, PlayerRef /*player*/) {}
  virtual void OnPlayerLeft(NetworkRunner* /*runner*/, PlayerRef /*player*/) {}
  virtual void OnShutdown(NetworkRunner* /*runner*/, ShutdownReason /*reason*/) {}
  virtual void OnConnectedToServer(NetworkRunner* /*runner*/) {}
  virtual void OnDisconnectedFromServer(NetworkRunner* /*runner*/) {}
  virtual void OnConnectFailed(NetworkRunner* /*runner*/, const std::string& /*reason*/) {}
  virtual void OnSessionListUpdated(NetworkRunner* /*runner*/, const std::vector<SessionInfo>& /*sessions*/) {}
  virtual void OnSceneLoadDone(NetworkRunner* /*runner*/) {}
  virtual void OnSceneLoadStart(NetworkRunner* /*runner*/) {}
};

}  // namespace Engine
