/*
 * A load is a pending build index: LoadScene sets it, and the scene-loaded subscription held
 * between OnEnable and OnDisable clears it and tells the runner.
 */
#include "engine/realtime/NetworkSceneManagerDefault.h"

#include "engine/core/SceneManager.h"
#include "engine/realtime/NetworkRunner.h"

namespace Engine {

void NetworkSceneManagerDefault::LoadScene(NetworkRunner* runner, int32_t sceneIndex) {
  if (keepActiveScene_ && SceneManager::GetActiveScene().buildIndex() == sceneIndex) {
    if (runner) runner->OnSceneLoaded(sceneIndex);
    return;
  }
  runner_ = runner;
  pending_ = sceneIndex;
  SceneManager::LoadScene(sceneIndex);
}

void NetworkSceneManagerDefault::OnEnable() {
  loaded_ = SceneManager::sceneLoaded.Add([this](Scene scene, LoadSceneMode) {
    if (pending_ < 0 || scene.buildIndex() != pending_) return;
    int32_t index = pending_;
    // Cleared before the runner is told, so a LoadScene made from inside OnSceneLoaded keeps its
    // own pending index.
    pending_ = -1;
    if (NetworkRunner* runner = runner_.get()) runner->OnSceneLoaded(index);
  });
}

void NetworkSceneManagerDefault::OnDisable() { SceneManager::sceneLoaded.Remove(loaded_); }

}  // namespace Engine
