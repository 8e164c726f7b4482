// BedInteraction: a bed of a home the player can lie down on. So far only what the home button group
// binds its bed button to: lying down marks the bed taken and hides the group's bed button; moving
// the player onto it comes with the places' own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class BedInteraction : public Engine::Behaviour {
 public:
  BedInteraction() = default;
  BedInteraction(const BedInteraction& other) = default;

  void InteractionToBed();
  bool IsPlayerOnBed() const { return _isPlayerOnBed; }

 private:
  bool _isPlayerOnBed = false;
};

}  // namespace Plimora
