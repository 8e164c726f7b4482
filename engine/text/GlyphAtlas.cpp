/*
 * Draws glyphs into one shared coverage image the first time they are asked for and remembers
 * where each one lies. Glyph() answers from entries_; on a miss Rasterise() renders the bitmap and
 * asks Place() for room, which may call Grow() or StartOver() before it finds a spot. The shelf
 * cursor and the map have to be reset together, because every stored position refers to the
 * current packing.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/text/FontImpl.h"

namespace Engine {
namespace {

constexpr int kPadding = 1;  // keeps neighbours out of a glyph's filtered edge

std::uint64_t KeyOf(std::uint32_t glyph, bool bold, int pixelSize) {
  // The glyph takes the low 32 bits, the face bit 32 and the size the bits above, so no two
  // requests share a key.
  return (static_cast<std::uint64_t>(pixelSize) << 33) | (static_cast<std::uint64_t>(bold) << 32) | glyph;
}

}  // namespace

GlyphAtlas::GlyphAtlas(Font::Impl& font)
    : font_(font), pixels_(static_cast<std::size_t>(width_) * height_, 0) {}

const GlyphAtlas::Entry& GlyphAtlas::Glyph(std::uint32_t glyph, bool bold, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 1024);
  const std::uint64_t key = KeyOf(glyph, bold, pixelSize);
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;
  // Rasterise() finishes before the insertion, so if it starts the atlas over, the new entry lands
  // in the emptied map. The returned reference survives later insertions but not a StartOver().
  return entries_.emplace(key, Rasterise(glyph, bold, pixelSize)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Rasterise(std::uint32_t glyph, bool bold, int pixelSize) {
  Entry entry;
  FT_Face face = font_.face(bold).ft;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) ||
      FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) {
    Debug::LogWarning("text: glyph " + std::to_string(glyph) + " did not rasterise");
    return entry;
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  entry.left = face->glyph->bitmap_left;
  entry.top = face->glyph->bitmap_top;
  const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
  // Such a glyph keeps its offsets but has zero size; it is cached as well, so it is not rendered
  // again on each request.
  if (w == 0 || h == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return entry;
  int x = 0, y = 0;
  if (!Place(w, h, x, y)) return entry;
  for (int row = 0; row < h; ++row)
    std::memcpy(&pixels_[static_cast<std::size_t>(y + row) * width_ + x], bitmap.buffer + row * bitmap.pitch,
                static_cast<std::size_t>(w));
  entry.x = x;
  entry.y = y;
  entry.width = w;
  entry.height = h;
  ++version_;
  return entry;
}

// Shelf packing: glyphs of a size sit in rows of similar height.
bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
  // This also guarantees that the loop ends: whatever passes fits into an empty atlas of full
  // height.
  if (w + kPadding > kWidth || h + kPadding > kMaxHeight) return false;
  for (;;) {
    // With shelfX_ at 1000, a glyph 30 wide would need 1031 of 1024 columns, so a new shelf opens
    // below the tallest glyph of this one.
    if (shelfX_ + w + kPadding > width_) {
      shelfY_ += shelfHeight_;
      shelfX_ = shelfHeight_ = 0;
    }
    if (shelfY_ + h + kPadding <= height_) break;
    if (height_ < kMaxHeight) {
      Grow();
    } else {
      StartOver();
    }
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h + kPadding);
  return true;
}

// Taller only, so the rows already placed keep their place and their pixels.
void GlyphAtlas::Grow() {
  height_ = std::min(height_ * 2, kMaxHeight);
  pixels_.resize(static_cast<std::size_t>(width_) * height_, 0);
  ++version_;
}

void GlyphAtlas::StartOver() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  entries_.clear();
  // The height stays at its maximum, so later packing uses the full image at once.
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  ++generation_;
  ++version_;
}

}  // namespace Engine
