// AvatarAnimatorController: the body's animator controller: the parameters the player controller
// sets and the states it plays by name, built for each body template; main thread only.
#pragma once

#include <memory>

#include "engine/anim/RuntimeAnimatorController.h"

namespace Plimora {

class AvatarAnimatorController {
 public:
  static std::shared_ptr<Engine::RuntimeAnimatorController> Build();
};

}  // namespace Plimora
