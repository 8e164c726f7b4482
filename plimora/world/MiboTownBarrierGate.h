// MiboTownBarrierGate: a gate of the user's town that closes a zone until it is unlocked. So far
// only whether it is unlocked; the unlock itself comes with the towns' own work. Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class MiboTownBarrierGate : public Engine::Behaviour {
 public:
  MiboTownBarrierGate() = default;
  MiboTownBarrierGate(const MiboTownBarrierGate& other) = default;

  bool IsUnlocked() const { return _isUnlocked; }
  void Unlock(bool /*fromSession*/) { _isUnlocked = true; }

 private:
  bool _isUnlocked = false;
};

}  // namespace Plimora
