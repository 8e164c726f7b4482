// MiboTownEditor: the town editor of the town scene. So far only the live instance and its edit
// button, which the town intro hides while it plays; the editing comes with the editors' own work.
// Owned by its GameObject in the town scene; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

class MiboTownEditor : public Engine::Behaviour {
 public:
  // Set in the scene; may be absent.
  Engine::Ref<Engine::GameObject> townEditButton;

  MiboTownEditor() = default;
  MiboTownEditor(const MiboTownEditor& other) = default;

  // The editor of the loaded town, or null.
  static MiboTownEditor* Instance() { return _instance.get(); }

  void Awake() override { _instance = this; }
  void OnDestroy() override {
    if (_instance.get() == this) _instance = nullptr;
  }

 private:
  static inline Engine::Ref<MiboTownEditor> _instance;
};

}  // namespace Plimora
