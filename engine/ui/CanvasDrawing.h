// CanvasDrawing: the UI's painter on the graphics device (see UIDrawing). The root screen-space
// canvases seen through a camera are drawn over that camera's picture, the others over the screen
// after every camera, bottom canvas first; a nested canvas that overrides the sorting is drawn at
// its own order. Within a canvas: graphics in hierarchy order, batched (CanvasBatcher), tinted by
// their colour times the alpha of their canvas groups, clipped by every RectMask2D above them (a
// graphic wholly outside is left out), texts through their font's atlas (CanvasPainter). What stands
// in the world is painted with the scene (WorldDrawing). Installed with the UI registry.
// Facility-internal; main thread only.
#pragma once

namespace Engine::CanvasDrawing {

void Install();

}  // namespace Engine::CanvasDrawing
