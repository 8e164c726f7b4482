// InterestObjectBlueprints: the town's like object ("Blueprints/Places/InterestObject"): a pedestal,
// the range in which the town row offers its like button (`InterestInteraction`), and one figure per
// like kind, in code order, of which the town's like controls show only the town's. Register once at
// start; main thread only.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace Plimora {

class InterestObjectBlueprints {
 public:
  static constexpr const char* kInterestObject = "Blueprints/Places/InterestObject";
  static constexpr int kKinds = 9;

  static void Register();
  // The figures of a like object, one per kind in code order (6501 first); empty when it has not
  // all of them.
  static std::vector<Engine::GameObject*> KindObjects(Engine::GameObject& likeObject);
};

}  // namespace Plimora
