// DwellprintManager: the home-twin flow (picking an apartment and a floor plan). So far only its
// presence and its ending, which the client root uses when it closes the main screens; the flow
// comes with the floor-plan homes' own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Plimora {

class DwellprintManager : public Engine::Behaviour {
 public:
  DwellprintManager() = default;
  DwellprintManager(const DwellprintManager& other) : Engine::Behaviour(other) {}

  // True when no home-twin flow object exists.
  static bool IsNull() { return !instance_; }
  // Shows the joystick handle again and destroys the flow object.
  static void DestroyDwellprintManager();

  void Awake() override { instance_ = this; }

 private:
  static inline Engine::Ref<DwellprintManager> instance_;
};

}  // namespace Plimora
