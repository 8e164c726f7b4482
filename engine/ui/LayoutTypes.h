// Small value types of the UI: RectOffset (padding in whole units) and TextAnchor (the nine places
// in a box, by rows from the upper left; shared with 3D text). Plain values; any thread.
#pragma once

#include "engine/render/TextAnchor.h"

namespace Engine {

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace Engine
