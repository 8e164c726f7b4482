#include "engine/render/RenderTargets.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

PixelBuffer& ScreenPixels() {
  static PixelBuffer screen;
  static bool hooked = [] {
    AddResetHook([] { screen = PixelBuffer(); });
    return true;
  }();
  (void)hooked;
  screen.Resize(Screen::width(), Screen::height());
  return screen;
}

PixelBuffer& ActiveTargetPixels() {
  RenderTexture* target = RenderTexture::active();
  return target ? target->pixels() : ScreenPixels();
}

}  // namespace Engine
