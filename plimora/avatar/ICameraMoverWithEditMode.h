// ICameraMoverWithEditMode: what the camera rig needs of a decorate editor's camera mover: the
// editor's joystick and its move speed (world units per second at full deflection). The editors'
// mover component implements it; main thread only.
#pragma once

namespace Plimora {

class JoystickController;

class ICameraMoverWithEditMode {
 public:
  virtual ~ICameraMoverWithEditMode() = default;
  virtual JoystickController* MoverJoystick() const = 0;
  virtual float MoverSpeed() const = 0;
};

}  // namespace Plimora
