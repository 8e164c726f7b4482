/*
 * Finds the scene's garage and makes cars from its templates, stamping each car with its list
 * index.
 */
#include "plimora/avatar/MiboGarage.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/math/Random.h"

namespace Plimora {

MiboGarage* MiboGarage::Instance() {
  // Searches again whenever the remembered garage is gone, and on each call while the scene has
  // none.
  if (!_instance) _instance = Engine::FindObjectOfType<MiboGarage>();
  return _instance.get();
}

int MiboGarage::InstantiateRandom(MiboCar*& car) {
  car = nullptr;
  if (miboCarBlueprints.empty()) return -1;
  const int index = Engine::Random::Range(0, static_cast<int>(miboCarBlueprints.size()));
  car = InstantiateFromIndex(index);
  // An empty slot yields no car, so -1 and a null car go together.
  return car ? index : -1;
}

MiboCar* MiboGarage::InstantiateFromIndex(int index) {
  if (index < 0 || index >= static_cast<int>(miboCarBlueprints.size()) || !miboCarBlueprints[index]) {
    Engine::Debug::LogError("[MiboGarage] no car of index " + std::to_string(index));
    return nullptr;
  }
  MiboCar* car = Engine::Instantiate(miboCarBlueprints[index].get());
  car->Index = index;
  return car;
}

}  // namespace Plimora
