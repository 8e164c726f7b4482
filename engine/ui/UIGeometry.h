// UIGeometry: the triangles a graphic draws, in its own rect's space: an Image's sprite simple,
// nine-sliced or filled (horizontal, vertical, radial around a corner, an edge's middle or the
// centre), a RawImage's texture, a label's glyph quads. Texture coordinates run as textures do (v up)
// except for glyphs, whose atlas rows run down. Facility-internal; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/UIDrawing.h"

namespace Engine {

class Image;
class RawImage;
struct GlyphQuad;

namespace UIGeometry {

struct LocalMesh {
  std::vector<GLVertex> vertices;
  std::vector<std::uint32_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

void AddQuad(LocalMesh& out, Rect rect, Rect uv, Color32 color);
// `pivot` is the rect's (for preserveAspect, which keeps the pivot where it is).
void AddImage(const Image& image, Rect rect, Vector2 pivot, Color32 color, LocalMesh& out);
void AddRawImage(const RawImage& image, Rect rect, Color32 color, LocalMesh& out);
// Each glyph in its own colour, its alpha times `alpha`.
void AddGlyphs(const std::vector<GlyphQuad>& glyphs, float alpha, LocalMesh& out);

}  // namespace UIGeometry
}  // namespace Engine
