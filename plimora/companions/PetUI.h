// PetUI: the pet overlay of the client root. So far only the component, whose parent is the pet
// overlay canvas; the pet button and panel come with the pets' own work. Owned by its GameObject;
// main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class PetUI : public Engine::Behaviour {
 public:
  PetUI() = default;
  PetUI(const PetUI& other) = default;
};

}  // namespace Plimora
