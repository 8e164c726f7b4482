/*
 * Converts a screen point to a rect's own space by meeting its plane with a line and mapping the
 * hit back through the inverse transform. The hit test builds on that conversion, so it also holds
 * for turned rects.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/math/Ray.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::RectTransformUtility {

bool ScreenPointToLocalPointThroughCamera(const Camera& camera, const Transform* plane, Vector2 screenPoint,
                                          Vector2& localPoint) {
  const Ray ray = camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  const Vector3 normal = plane->rotation() * Vector3::forward();
  const float along = Vector3::Dot(ray.direction, normal);
  // A ray nearly parallel to the plane would make the division below blow up.
  if (std::fabs(along) < 1e-6f) return false;
  const float t = Vector3::Dot(plane->position() - ray.origin, normal) / along;
  if (t < 0) return false;
  const Vector3 local = plane->InverseTransformPoint(ray.GetPoint(t));
  localPoint = {local.x, local.y};
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& localPoint) {
  if (!rect) return false;
  // Stale ancestor positions would put the plane in the wrong place.
  rect->ForceUpdateRectTransforms();
  if (const Canvas* canvas = Canvas::Of(rect))
    if (const Camera* camera = canvas->rootCanvas()->viewCamera())
      return ScreenPointToLocalPointThroughCamera(*camera, rect, screenPoint, localPoint);
  // The ray (x, y, t) along +z meets the rect's plane where (p - origin) . normal = 0.
  const Vector3 origin = rect->position();
  const Vector3 normal = rect->rotation() * Vector3::forward();
  if (std::fabs(normal.z) < 1e-6f) return false;
  // An unturned rect has normal (0, 0, 1), so t is just origin.z; a tilt adds the plane's slope
  // times the distance from the origin.
  const float t = origin.z + ((origin.x - screenPoint.x) * normal.x + (origin.y - screenPoint.y) * normal.y) / normal.z;
  const Vector3 local = rect->InverseTransformPoint({screenPoint.x, screenPoint.y, t});
  localPoint = {local.x, local.y};
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
  Vector2 local;
  // On failure local is never tested, so a null or edge-on rect contains nothing.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect->rect().Contains(local);
}

}  // namespace Engine::RectTransformUtility
