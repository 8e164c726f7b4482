// MiboTown: the controller of the user's town scene. So far only the live instance, its
// barrier-gate manager, the overlay canvas and the own-house object, and the intro it plays on the
// first entry after start-up; the town's data and overlay come with the towns' own work. Owned by
// its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/core/Intro.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/world/MiboTownBarrierGateManager.h"

namespace Plimora {

class MiboTown : public Engine::Behaviour {
 public:
  // Set in the scene.
  Engine::Ref<MiboTownBarrierGateManager> barrierGateManager;
  Engine::Ref<Engine::GameObject> miboTownCanvas;
  Engine::Ref<Engine::GameObject> townMyHouse;

  MiboTown() = default;
  MiboTown(const MiboTown& other) = default;

  // The town of the loaded scene, or null.
  static MiboTown* Instance() { return _instance.get(); }

  void Awake() override { _instance = this; }
  // The started flag is set once an intro has played, so later entries skip it.
  void Start() override {
    if (!SceneChangeManager::Instance()->IsStartPlimora()) Intro::Play();
  }
  void OnDestroy() override {
    if (_instance.get() == this) _instance = nullptr;
  }

 private:
  static inline Engine::Ref<MiboTown> _instance;
};

}  // namespace Plimora
