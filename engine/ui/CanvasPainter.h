// CanvasPainter: builds root canvases into one interface mesh as a camera (or the screen) sees them:
// graphics in hierarchy order, batched (CanvasBatcher), tinted by their colour times the alpha of
// their canvas groups, clipped by every RectMask2D above them (a graphic wholly outside is left
// out), texts through their font's atlas, vertices in world space. Nothing is built without a
// graphics device. Keeps its buffers between builds. Facility-internal; main thread only.
//
//   const Engine::UIMesh& mesh = painter.Build(camera, roots);   // bottom canvas first
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/render/UIDrawing.h"

namespace Engine {

class Camera;
class Canvas;

class CanvasPainter {
 public:
  CanvasPainter();
  ~CanvasPainter();
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;

  // Valid until the next build.
  const UIMesh& Build(const Camera* camera, std::span<const Canvas* const> roots);
  // What a glyph's place in the active font's atlas depends on: placed glyphs stay valid while it
  // holds.
  static std::array<std::uint64_t, 2> AtlasState();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
