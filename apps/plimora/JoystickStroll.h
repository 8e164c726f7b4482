// JoystickStroll: the headless user's walk through the on-screen joystick: a finger held on the
// stick, pushed forward until the player has gone three metres (however long the frames), then
// lifted; once the player has come to rest it prints "walk: <nickname> stopped at (x, z)". Plain object owned by the headless user; main thread,
// between frames.
#pragma once

#include <optional>

#include "engine/math/Vector3.h"

namespace Plimora::Headless {

class JoystickStroll {
 public:
  // Steps the walk; true once it has ended (printed, or given up for want of a stick or a player).
  bool Step();

 private:
  static constexpr int kFinger = 7;
  static constexpr float kDistance = 3;
  static constexpr int kMostPushFrames = 600;  // a player held by something walks no further
  static constexpr int kStillFrames = 10;

  int pushed_ = -1;  // frames the stick has been held; -1 before the finger is down
  bool lifted_ = false;
  int still_ = 0;
  Engine::Vector3 start_;
  std::optional<Engine::Vector3> last_;
  bool done_ = false;
};

}  // namespace Plimora::Headless
