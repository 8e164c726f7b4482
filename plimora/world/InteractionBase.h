// InteractionBase: the picker's contract as a scene component; a subclass says what its start shows
// and its finish hides. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "plimora/world/IInteraction.h"

namespace Plimora {

class InteractionBase : public Engine::Behaviour, public virtual IInteraction {
 public:
  void OnFinshInteraction() override = 0;
  void OnStartInteraction() override = 0;
};

}  // namespace Plimora
