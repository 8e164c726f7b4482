/*
 * Keeps a running head count of one network session and calls its owner back at shutdown if that
 * count was exactly one. Listen is the single place where the runner, callback and count change,
 * and it unregisters from the old runner first, so the watch follows one session at a time.
 */
#include "plimora/campus/ZurIduzLastUserWatch.h"

#include <utility>

#include "plimora/session/SessionManager.h"

namespace Plimora {

void ZurIduzLastUserWatch::Listen(Engine::NetworkRunner* runner, std::function<void()> onLastUserLeft) {
  if (Engine::NetworkRunner* old = _runner.get()) old->RemoveCallbacks(this);
  _runner = Engine::Ref<Engine::NetworkRunner>(runner);
  _onLastUserLeft = runner ? std::move(onLastUserLeft) : nullptr;
  if (runner) runner->AddCallbacks(this);
  CountUsers(runner);
}

void ZurIduzLastUserWatch::ListenToRunningSession(std::function<void()> onLastUserLeft) {
  SessionRunner* session = SessionManager::Instance()->SRunner();
  Listen(session ? session->Runner() : nullptr, std::move(onLastUserLeft));
}

void ZurIduzLastUserWatch::CountUsers(Engine::NetworkRunner* runner) {
  _activeUsers = runner ? runner->ActivePlayers().size() : 0;
}

void ZurIduzLastUserWatch::OnPlayerJoined(Engine::NetworkRunner* runner, Engine::PlayerRef) { CountUsers(runner); }
void ZurIduzLastUserWatch::OnPlayerLeft(Engine::NetworkRunner* runner, Engine::PlayerRef) { CountUsers(runner); }

void ZurIduzLastUserWatch::OnShutdown(Engine::NetworkRunner*, Engine::ShutdownReason) {
  // Count and callback are both taken out before Stop, which resets them to zero and empty.
  // Calling back last lets the room start listening again from inside the callback.
  const bool alone = _activeUsers == 1;
  std::function<void()> lastUserLeft = std::move(_onLastUserLeft);
  // The runner is on its way out; a later session of the room listens again.
  Stop();
  if (alone && lastUserLeft) lastUserLeft();
}

}  // namespace Plimora
