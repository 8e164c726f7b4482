// MiboGround: a user's ground plot in the town. So far only what the twin-home flow uses: the spawn
// for returning from its home and its state sign, which the flow shows once the plot's home file is
// written; the plot's editing and settings come with the town editor's own work. Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {

class MiboGround : public Engine::Behaviour {
 public:
  // Set on the template; both may be missing.
  Engine::Ref<SpawnSetting> _returnSpawn;
  Engine::Ref<Engine::GameObject> _stateUI;

  MiboGround() = default;
  MiboGround(const MiboGround& other) = default;

  SpawnSetting* ReturnSpawn() const { return _returnSpawn.get(); }
  void ShowStateUI() {
    if (_stateUI) _stateUI->SetActive(true);
  }
  void HideStateUI() {
    if (_stateUI) _stateUI->SetActive(false);
  }
};

}  // namespace Plimora
