// RenderTarget: the pixels of a render texture or of the screen, held twice: in memory
// (PixelBuffer) and on the graphics device (a framebuffer with a colour texture and a depth
// buffer), each brought up to date from the other when it is used after the other was written.
// Clears of a whole target stay in memory, so a target that only ever clears never touches the
// device. Internal to engine/render; main thread only.
#pragma once

#include <cstdint>

#include "engine/math/Color32.h"
#include "engine/render/GpuSlot.h"
#include "engine/render/PixelBuffer.h"

namespace Engine {

class RenderTarget {
 public:
  RenderTarget() = default;
  // The copy starts with the other's picture in memory.
  RenderTarget(const RenderTarget& other);
  RenderTarget& operator=(const RenderTarget& other);

  int width() const { return pixels_.width(); }
  int height() const { return pixels_.height(); }
  // A new size empties the target (transparent black).
  void Resize(int width, int height) { pixels_.Resize(width, height); }

  // The picture as last drawn (read back from the device when it drew last); writes to it reach
  // the device before its next drawing.
  PixelBuffer& pixels() {
    Synced();
    return pixels_;
  }
  // The half-open rectangle in one colour: in memory unless the device holds a picture that the
  // rectangle covers only part of.
  void Clear(int x0, int y0, int x1, int y1, Color32 color);

  // Makes the device's picture current and binds its framebuffer; false without a device.
  bool BindForDrawing();
  // After drawing into the bound framebuffer: the device holds the newer picture.
  void MarkDrawn() { deviceNewer_ = true; }
  // The device's colour texture with the current picture, for sampling; 0 without a device.
  unsigned SampledTexture();

 private:
  bool MakeDeviceCurrent();
  void ReadBack() const;
  const PixelBuffer& Synced() const;

  mutable PixelBuffer pixels_;
  mutable GpuSlot gpu_;
  mutable std::uint64_t synced_ = ~std::uint64_t{0};  // pixels_.version() the device's picture is
  mutable bool deviceNewer_ = false;
};

}  // namespace Engine
