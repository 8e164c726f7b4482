// PagePixelsTesting: what the document tests share: the screen captured once a frame is drawn, and a
// page's rendering compared with where the screen shows it. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Wait.h"
#include "engine/math/Vector2.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"

namespace Plimora::Testing {

// Start on any behaviour; `shot` holds the screen once every camera drew the frame.
inline Engine::Routine CaptureAtEndOfFrame(std::shared_ptr<Engine::Texture2D>& shot) {
  co_await Engine::WaitForEndOfFrame();
  shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
}

// Samples the page on a grid of (u, v) from its bottom left, skipping where `blends` says colours
// meet, and expects the screen's pixel at `onScreen(u, v)` within `tolerance` a channel of the page's
// own; the samples compared.
inline int ExpectScreenShowsPage(const Engine::Texture2D& shot, const Engine::Texture2D& page,
                                 const std::function<Engine::Vector2(float u, float v)>& onScreen,
                                 const std::function<bool(float u, float v)>& blends, float tolerance = 0.1f) {
  int compared = 0;
  for (float u = 0.05f; u < 1; u += 0.1f)
    for (float v = 0.05f; v < 1; v += 0.1f) {
      if (blends(u, v)) continue;
      const Engine::Vector2 at = onScreen(u, v);
      const Engine::Color drawn = shot.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
      const Engine::Color want = page.GetPixel(static_cast<int>(u * page.width()), static_cast<int>(v * page.height()));
      SCOPED_TRACE(std::to_string(u) + "," + std::to_string(v));
      EXPECT_NEAR(drawn.r, want.r, tolerance);
      EXPECT_NEAR(drawn.g, want.g, tolerance);
      EXPECT_NEAR(drawn.b, want.b, tolerance);
      ++compared;
    }
  return compared;
}

}  // namespace Plimora::Testing
