/*
 * Turns world-space canvases and 3D texts into meshes for one camera, each listed with its depth
 * and sorting order. Paint hands over to one long-lived Painter, which lists the canvases first
 * and the texts after them, building both in pools that grow on demand and are reused from the
 * first slot on each pass. The list points into those pools, so the next Paint overwrites what an
 * earlier list refers to. Glyph coordinates depend on the shared atlas, so a pass that changed the
 * atlas is run once more.
 */
#include "engine/ui/WorldDrawing.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/input/TextUnits.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/TextMesh.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"

namespace Engine::WorldDrawing {
namespace {

// The pixels a 3D text's glyphs are drawn at, whatever their size in the world.
constexpr float kRasterPixels = 48;

// The range test must come first, as shifting a 32-bit value by a negative count or by 32 and more
// is undefined. Layer 12 is seen when the mask has the bit 1 << 12.
bool Sees(const Camera& camera, const GameObject& go) {
  return go.layer() >= 0 && go.layer() <= 31 && ((static_cast<unsigned>(camera.cullingMask()) >> go.layer()) & 1u);
}

// Camera space looks down -z, so the negated z grows with the distance in front of the camera and
// is negative behind it.
float DepthOf(const Camera& camera, Vector3 world) {
  return -camera.worldToCameraMatrix().MultiplyPoint3x4(world).z;
}

// Where each line starts, in layout units with y up from the object's position.
struct Lines {
  std::vector<float> left, top;
};

// The anchor's number is split into a column (0 left, 1 centre, 2 right) and a row (0 upper, 1
// middle, 2 lower), so this relies on the enum counting row by row from the upper left.
Lines PlaceLines(const TextLayout& layout, TextAnchor anchor) {
  const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
  float width = 0, height = 0;
  for (const TextLine& line : layout.lines) width = std::max(width, line.width), height += line.height;
  Lines out;
  // For a block 4 high the first line's top is at 0, 2 or 4: the block hangs below the position,
  // straddles it or stands on it.
  float top = row == 0 ? 0 : row == 1 ? height / 2 : height;
  for (const TextLine& line : layout.lines) {
    out.top.push_back(top);
    top -= line.height;
    // The first term shifts the whole block, the second the line within it. In a block 10 wide, a
    // line of 6 starts at -5 + 2 = -3 when centred and at -10 + 4 = -6 when right-aligned, where
    // it ends at the position.
    out.left.push_back(-width * 0.5f * static_cast<float>(column) + (width - line.width) * 0.5f * static_cast<float>(column));
  }
  return out;
}

// Works in raster pixels; toWorld alone brings in the text's size and place. The entry's left and
// top are the bitmap's offsets from the pen and the baseline.
void AddGlyph(const GlyphAtlas& atlas, const GlyphAtlas::Entry& e, float x, float baseline, const Matrix4x4& toWorld,
              Color32 color, UIMesh& mesh) {
  const float w = static_cast<float>(atlas.width()), h = static_cast<float>(atlas.height());
  const float x0 = x + static_cast<float>(e.left), y1 = baseline + static_cast<float>(e.top);
  const float x1 = x0 + static_cast<float>(e.width), y0 = y1 - static_cast<float>(e.height);
  const float u0 = static_cast<float>(e.x) / w, u1 = static_cast<float>(e.x + e.width) / w;
  // The atlas's rows run down: the glyph's top edge samples its first row.
  const float v0 = static_cast<float>(e.y + e.height) / h, v1 = static_cast<float>(e.y) / h;
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({toWorld.MultiplyPoint3x4({x0, y0, 0}), {}, u0, v0, color});
  mesh.vertices.push_back({toWorld.MultiplyPoint3x4({x0, y1, 0}), {}, u0, v1, color});
  mesh.vertices.push_back({toWorld.MultiplyPoint3x4({x1, y1, 0}), {}, u1, v1, color});
  mesh.vertices.push_back({toWorld.MultiplyPoint3x4({x1, y0, 0}), {}, u1, v0, color});
  // Two triangles over the four corners, counted from first because all glyphs of the text share
  // one vertex list.
  for (std::uint32_t k : {0u, 1u, 2u, 2u, 3u, 0u}) mesh.indices.push_back(first + k);
}

void BuildText(const TextMesh& text, const Font& font, const CoverageImage& coverage, UIMesh& mesh) {
  mesh.Clear();
  std::vector<StyledChar> chars;
  for (char32_t c : TextUnits::Decode(text.text())) chars.push_back({c, kRasterPixels, false});
  const TextLayout layout = TextLayout::Build(font, chars, kRasterPixels, 1.0f, 0);
  const Lines lines = PlaceLines(layout, text.anchor());
  const float points = static_cast<float>(text.fontSize() > 0 ? text.fontSize() : TextMesh::kDefaultFontSize);
  // The layout is in raster pixels, so a text of 48 points gets kUnitsPerPoint per pixel and one
  // of 24 points half of that.
  const float scale = points * TextMesh::kUnitsPerPoint / kRasterPixels;
  const Matrix4x4 toWorld = text.transform()->localToWorldMatrix() * Matrix4x4::Scale({scale, scale, scale});
  GlyphAtlas& atlas = font.atlas();
  const Color32 color(text.color());
  for (const TextLayout::Glyph& g : layout.glyphs) {
    const GlyphAtlas::Entry& e = atlas.Glyph(g.glyph, g.bold, static_cast<int>(std::lround(g.size)));
    // A glyph without a bitmap adds no quad; a text made only of these ends up without a draw.
    if (e.width == 0) continue;
    AddGlyph(atlas, e, lines.left[g.line] + g.x, lines.top[g.line] - g.baseline, toWorld, color, mesh);
  }
  if (!mesh.indices.empty())
    mesh.draws.push_back({nullptr, &coverage, 0, static_cast<std::uint32_t>(mesh.indices.size())});
}

class Painter {
 public:
  void Paint(const Camera& camera, std::vector<WorldUIMesh>& out) {
    if (!GraphicsDevice::Start()) return;
    // A glyph new to the atlas may move those placed before: everything once more then.
    for (int pass = 0; pass < 2; ++pass) {
      const auto atlas = CanvasPainter::AtlasState();
      out.clear();
      canvases_ = texts_ = 0;
      Canvases(camera, out);
      Texts(camera, out);
      if (CanvasPainter::AtlasState() == atlas) break;
    }
  }

