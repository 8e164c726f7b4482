// TownInteractionBtnGroup: the town overlay's row of interaction buttons. So far only the live
// instance, whose object the town intro hides while it plays; the buttons come with the towns' own
// work. Owned by its GameObject in the town scene; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Plimora {

class TownInteractionBtnGroup : public Engine::Behaviour {
 public:
  TownInteractionBtnGroup() = default;
  TownInteractionBtnGroup(const TownInteractionBtnGroup& other) = default;

  // The row of the loaded town, or null.
  static TownInteractionBtnGroup* Instance() { return _instance.get(); }

  void Awake() override { _instance = this; }
  void OnDestroy() override {
    if (_instance.get() == this) _instance = nullptr;
  }

 private:
  static inline Engine::Ref<TownInteractionBtnGroup> _instance;
};

}  // namespace Plimora
