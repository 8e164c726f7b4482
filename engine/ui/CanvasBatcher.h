// CanvasBatcher: the draw calls of one canvas. Its graphics come in drawing order, each with what
// it samples (a texture, a font's atlas) and its clip; a graphic may be drawn ahead of earlier ones
// that it does not overlap, so graphics of one texture and clip join one call unless something
// drawn with another lies between them on the screen. Kept between frames so that a steady frame
// allocates nothing. Facility-internal; main thread only.
//
//   batcher.Clear();
//   batcher.Add(bounds, {atlas, nullptr, -1}, indices);     // per graphic, bottom first
//   batcher.Flush(mesh, clipBoxes);
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/UIDrawing.h"

namespace Engine {

class CanvasBatcher {
 public:
  struct Key {
    Texture* texture = nullptr;
    const CoverageImage* coverage = nullptr;
    int clip = -1;  // into the clip boxes, or -1
    bool operator==(const Key&) const = default;
  };

  void Clear();
  bool empty() const { return items_.empty(); }
  // `bounds` in any space shared by the canvas's graphics; `indices` into the mesh's vertices.
  void Add(const Rect& bounds, const Key& key, std::span<const std::uint32_t> indices);
  // Appends the graphics' triangles in batched order, and one draw per run, to the mesh.
  void Flush(UIMesh& mesh, std::span<const std::array<int, 4>> clipBoxes);

 private:
  struct Item {
    Rect bounds;
    Key key;
    std::uint32_t first = 0, count = 0;  // in indices_
    int depth = 0;
  };
  void AssignDepths();

  std::vector<Item> items_;
  std::vector<std::uint32_t> indices_;
  std::vector<std::uint32_t> order_;
};

}  // namespace Engine
