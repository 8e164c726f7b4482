// AvatarPlacement: what the placement handle's presses and drags do to a stage's avatar: a turn about
// the vertical axis, a size step within the limits, a move in x and y. Static; main thread only.
#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "plimora/media/AvatarHandle.h"

namespace Plimora {

class AvatarPlacement {
 public:
  static constexpr float kMinScale = 0.3f;
  static constexpr float kMaxScale = 2.5f;

  // Rotate turns by -value degrees; Down and Up divide or multiply the scale by value unless the scale
  // times value passes a limit; Model does nothing.
  static void Press(Engine::Transform& avatar, HandleButtonType type, float value);
  // The z part of the step is dropped: the avatar never moves in depth.
  static void Move(Engine::Transform& avatar, Engine::Vector3 delta);
};

}  // namespace Plimora
