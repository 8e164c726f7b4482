// BenchInteraction: a bench the player can sit on. So far only what the home button group binds its
// sit button to: sitting marks the bench taken and hides the group's sit button; seating the player
// comes with the places' own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class BenchInteraction : public Engine::Behaviour {
 public:
  BenchInteraction() = default;
  BenchInteraction(const BenchInteraction& other) = default;

  void InteractToBench();
  bool IsPlayerSeated() const { return _isPlayerSeated; }

 private:
  bool _isPlayerSeated = false;
};

}  // namespace Plimora
