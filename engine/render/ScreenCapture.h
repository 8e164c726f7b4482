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
};

}  // namespace Engine
