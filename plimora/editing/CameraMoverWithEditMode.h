// CameraMoverWithEditMode: the settings a decorate-edit panel lends the camera rig while it is
// open: the joystick that steers the camera and its speed in world units per second. A plain record
// held by the panel, values from the scene; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/avatar/ICameraMoverWithEditMode.h"
#include "plimora/avatar/JoystickController.h"

namespace Plimora {

class CameraMoverWithEditMode : public ICameraMoverWithEditMode {
 public:
  Engine::Ref<Plimora::JoystickController> _joystickController;
  float _moveSpeed = 0;

  Plimora::JoystickController* JoystickController() const { return _joystickController.get(); }
  float MoveSpeed() const { return _moveSpeed; }

  Plimora::JoystickController* MoverJoystick() const override { return JoystickController(); }
  float MoverSpeed() const override { return MoveSpeed(); }
};

}  // namespace Plimora
