// GlyphAtlas: the glyphs of one Font rasterised by FreeType into one 8-bit coverage image, so that a
// renderer uploads one texture per font and draws a font's texts in one call. Glyphs are added on
// first use (per glyph, face and pixel size) and kept; when the image is full it grows taller up
// to kMaxHeight, then starts over (generation() changes and earlier entries are gone, so quads made
// before must be made again). Owned by its Font; main thread only.
//
//   const auto& entry = font->atlas().Glyph(glyphId, false, 20);
//   if (font->atlas().version() != uploaded) Upload(font->atlas().pixels());
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/text/Font.h"

namespace Engine {

class GlyphAtlas {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kStartHeight = 512;
  static constexpr int kMaxHeight = 4096;

  // A glyph's place in the image (pixels, rows from the top) and its bitmap's offset from the pen
  // on the baseline (left, and up to the bitmap's top row). Empty glyphs (spaces) have no pixels.
  struct Entry {
    int x = 0, y = 0, width = 0, height = 0;
    int left = 0, top = 0;
  };

  explicit GlyphAtlas(Font::Impl& font);
  const Entry& Glyph(std::uint32_t glyph, bool bold, int pixelSize);

  int width() const { return width_; }
  int height() const { return height_; }
  // width x height coverage values, row 0 first: uploaded as they are, row 0 lies at v = 0.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Changes whenever the pixels change.
  std::uint64_t version() const { return version_; }
  // Changes when the atlas starts over.
  std::uint64_t generation() const { return generation_; }

 private:
  Entry Rasterise(std::uint32_t glyph, bool bold, int pixelSize);
  bool Place(int width, int height, int& x, int& y);
  void Grow();
  void StartOver();

  Font::Impl& font_;
  int width_ = kWidth, height_ = kStartHeight;
  std::vector<std::uint8_t> pixels_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  std::uint64_t version_ = 0, generation_ = 0;
};

}  // namespace Engine
