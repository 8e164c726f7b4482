// ZurIduzLastUserWatch: what a campus room with shared screens (the meeting room, the town hall)
// listens to its running session with: as that session ends, it calls the room back when the local
// user was the session's only member, so the room can leave its screens empty for the next meeting.
// Owned by its room, which stops it as it goes; main thread only.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/realtime/INetworkRunnerCallbacks.h"
#include "engine/realtime/NetworkRunner.h"

namespace Plimora {

class ZurIduzLastUserWatch : public Engine::INetworkRunnerCallbacks {
 public:
  ZurIduzLastUserWatch() = default;
  // A copied room listens to nothing yet.
  ZurIduzLastUserWatch(const ZurIduzLastUserWatch&) {}
  ZurIduzLastUserWatch& operator=(const ZurIduzLastUserWatch&) = delete;

  // The session running now, where the room's player is; null stops listening.
  void Listen(Engine::NetworkRunner* runner, std::function<void()> onLastUserLeft);
  void ListenToRunningSession(std::function<void()> onLastUserLeft);
  void Stop() { Listen(nullptr, {}); }

  void OnPlayerJoined(Engine::NetworkRunner* runner, Engine::PlayerRef player) override;
  void OnPlayerLeft(Engine::NetworkRunner* runner, Engine::PlayerRef player) override;
  void OnShutdown(Engine::NetworkRunner* runner, Engine::ShutdownReason reason) override;

 private:
  // The runner forgets its players as it shuts down, so the count is kept as they come and go.
  void CountUsers(Engine::NetworkRunner* runner);

  Engine::Ref<Engine::NetworkRunner> _runner;
  std::function<void()> _onLastUserLeft;
  std::size_t _activeUsers = 0;
};

}  // namespace Plimora
