// RectTransformUtility: screen points against UI rects. On a screen-space canvas the world plane is
// the screen, so a point goes straight along the view axis onto the rect's plane; on a canvas
// rendered through a camera it goes along that camera's ray. Stateless; main thread only.
//
//   Engine::Vector2 local;
//   if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, e.position, local)) ...
#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

class Camera;
class RectTransform;
class Transform;

namespace RectTransformUtility {

// Where the camera sees the screen point on the plane of t, in t's space; false when the plane is
// edge-on to the camera's ray or behind the camera.
bool ScreenPointToLocalPointThroughCamera(const Camera& camera, const Transform* t, Vector2 screenPoint,
                                          Vector2& localPoint);
// False when the rect's plane is edge-on to the screen.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);

}  // namespace RectTransformUtility
}  // namespace Engine
