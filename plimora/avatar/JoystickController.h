// JoystickController: the joystick of the overlay, handed out by the client root. So far only the
// component; its handle and values come with the avatar's own work. Owned by its GameObject; main
// thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class JoystickController : public Engine::Behaviour {
 public:
  JoystickController() = default;
  JoystickController(const JoystickController& other) = default;
};

}  // namespace Plimora
