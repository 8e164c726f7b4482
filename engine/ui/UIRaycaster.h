// UIRaycaster: finds the graphics under a screen point, topmost first: canvases by sorting order,
// then draw order (later siblings and children draw above). A graphic counts when it is a raycast
// target on an active object inside an enabled screen-space canvas, no enabled CanvasGroup above it
// (up to one that ignores its parents) turns blocksRaycasts off, and every RectMask2D above it
// contains the point. A canvas rendered through a camera is hit where that camera sees the point; a
// world-space canvas with a GraphicRaycaster where its event camera (or the main camera) sees it,
// below every screen canvas, the nearest first, with its distance from the camera. Stateless; main thread only.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class UIRaycaster {
 public:
  static void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results);
};

}  // namespace Engine
