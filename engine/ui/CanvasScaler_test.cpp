/*
 * Checks the scale factor for each match mode, and that it follows the screen and is given up on
 * disable. Expected rect sizes are screen pixels divided by the scale.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/TestEngine.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

using Mode = CanvasScaler::ScreenMatchMode;

TEST(CanvasScaler, ScaleWithScreenSize) {
  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(2160, 1920);
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  // The width ratio is 2160 / 1080 = 2 and the height ratio 1920 / 1920 = 1. A half match blends
  // their logarithms 1 and 0 to 0.5, and 2 to the power 0.5 is the square root of 2.
  struct Case {
    Mode mode;
    float match;
    float scale;
  } cases[] = {
      {Mode::MatchWidthOrHeight, 0, 2}, {Mode::MatchWidthOrHeight, 1, 1}, {Mode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
      {Mode::Expand, 0, 1},             {Mode::Shrink, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.match);
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().width, 2160 / c.scale);
  }
}

TEST(CanvasScaler, FollowsTheScreenFromTheNextFrameAndLetsGoWhenDisabled) {
  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1080, 1920);
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(1);
  Screen::SetResolution(1920, 1080);  // turned to landscape
  engine.Frames(1);
  // A match of 1 ignores the width ratio, leaving 1080 / 1920 = 0.5625; the height in canvas units
  // is then 1080 / 0.5625 = 1920.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1080.0f / 1920.0f);
  EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().height, 1920);
  scaler->SetEnabled(false);
  // OnDisable puts the factor back to 1, so canvas units are screen pixels again.
  EXPECT_EQ(canvas->scaleFactor(), 1);
  EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(1920, 1080));
}

}  // namespace
}  // namespace Engine
