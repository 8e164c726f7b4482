#include "plimora/session/SessionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "plimora/core/Client.h"

namespace Plimora {

SessionRunner* SessionManager::SRunner() {
  if (!_runner) {
    Engine::GameObject* runner = Engine::GameObject::Create("SessionRunner", transform());
    _runner = runner->AddComponent<SessionRunner>();
  }
  return _runner.get();
}

void SessionManager::ShutDown(std::function<void()> shutDownAction, bool /*willStartAsShared*/) {
  // No runner runs yet, so the shut-down is complete at once.
  _isShutdown = true;
  if (shutDownAction) shutDownAction();
}

void SessionManager::MoveScene(int sceneIdx) {
  if (Client* client = Client::GetInstance()) client->OnBeforeLoadMultiScene();
  Engine::SceneManager::LoadScene(sceneIdx);
}

bool SessionManager::CleanUp(bool force) { return force && ISingleton::CleanUp(true); }

}  // namespace Plimora
