#include "engine/render/RenderTargets.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/UIDrawing.h"

namespace Engine {

RenderTarget& ScreenTarget() {
  // Never freed: its device objects must not be released after the driver at exit.
  static RenderTarget& screen = *new RenderTarget;
  static bool hooked = [] {
    AddResetHook([] { screen = RenderTarget(); });
    return true;
  }();
  (void)hooked;
  screen.Resize(Screen::width(), Screen::height());
  return screen;
}

PixelBuffer& ScreenPixels() {
  UIDrawing::PaintPendingScreen();
  return ScreenTarget().pixels();
}

PixelBuffer& ActiveTargetPixels() {
  RenderTexture* target = RenderTexture::active();
  return target ? target->pixels() : ScreenPixels();
}

}  // namespace Engine
