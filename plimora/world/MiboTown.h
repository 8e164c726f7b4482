// MiboTown: the controller of the user's town scene. So far only the live instance and its
// barrier-gate manager; the town's data and overlay come with the towns' own work. Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/world/MiboTownBarrierGateManager.h"

namespace Plimora {

class MiboTown : public Engine::Behaviour {
 public:
  // Set in the scene.
  Engine::Ref<MiboTownBarrierGateManager> barrierGateManager;

  MiboTown() = default;
  MiboTown(const MiboTown& other) = default;

  // The town of the loaded scene, or null.
  static MiboTown* Instance() { return _instance.get(); }

  void Awake() override { _instance = this; }
  void OnDestroy() override {
    if (_instance.get() == this) _instance = nullptr;
  }

 private:
  static inline Engine::Ref<MiboTown> _instance;
};

}  // namespace Plimora
