// WorldDrawing: the interface that stands in the world, for each camera that sees it: every enabled
// root world-space canvas on the camera's layers (built as the screen's canvases are, where its
// transform puts it), and every 3D text (TextMesh) on an active object, laid out in its object's
// plane around its position as its anchor says, through the font's atlas. The UI's world painter
// (see UIDrawing). Facility-internal; main thread only.
#pragma once

#include <vector>

#include "engine/render/UIDrawing.h"

namespace Engine::WorldDrawing {

void Paint(const Camera& camera, std::vector<WorldUIMesh>& out);

}  // namespace Engine::WorldDrawing
