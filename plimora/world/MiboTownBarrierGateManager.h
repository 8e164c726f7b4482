// MiboTownBarrierGateManager: the barrier gates of the user's town in their fixed order. So far
// only the list; loading the gates' state comes with the towns' own work. Owned by its GameObject;
// main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/world/MiboTownBarrierGate.h"

namespace Plimora {

class MiboTownBarrierGateManager : public Engine::Behaviour {
 public:
  // Set in the scene.
  std::vector<Engine::Ref<MiboTownBarrierGate>> MiboTownBarrierGates;

  MiboTownBarrierGateManager() = default;
  MiboTownBarrierGateManager(const MiboTownBarrierGateManager& other) = default;

  // The gate of that index; null for a negative index or one past the list.
  MiboTownBarrierGate* Item(int index) const {
    return index >= 0 && index < static_cast<int>(MiboTownBarrierGates.size())
               ? MiboTownBarrierGates[static_cast<std::size_t>(index)].get()
               : nullptr;
  }
};

}  // namespace Plimora
