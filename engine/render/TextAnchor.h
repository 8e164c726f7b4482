// TextAnchor: the nine places in a box, by rows from the upper left, where a text is anchored
// (3D text) or aligned (UI text). A plain value; any thread.
#pragma once

namespace Engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

}  // namespace Engine
