/*
 * Hands UIDrawing its two painters; the screen one gathers the root canvases whose view camera is
 * the one being drawn, keeps their bottom-first order and draws what CanvasPainter builds from
 * them.
 */
#include "engine/ui/CanvasDrawing.h"

#include <vector>

#include "engine/render/UIDrawing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/WorldDrawing.h"

namespace Engine {
namespace {

void Paint(const Camera* camera) {
  // Never freed: its buffers are reused every frame until the process ends.
  static CanvasPainter& painter = *new CanvasPainter;
  static std::vector<const Canvas*>& roots = *new std::vector<const Canvas*>;
  roots.clear();
  // A null camera picks the canvases whose viewCamera() is null.
  for (const Canvas* c : CanvasOrder::RootsBottomFirst())
    if (c->viewCamera() == camera) roots.push_back(c);
  if (roots.empty()) return;
  UIDrawing::Draw(camera, painter.Build(camera, roots));
}

}  // namespace

void CanvasDrawing::Install() {
  UIDrawing::SetPainter(&Paint);
  UIDrawing::SetWorldPainter(&WorldDrawing::Paint);
}

}  // namespace Engine
