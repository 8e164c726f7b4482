/*
 * Copies the screen's pixel buffer into a new texture, or describes the buffer in place without
 * copying it.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/render/RenderTargets.h"

namespace Engine {

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
  const PixelBuffer& screen = ScreenPixels();
  auto shot = std::make_shared<Texture2D>(screen.width(), screen.height(), TextureFormat::RGBA32, false);
  std::vector<Color32> pixels;
  // Widening before the multiplication keeps the product out of int range limits.
  pixels.reserve(static_cast<std::size_t>(screen.width()) * screen.height());
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x) pixels.push_back(screen.Get(x, y));
  // Pixel (x, y) sits at index y * width + x.
  shot->SetPixels32(pixels);
  shot->Apply();
  return shot;
}

ScreenCapture::View ScreenCapture::ViewScreen() {
  const PixelBuffer& screen = ScreenPixels();
  return {screen.width(), screen.height(), screen.data(), screen.uniformColor()};
}

}  // namespace Engine
