// RectMask2D: clips its descendants to its rect (to its bounds on the screen where it is turned):
// nothing of them is drawn outside it, and the pointer hits nothing of them there (a scroll view's
// cells scrolled out of the viewport take no taps). Owned by its GameObject; main thread only.
#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Engine {

class RectMask2D : public UIBehaviour {
 public:
  RectMask2D() = default;
  RectMask2D(const RectMask2D& other) = default;
};

}  // namespace Engine
