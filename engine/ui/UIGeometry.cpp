#include "engine/ui/UIGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/TextGraphic.h"

namespace Engine::UIGeometry {
namespace {

// The sprite's rectangle in its texture's 0..1 coordinates; the whole of a white pixel without one.
Rect SpriteUv(const Sprite* sprite) {
  if (!sprite || !sprite->texture()) return {0, 0, 1, 1};
  const float w = static_cast<float>(sprite->texture()->width()), h = static_cast<float>(sprite->texture()->height());
  const Rect r = sprite->rect();
  return {r.x / w, r.y / h, r.width / w, r.height / h};
}

Vector2 Lerp(Rect r, Vector2 t) { return {r.x + r.width * t.x, r.y + r.height * t.y}; }

std::uint32_t Add(LocalMesh& out, Vector2 p, Vector2 uv, Color32 color) {
  out.vertices.push_back({{p.x, p.y, 0}, Vector3::zero(), uv.x, uv.y, color});
  return static_cast<std::uint32_t>(out.vertices.size() - 1);
}

Rect PreserveAspect(Rect rect, Vector2 pivot, const Sprite* sprite) {
  if (!sprite || rect.width <= 0 || rect.height <= 0) return rect;
  const float spriteAspect = sprite->rect().width / sprite->rect().height;
  if (rect.width / rect.height > spriteAspect) {
    const float w = rect.height * spriteAspect;
    return {rect.x + (rect.width - w) * pivot.x, rect.y, w, rect.height};
  }
  const float h = rect.width / spriteAspect;
  return {rect.x, rect.y + (rect.height - h) * pivot.y, rect.width, h};
}

// The nine parts of a sprite with borders: where its lines fall on the rect (l, b, r, t: the border
// sizes there) and on the texture.
struct Grid {
  float xs[4], ys[4], us[4], vs[4];
};

Grid GridOf(Rect rect, const Sprite* sprite, float l, float b, float r, float t) {
  const Rect uv = SpriteUv(sprite);
  const Vector4 border = sprite ? sprite->border() : Vector4::zero();  // left, bottom, right, top
  const float tw = sprite ? static_cast<float>(sprite->texture()->width()) : 1;
  const float th = sprite ? static_cast<float>(sprite->texture()->height()) : 1;
  return {{rect.xMin(), rect.xMin() + l, rect.xMax() - r, rect.xMax()},
          {rect.yMin(), rect.yMin() + b, rect.yMax() - t, rect.yMax()},
          {uv.xMin(), uv.xMin() + border.x / tw, uv.xMax() - border.z / tw, uv.xMax()},
          {uv.yMin(), uv.yMin() + border.y / th, uv.yMax() - border.w / th, uv.yMax()}};
}

// Nine quads: the corners keep the sprite's borders (shrunk alike where the rect is smaller than
// both together), the edges stretch one way and the centre both.
void AddSliced(const Image& image, Rect rect, Color32 color, LocalMesh& out) {
  const Sprite* sprite = image.sprite().get();
  const Vector4 border = sprite ? sprite->border() : Vector4::zero();  // left, bottom, right, top
  const float ppu = image.pixelsPerUnit();
  float l = border.x / ppu, b = border.y / ppu, r = border.z / ppu, t = border.w / ppu;
  if (l + r > rect.width && l + r > 0) {
    const float k = rect.width / (l + r);
    l *= k, r *= k;
  }
  if (b + t > rect.height && b + t > 0) {
    const float k = rect.height / (b + t);
    b *= k, t *= k;
  }
  const Grid g = GridOf(rect, sprite, l, b, r, t);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      if (g.xs[x + 1] > g.xs[x] && g.ys[y + 1] > g.ys[y])
        AddQuad(out, Rect::MinMaxRect(g.xs[x], g.ys[y], g.xs[x + 1], g.ys[y + 1]),
                Rect::MinMaxRect(g.us[x], g.vs[y], g.us[x + 1], g.vs[y + 1]), color);
}

// Fills the region with copies of a tile of the given size (a size of 0 stretches that way), the
// last row and column cut short along with their part of the tile's texture.
void AddTiles(LocalMesh& out, Rect region, Vector2 tile, Rect uv, Color32 color) {
  // So many tiles cost more than they show: past this the tile grows.
  constexpr float kMaxTiles = 10000;
  if (region.width <= 0 || region.height <= 0) return;
  if (tile.x <= 0) tile.x = region.width;
  if (tile.y <= 0) tile.y = region.height;
  const float count = std::ceil(region.width / tile.x) * std::ceil(region.height / tile.y);
  if (count > kMaxTiles) tile = tile * std::sqrt(count / kMaxTiles);
  for (float y = region.yMin(); y < region.yMax() - 1e-4f; y += tile.y) {
    const float h = std::min(tile.y, region.yMax() - y);
    for (float x = region.xMin(); x < region.xMax() - 1e-4f; x += tile.x) {
      const float w = std::min(tile.x, region.xMax() - x);
      AddQuad(out, {x, y, w, h}, {uv.x, uv.y, uv.width * w / tile.x, uv.height * h / tile.y}, color);
    }
  }
}

// The sprite's borders stay as sliced; the edges repeat its edge pieces along them, and the centre
// repeats its middle both ways at the sprite's own size.
void AddTiled(const Image& image, Rect rect, Color32 color, LocalMesh& out) {
  const Sprite* sprite = image.sprite().get();
  if (!sprite || !sprite->texture()) return AddQuad(out, rect, SpriteUv(sprite), color);
  const Vector4 border = sprite->border();  // left, bottom, right, top
  const float ppu = image.pixelsPerUnit();
  const float l = std::min(border.x / ppu, rect.width / 2), r = std::min(border.z / ppu, rect.width / 2);
  const float b = std::min(border.y / ppu, rect.height / 2), t = std::min(border.w / ppu, rect.height / 2);
  const Vector2 middle((sprite->rect().width - border.x - border.z) / ppu, (sprite->rect().height - border.y - border.w) / ppu);
  const Grid g = GridOf(rect, sprite, l, b, r, t);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      AddTiles(out, Rect::MinMaxRect(g.xs[x], g.ys[y], g.xs[x + 1], g.ys[y + 1]), {x == 1 ? middle.x : 0, y == 1 ? middle.y : 0},
               Rect::MinMaxRect(g.us[x], g.vs[y], g.us[x + 1], g.vs[y + 1]), color);
}

// Where a ray from c (inside or on the unit square) leaves the square.
Vector2 Exit(Vector2 c, float degrees) {
  const float a = degrees * Mathf::Deg2Rad;
  const Vector2 d(std::cos(a), std::sin(a));
  constexpr float kFlat = 1e-6f, kFar = std::numeric_limits<float>::max();
  const float tx = d.x > kFlat ? (1 - c.x) / d.x : d.x < -kFlat ? -c.x / d.x : kFar;
  const float ty = d.y > kFlat ? (1 - c.y) / d.y : d.y < -kFlat ? -c.y / d.y : kFar;
  const float t = std::min(tx, ty);
  return {c.x + d.x * t, c.y + d.y * t};
}

// The part of the rect swept from `start` degrees through `sweep` (negative: clockwise) around c,
// angles taken in the rect's 0..1 square, as a fan through the square's corners it passes.
void AddFan(Rect rect, Rect uv, Color32 color, Vector2 c, float start, float sweep, LocalMesh& out) {
  const float span = std::abs(sweep), sign = sweep < 0 ? -1.0f : 1.0f;
  if (span < 1e-3f) return;
  float offsets[6];
  int n = 0;
  offsets[n++] = 0;
  for (Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
    const Vector2 d = corner - c;
    if (d.magnitude() < 1e-5f) continue;
    const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    const float offset = Mathf::Repeat(sign * (angle - start), 360.0f);
    if (offset > 1e-3f && offset < span - 1e-3f) offsets[n++] = offset;
  }
  // At most four corners between the ends: an insertion sort.
  for (int i = 2; i < n; ++i)
    for (int j = i; j > 1 && offsets[j] < offsets[j - 1]; --j) std::swap(offsets[j], offsets[j - 1]);
  offsets[n++] = span;
  const std::uint32_t centre = Add(out, Lerp(rect, c), Lerp(uv, c), color);
  std::uint32_t previous = 0;
  for (int i = 0; i < n; ++i) {
    const Vector2 p = Exit(c, start + sign * offsets[i]);
    const std::uint32_t at = Add(out, Lerp(rect, p), Lerp(uv, p), color);
    if (i > 0) out.indices.insert(out.indices.end(), {centre, previous, at});
    previous = at;
  }
}

void AddRadial(const Image& image, Rect rect, Rect uv, Color32 color, LocalMesh& out) {
  const float amount = image.fillAmount();
  const int origin = image.fillOrigin() & 3;
  const float turn = image.fillClockwise() ? -1.0f : 1.0f;
  switch (image.fillMethod()) {
    case Image::FillMethod::Radial360: {  // from the bottom, right, top or left edge's middle
      static constexpr float kStart[4] = {-90, 0, 90, 180};
      return AddFan(rect, uv, color, {0.5f, 0.5f}, kStart[origin], turn * amount * 360, out);
    }
    case Image::FillMethod::Radial180: {  // around the bottom, left, top or right edge's middle
      static constexpr Vector2 kCentre[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      static constexpr float kInward[4] = {90, 0, -90, 180};
      return AddFan(rect, uv, color, kCentre[origin], kInward[origin] - turn * 90, turn * amount * 180, out);
    }
    default: {  // around the bottom left, top left, top right or bottom right corner
      static constexpr Vector2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      static constexpr float kInward[4] = {45, -45, -135, 135};
      return AddFan(rect, uv, color, kCorner[origin], kInward[origin] - turn * 45, turn * amount * 90, out);
    }
  }
}

void AddFilled(const Image& image, Rect rect, Rect uv, Color32 color, LocalMesh& out) {
  const float amount = image.fillAmount();
  if (amount <= 0) return;
  const bool fromFar = image.fillOrigin() == 1;  // right, or top
  switch (image.fillMethod()) {
    case Image::FillMethod::Horizontal:
      rect.width *= amount, uv.width *= amount;
      if (fromFar) rect.x += rect.width / amount - rect.width, uv.x += uv.width / amount - uv.width;
      return AddQuad(out, rect, uv, color);
    case Image::FillMethod::Vertical:
      rect.height *= amount, uv.height *= amount;
      if (fromFar) rect.y += rect.height / amount - rect.height, uv.y += uv.height / amount - uv.height;
      return AddQuad(out, rect, uv, color);
    default: return AddRadial(image, rect, uv, color, out);
  }
}

}  // namespace

void AddQuad(LocalMesh& out, Rect rect, Rect uv, Color32 color) {
  const std::uint32_t a = Add(out, rect.min(), uv.min(), color);
  Add(out, {rect.xMin(), rect.yMax()}, {uv.xMin(), uv.yMax()}, color);
  Add(out, rect.max(), uv.max(), color);
  Add(out, {rect.xMax(), rect.yMin()}, {uv.xMax(), uv.yMin()}, color);
  out.indices.insert(out.indices.end(), {a, a + 1, a + 2, a + 2, a + 3, a});
}

void AddImage(const Image& image, Rect rect, Vector2 pivot, Color32 color, LocalMesh& out) {
  const Sprite* sprite = image.sprite().get();
  switch (image.type()) {
    case Image::Type::Sliced:
      return AddSliced(image, rect, color, out);
    case Image::Type::Tiled:
      return AddTiled(image, rect, color, out);
    case Image::Type::Filled:
      if (image.preserveAspect()) rect = PreserveAspect(rect, pivot, sprite);
      return AddFilled(image, rect, SpriteUv(sprite), color, out);
    case Image::Type::Simple:
      if (image.preserveAspect()) rect = PreserveAspect(rect, pivot, sprite);
      return AddQuad(out, rect, SpriteUv(sprite), color);
  }
}

void AddRawImage(const RawImage& image, Rect rect, Color32 color, LocalMesh& out) {
  AddQuad(out, rect, image.uvRect(), color);
}

void AddGlyphs(const std::vector<GlyphQuad>& glyphs, float alpha, LocalMesh& out) {
  for (const GlyphQuad& g : glyphs) {
    Color c = g.color;
    c.a *= alpha;
    // The atlas's rows run down: the glyph's top edge samples its first row.
    const Rect uv(g.uv.x, g.uv.yMax(), g.uv.width, -g.uv.height);
    AddQuad(out, g.rect, uv, Color32(c));
  }
}

}  // namespace Engine::UIGeometry
