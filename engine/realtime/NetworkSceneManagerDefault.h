// NetworkSceneManagerDefault: loads the session's networked scene with the engine's scene manager when
// the runner asks, and tells the runner when the load is done. Lives on the runner's game object;
// main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {

class NetworkRunner;

class NetworkSceneManagerDefault : public Behaviour {
 public:
  NetworkSceneManagerDefault() = default;
  NetworkSceneManagerDefault(const NetworkSceneManagerDefault& other)
      : Behaviour(other), keepActiveScene_(other.keepActiveScene_) {}

  // Loads the scene of that build index (single mode); the runner hears when it is loaded. With
  // SetKeepActiveScene on, a scene already shown is kept as it is and counts as loaded at once.
  void LoadScene(NetworkRunner* runner, int32_t sceneIndex);
  void SetKeepActiveScene(bool keep) { keepActiveScene_ = keep; }
  bool IsBusy() const { return pending_ >= 0; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<NetworkRunner> runner_;
  int32_t pending_ = -1;
  bool keepActiveScene_ = false;
  EventHandle loaded_;
};

}  // namespace Engine
