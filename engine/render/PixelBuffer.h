// PixelBuffer: the pixels of a render target (a RenderTexture or the screen) in 8-bit RGBA, bottom
// row first. Kept as a single colour until something covers only part of it, so clearing a whole
// target of any size costs nothing. Every change raises its version, which tells a render target
// whether the device's copy is still the same picture. Internal to engine/render; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"

namespace Engine {

class PixelBuffer {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  // A new size: every pixel becomes transparent black. The same size keeps the contents.
  void Resize(int width, int height);
  void Fill(Color32 color);
  // The half-open rectangle [x0, x1) x [y0, y1), clipped to the buffer.
  void Fill(int x0, int y0, int x1, int y1, Color32 color);
  // x and y must lie inside.
  Color32 Get(int x, int y) const;

  std::uint64_t version() const { return version_; }
  // One colour everywhere (then data() is null).
  bool uniform() const { return pixels_.empty(); }
  Color32 uniformColor() const { return uniform_; }
  const Color32* data() const { return pixels_.empty() ? nullptr : pixels_.data(); }
  // Every pixel, bottom row first, for the caller to write all of them.
  Color32* Overwrite();

 private:
  int width_ = 0;
  int height_ = 0;
  Color32 uniform_;
  std::uint64_t version_ = 0;
  std::vector<Color32> pixels_;  // empty while every pixel is uniform_
};

}  // namespace Engine
