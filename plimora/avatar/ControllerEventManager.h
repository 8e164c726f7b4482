// ControllerEventManager: places the overlay's skateboard, pet and emote buttons for the stored
// controller layout (a value outside the four layouts places them as the first). Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

class ControllerEventManager : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> skateButton;
  Engine::Ref<Engine::GameObject> petButton;
  Engine::Ref<Engine::GameObject> emojiButton;

  ControllerEventManager() = default;
  ControllerEventManager(const ControllerEventManager& other) = default;

  void Refresh();
};

}  // namespace Plimora
