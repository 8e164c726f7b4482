// RectTransformUtility: screen points against UI rects. On a screen-space canvas the world plane is
// the screen, so a point goes straight along the view axis onto the rect's plane. Stateless;
// main thread only.
//
//   Engine::Vector2 local;
//   if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, e.position, local)) ...
#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

class RectTransform;

namespace RectTransformUtility {

// False when the rect's plane is edge-on to the screen.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);

}  // namespace RectTransformUtility
}  // namespace Engine
