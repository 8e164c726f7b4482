// ScreenCapture: copies of what the screen shows. Call it from an end-of-frame routine (after
// `co_await Engine::WaitForEndOfFrame()`), when every camera has rendered the frame; earlier in a
// frame it still holds the previous frame. Main thread only.
//
//   co_await Engine::WaitForEndOfFrame();
//   std::shared_ptr<Engine::Texture2D> shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
#pragma once

#include <memory>

#include "engine/render/Texture2D.h"

namespace Engine {

class ScreenCapture {
 public:
  // A readable RGBA32 texture of the screen's size, without mipmaps.
  static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();

  // The screen's pixels without a copy, for showing every frame: bottom row first; null while the
  // whole screen is one colour, which `uniform` then holds. Valid until the next drawing.
  struct View {
    int width = 0, height = 0;
    const Color32* pixels = nullptr;
    Color32 uniform;
  };
  static View ViewScreen();
};

}  // namespace Engine
