// MiboGarage: the cars of the current scene, in an order every client shares, so that a car index
// names the same car everywhere. One per scene that has cars, found on first use. Owned by its
// GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/avatar/MiboCar.h"

namespace Plimora {

class MiboGarage : public Engine::Behaviour {
 public:
  // Set on the template, in garage order.
  std::vector<Engine::Ref<MiboCar>> miboCarBlueprints;

  MiboGarage() = default;
  MiboGarage(const MiboGarage& other) = default;

  // The garage of the current scene, or null when it has none.
  static MiboGarage* Instance();
  // A car of a template drawn at random; its index, or -1 (no car) for an empty garage.
  int InstantiateRandom(MiboCar*& car);
  // Null (logged) for an index outside the list.
  MiboCar* InstantiateFromIndex(int index);

 private:
  static inline Engine::Ref<MiboGarage> _instance;
};

}  // namespace Plimora
