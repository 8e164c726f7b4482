// RectMask2D: clips its descendants to its rect: headless, this means the pointer hits nothing of
// them outside it (a scroll view's cells scrolled out of the viewport take no taps). Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Engine {

class RectMask2D : public UIBehaviour {
 public:
  RectMask2D() = default;
  RectMask2D(const RectMask2D& other) = default;
};

}  // namespace Engine
