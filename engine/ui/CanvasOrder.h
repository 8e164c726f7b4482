// CanvasOrder: the order root canvases are drawn and hit in: by sorting order, then by where they
// stand in the loaded scenes (scene load order, then sibling indices from the scene root down), so
// a later canvas of the same order lies on top. Facility-internal; main thread only.
#pragma once

#include <vector>

namespace Engine {

class Canvas;

namespace CanvasOrder {

// The enabled root screen-space canvases, bottom first.
std::vector<const Canvas*> RootsBottomFirst();

}  // namespace CanvasOrder
}  // namespace Engine
