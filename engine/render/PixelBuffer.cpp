/*
 * Switches between one stored colour and a full pixel array: a partial fill or Overwrite creates
 * the array, a whole fill or a change of size drops it. While the array is empty, uniform_ alone
 * is the picture.
 */
#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <cassert>

namespace Engine {

void PixelBuffer::Resize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  Fill(Color32());
}

void PixelBuffer::Fill(Color32 color) {
  ++version_;
  uniform_ = color;
  pixels_.clear();
}

void PixelBuffer::Fill(int x0, int y0, int x1, int y1, Color32 color) {
  x0 = std::clamp(x0, 0, width_), x1 = std::clamp(x1, 0, width_);
  y0 = std::clamp(y0, 0, height_), y1 = std::clamp(y1, 0, height_);
  if (x0 >= x1 || y0 >= y1) return;
  ++version_;
  if (x0 == 0 && y0 == 0 && x1 == width_ && y1 == height_) return Fill(color);
  if (pixels_.empty()) {
    // Painting the colour it already has needs no array.
    if (color == uniform_) return;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, uniform_);
  }
  for (int y = y0; y < y1; ++y) {
    auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
    std::fill(row + x0, row + x1, color);
  }
}

Color32* PixelBuffer::Overwrite() {
  ++version_;
  // After a single colour, the new elements hold Color32's default and not uniform_, hence the
  // caller must write them all.
  pixels_.resize(static_cast<std::size_t>(width_) * height_);
  return pixels_.data();
}

Color32 PixelBuffer::Get(int x, int y) const {
  assert(x >= 0 && x < width_ && y >= 0 && y < height_);
  return pixels_.empty() ? uniform_ : pixels_[static_cast<std::size_t>(y) * width_ + x];
}

}  // namespace Engine
