// CompassController: the overlay's compass; its first child, the needle, points by the player
// camera's horizontal angle and hides while the player is inside a store. Owned by its GameObject;
// main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora::UI {

class CompassController : public Engine::Behaviour {
 public:
  CompassController() = default;
  CompassController(const CompassController& other) = default;

  void Update() override;
};

}  // namespace Plimora::UI
