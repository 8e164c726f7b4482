// StickSteer: a finger on the on-screen joystick that pushes the client root's player toward a point
// on the ground, reckoned from where the camera looks (or, in first person, where the player faces),
// softer near the point so that a long frame does not carry the player past it. Plain object owned
// by a walk; main thread, between frames.
#pragma once

#include "engine/math/Vector3.h"

namespace Plimora::Headless {

class StickSteer {
 public:
  enum class Outcome { Moving, There, NoStick };

  explicit StickSteer(int finger) : finger_(finger) {}

  // Pushes the stick toward the point; There once the player stands within the reach of it (the
  // finger stays down), NoStick without a joystick, player or camera.
  Outcome Toward(Engine::Vector3 target, float reach);
  void Lift();

 private:
  int finger_;
  bool touching_ = false;
};

}  // namespace Plimora::Headless
