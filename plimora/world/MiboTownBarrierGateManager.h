// MiboTownBarrierGateManager: the four zone gates of the town in zone order (index 0 is zone 1), which
// the town scene wakes, opens and locks from the saved flags, and which a session's unlock call opens
// on every client. Owned by its GameObject; main thread only.
//
//   manager->UnlockFromSession(index, senderUserSeqNo);   // the verified sender of the call
#pragma once

#include <cstdint>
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

  // Null outside the list.
  MiboTownBarrierGate* Item(std::int32_t index) const;
  std::int32_t IndexOf(const MiboTownBarrierGate* gate) const;
  void InitAllElements();
  void UnlockAllElements();
  // A session's unlock of the zone: only the owner of the town on show buys its zones, so a call
  // whose verified sender is anyone else is refused (false, logged).
  bool UnlockFromSession(std::int32_t index, std::int32_t senderUserSeqNo);
};

}  // namespace Plimora
