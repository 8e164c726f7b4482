// InteractionModule: the player's choice of the interaction in reach. So far only the component,
// which the client root enables after special modes; the interactions come with the towns' own
// work. Lives on the player's object; main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class InteractionModule : public Engine::Behaviour {
 public:
  InteractionModule() = default;
  InteractionModule(const InteractionModule& other) = default;
};

}  // namespace Plimora
