/*
 * Tears down the session and the client root around a scene change: the object clean-up sends the
 * leave reports and resets the change state, then hands over to the session clean-up, which starts
 * the load.
 */
#include "plimora/core/ChangeSceneHelper.h"

#include "engine/assets/Resources.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

void ChangeSceneHelper::CleanupObjectsAndChangeScene(const std::string& sceneName) {
  if (auto* network = Network::NetworkManager::GetInstance()) {
    network->CreateUserSpaceOut(nullptr);
    network->CreateUserMenuOut(std::function<void()>());
  }
  SceneChangeManager* scenes = SceneChangeManager::Instance();
  // Read before the clear and put back after it, so a started app stays started. The clear comes
  // before the new load, so old listeners do not hear it start.
  const bool started = scenes->IsStartPlimora();
  scenes->ClearSceneChangeManager();
  if (started) scenes->StartPlimora();
  CleanupSessionAndChangeScene(sceneName);
  // Gone at once, while the first fade-in has only just begun.
  Client::ClearNow();
  Engine::Resources::UnloadUnusedAssets();
}

bool ChangeSceneHelper::CleanupSessionAndChangeScene(const std::string& sceneName) {
  if (SessionManager* session = SessionManager::GetInstance()) {
    session->SRunner()->DontCheckDestroy();
    session->ShutDown({}, false);
    SessionManager::CleanUpInstance();
  }
  if (sceneName.empty()) return true;
  return SceneChangeManager::Instance()->StartLoadScene(sceneName, true, false, {});
}

}  // namespace Plimora
