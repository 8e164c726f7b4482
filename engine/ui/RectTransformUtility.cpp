#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine::RectTransformUtility {

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& localPoint) {
  if (!rect) return false;
  rect->ForceUpdateRectTransforms();
  // The ray (x, y, t) along +z meets the rect's plane where (p - origin) . normal = 0.
  const Vector3 origin = rect->position();
  const Vector3 normal = rect->rotation() * Vector3::forward();
  if (std::fabs(normal.z) < 1e-6f) return false;
  const float t = origin.z + ((origin.x - screenPoint.x) * normal.x + (origin.y - screenPoint.y) * normal.y) / normal.z;
  const Vector3 local = rect->InverseTransformPoint({screenPoint.x, screenPoint.y, t});
  localPoint = {local.x, local.y};
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect->rect().Contains(local);
}

}  // namespace Engine::RectTransformUtility
