// MirrorInteraction: the interaction of the mirror furniture; a home that holds one on an active
// object has a mirror. So far only the marker; standing before the mirror comes with the towns' own
// work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class MirrorInteraction : public Engine::Behaviour {
 public:
  MirrorInteraction() = default;
  MirrorInteraction(const MirrorInteraction& other) = default;
};

}  // namespace Plimora
