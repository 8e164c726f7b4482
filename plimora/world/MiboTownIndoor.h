// MiboTownIndoor: the interior of a town store. So far only leaving it, as the overlay's go-to-town
// pair asks: the pair goes from the overlay; bringing the interior's canvases back, telling the store
// and the outdoor spawn pose come with the towns' own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class MiboTownIndoor : public Engine::Behaviour {
 public:
  MiboTownIndoor() = default;
  MiboTownIndoor(const MiboTownIndoor& other) = default;

  void OnGoOutsideStore();
};

}  // namespace Plimora
