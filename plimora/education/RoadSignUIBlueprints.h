// RoadSignUIBlueprints: the popup each road-sign blueprint ships (named after the blueprint with
// "_UIPopup"): the sign drawn as its plate, each line typed where the sign shows it, and under the
// object-address sign the preview of its report sentence. Template builders only; main thread.
#pragma once

#include "engine/core/GameObject.h"

namespace Plimora {

class RoadSignUIBlueprints {
 public:
  // signType is the verifier's sign type of the blueprint.
  static void BuildPopup(Engine::GameObject& root, int signType);
};

}  // namespace Plimora
