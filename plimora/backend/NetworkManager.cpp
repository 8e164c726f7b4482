/*
 * Chooses the backend address, answers questions about the session mirror and runs work handed
 * over from other threads. RunOnUiThread wraps an action as a routine and queues its start under
 * the queue's mutex. Update empties that queue every frame, signed in or not, and then starts the
 * periodic token check for a signed-in user.
 */
#include "plimora/backend/NetworkManager.h"

#include <charconv>

#include "engine/core/Time.h"
#include "engine/platform/NativeActivity.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/AppSettings.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora::Network {
namespace {

// One step that runs the action, then lets a frame pass.
Engine::Routine RunAction(std::function<void()> action) {
  action();
  co_await Engine::NextFrame();
}

}  // namespace

// Only the flag is carried over: the session fields, usage codes and queue take their member
// initialisers, so a copy starts signed out with its own queue.
NetworkManager::NetworkManager(const NetworkManager& other)
    : ISingleton<NetworkManager>(other), isDownloadGroundBufferUI(other.isDownloadGroundBufferUI) {}

std::string NetworkManager::NEW_ENDPOINT() { return AppSettings::Current().productBaseUrl; }

std::string NetworkManager::TEST_ENDPOINT() { return AppSettings::Current().developBaseUrl; }

std::string NetworkManager::API_ENDPOINT() {
  return MiboNetworkManager::Instance().ServerEnvironment() == MiboNetworkManager::ServerEnvironmentType::Develop
             ? TEST_ENDPOINT()
             : NEW_ENDPOINT();
}

std::string NetworkManager::DownloadPath() {
  std::string base = API_ENDPOINT();
  // back() on an empty string is undefined, hence the check first. One slash at most is removed.
  if (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

std::int32_t NetworkManager::UserSeqNoToInt() const {
  std::int32_t value = 0;
  // from_chars leaves the 0 in place for empty, non-numeric or overflowing text, and stops at the
  // first non-digit, so "12a" gives 12.
  std::from_chars(_userSeqNo.data(), _userSeqNo.data() + _userSeqNo.size(), value);
  return value;
}

std::shared_ptr<Engine::Texture2D> NetworkManager::DefaultProfileImg() {
  return ResourceManager::Load<Engine::Texture2D>("_Local/Sprites/DefaultProfileImg", ".png");
}

std::shared_ptr<Engine::Texture2D> NetworkManager::UserProfileImg() const {
  return _userProfileImg ? _userProfileImg : DefaultProfileImg();
}

bool NetworkManager::IsRequesting() { return Engine::NativeActivity::isRequesting(); }

bool NetworkManager::CleanUp(bool force) {
  if (!force) return false;
  return ISingleton<NetworkManager>::CleanUp(force);
}

void NetworkManager::RunOnUiThread(Engine::Routine routine) {
  if (!routine.IsValid()) return;
  // std::function needs a copyable callable, so the routine is held through a shared_ptr and moved
  // out when the action runs.
  auto held = std::make_shared<Engine::Routine>(std::move(routine));
  // Only this object's own frame step runs the queue, so `this` is alive when the action runs.
  std::lock_guard lock(_executionQueue->mutex);
  _executionQueue->actions.push_back([this, held] { StartCoroutine(std::move(*held)); });
}

void NetworkManager::RunOnUiThread(std::function<void()> action) {
  if (!action) return;
  RunOnUiThread(RunAction(std::move(action)));
}

// Actions run outside the lock, so one that hands over another neither deadlocks nor runs it in
// this frame.
void NetworkManager::DrainExecutionQueue() {
  std::deque<std::function<void()>> now;
  {
    std::lock_guard lock(_executionQueue->mutex);
    now.swap(_executionQueue->actions);
  }
  for (std::function<void()>& action : now) action();
}

void NetworkManager::Update() {
  DrainExecutionQueue();
  if (!IsSignIn()) return;
  const float now = Engine::Time::realtimeSinceStartup();
  if (now - _lastRefreshTime <= REFRESH_CHECK_PERIOD_SEC) return;
  // Stamped before the check starts, so a slow one isn't started again next frame. After a stamp
  // of 10.0, a frame at 15.0 still returns and one at 15.1 starts the next.
  _lastRefreshTime = now;
  MaybeRefreshAccessToken().Forget();
}

}  // namespace Plimora::Network
