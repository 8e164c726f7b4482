// Touch: one finger on the screen in the current frame, as Input::GetTouch reports it. A plain value;
// main thread.
#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels, origin bottom left
  Vector2 deltaPosition;  // moved since the previous frame
  float deltaTime = 0;    // seconds since the previous frame
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