 private:
  void Canvases(const Camera& camera, std::vector<WorldUIMesh>& out) {
    for (const Canvas* c : Canvas::AllEnabled()) {
      if (c->renderMode() != RenderMode::WorldSpace || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
      if (!Sees(camera, *c->gameObject())) continue;
      if (static_cast<std::size_t>(canvases_) == painters_.size()) painters_.push_back(std::make_unique<CanvasPainter>());
      // Build takes a list of canvases; giving it one at a time yields a mesh per canvas, and so a
      // depth and sorting order of its own.
      const Canvas* one[] = {c};
      const UIMesh& mesh = painters_[static_cast<std::size_t>(canvases_++)]->Build(&camera, one);
      out.push_back({&mesh, DepthOf(camera, c->transform()->position()), c->sortingOrder()});
    }
  }

  void Texts(const Camera& camera, std::vector<WorldUIMesh>& out) {
    const Font* font = TextSettings::ActiveFont();
    if (!font) return;
    for (const TextMesh* text : TextMesh::All()) {
      const GameObject* go = text->gameObject();
      if (!go || !go->activeInHierarchy() || text->text().empty() || !Sees(camera, *go)) continue;
      if (static_cast<std::size_t>(texts_) == meshes_.size()) meshes_.push_back(std::make_unique<UIMesh>());
      UIMesh& mesh = *meshes_[static_cast<std::size_t>(texts_++)];
      BuildText(*text, *font, coverage_, mesh);
      out.push_back({&mesh, DepthOf(camera, text->transform()->position()), 0});
    }
    // The draws built above hold the address of coverage_, so filling it here reaches all of them.
    // It has to wait until after the loop, since laying out the texts can change the atlas's
    // version, size and pixels.
    const GlyphAtlas& atlas = font->atlas();
    coverage_ = {font->id(), atlas.version(), atlas.width(), atlas.height(), atlas.pixels().data()};
  }

  // Held by pointer so that a growing pool does not move the objects that the output list already
  // points to.
  std::vector<std::unique_ptr<CanvasPainter>> painters_;
  std::vector<std::unique_ptr<UIMesh>> meshes_;
  CoverageImage coverage_;
  int canvases_ = 0, texts_ = 0;
};

}  // namespace

void Paint(const Camera& camera, std::vector<WorldUIMesh>& out) {
  // Never freed: its buffers are reused every frame until the process ends.
  static Painter& painter = *new Painter;
  painter.Paint(camera, out);
}

}  // namespace Engine::WorldDrawing
