/*
 * Feeds mouse, wheel, key and text events straight into a WindowInput, without a window, and reads
 * the result from Input after running engine frames. The tests stand in for the window's
 * end-of-frame hook, so they call EndFrame themselves after a frame. The screen is twice the
 * window's size in both directions, which doubles distances, and y is turned over.
 */
#include "engine/window/WindowInput.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/TestEngine.h"
#include "engine/input/Input.h"
#include "engine/window/WindowKeys.h"

namespace Engine {
namespace {

class WindowInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetResolution(1920, 1080);
    input.SetWindowSize({960, 540});
  }
  // Each frame's touches, after the frame ran and EndFrame was called.
  void Frame() {
    // The frame runs before EndFrame, as in the window's own hook; a pinch started by EndFrame
    // therefore shows from the next frame on.
    engine.Frames(1);
    input.EndFrame();
  }

  TestEngine engine;
  WindowInput input;
};

TEST_F(WindowInputTest, WindowPointsLandOnTheScreensPixelsFromTheBottomLeft) {
  EXPECT_EQ(input.ToScreen({0, 0}), Vector2(0, 1080));
  EXPECT_EQ(input.ToScreen({960, 540}), Vector2(1920, 0));
  // 240 * 2 = 480 across, and (540 - 405) * 2 = 270 up from the bottom.
  EXPECT_EQ(input.ToScreen({240, 405}), Vector2(480, 270));
}

TEST_F(WindowInputTest, TheLeftButtonIsOneFingerFromDownToUp) {
  input.MouseMove({100, 100});  // no finger while the button is up
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  input.MouseDown({100, 100});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(200, 880));
  input.MouseMove({110, 100});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // Ten window points are twenty screen pixels; deltas scale like positions.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 0));
  input.MouseUp({110, 100});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // The lifted finger is reported for one frame as Ended and is gone in the next.
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

// Both events arrive before a frame has run, yet the app must see the press and the release in
// separate frames, or it would miss the tap. The loop's third frame shows that nothing follows.
TEST_F(WindowInputTest, AClickWithinOneFrameStillShowsItsBeganFirst) {
  input.MouseDown({10, 10});
  input.MouseUp({10, 10});
  std::vector<TouchPhase> phases;
  for (int i = 0; i < 3; ++i) {
    Frame();
    if (Input::touchCount() == 1) phases.push_back(Input::GetTouch(0).phase);
  }
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

// The distance of the two fingers of a pinch in each frame it lasts; `center` gets their midpoint.
std::vector<float> PinchDistances(TestEngine& engine, WindowInput& input, int frames, Vector2* center = nullptr) {
  std::vector<float> distances;
  for (int i = 0; i < frames; ++i) {
    engine.Frames(1);
    input.EndFrame();
    // Frames without two fingers are skipped, so the length of the result is the number of frames
    // in which a pinch was seen. Distance and midpoint do not depend on the order of the two
    // touches.
    if (Input::touchCount() != 2) continue;
    const Vector2 a = Input::GetTouch(0).position, b = Input::GetTouch(1).position;
    distances.push_back((b - a).magnitude());
    if (center) *center = (a + b) * 0.5f;
  }
  return distances;
}

TEST_F(WindowInputTest, WheelStepsPinchAroundThePointer) {
  struct Case {
    const char* name;
    std::vector<float> steps;  // in one frame
    float to;
  };
  const float start = WindowInput::kPinchStart;
  const Case cases[] = {
      {"away spreads", {1}, start * WindowInput::kPinchStep},
      {"towards narrows", {-1}, start / WindowInput::kPinchStep},
      {"steps of a frame add up", {1, 1}, start * WindowInput::kPinchStep * WindowInput::kPinchStep},
  };
  // The cases share one WindowInput. Five frames outlast the three of a pinch, so the countdown is
  // back at zero before the next case turns the wheel.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (float step : c.steps) input.Wheel(step, {480, 270});
    input.EndFrame();
    Vector2 center;
    const std::vector<float> distances = PinchDistances(engine, input, 5, &center);
    ASSERT_EQ(distances.size(), 3u) << "down, moved, lifted";
    EXPECT_FLOAT_EQ(distances[0], start);
    // The targets are 460, about 347.8 and 529 pixels; the tolerance leaves room for rounding in
    // the power and in the finger positions.
    EXPECT_NEAR(distances[1], c.to, 0.01f);
    EXPECT_EQ(center, Vector2(960, 540));
  }
}

TEST_F(WindowInputTest, StepsDuringAPinchMakeTheNextOne) {
  input.Wheel(1, {480, 270});
  input.EndFrame();
  // Shows the first pinch's opening frame outside PinchDistances, so two of its three frames
  // remain to be counted.
  engine.Frames(1);
  input.Wheel(1, {480, 270});  // while the first pinch's fingers are down
  // The countdown goes from 3 to 2 here, so the new step waits. The second pinch starts at the end
  // of the second counted frame, which puts its opening distance at index 2 and its spread one at
  // index 3.
  input.EndFrame();
  const std::vector<float> distances = PinchDistances(engine, input, 8);
  ASSERT_EQ(distances.size(), 5u) << "the rest of the first pinch, then the second whole";
  EXPECT_FLOAT_EQ(distances[2], WindowInput::kPinchStart);
  EXPECT_NEAR(distances[3], WindowInput::kPinchStart * WindowInput::kPinchStep, 0.01f);
}

TEST_F(WindowInputTest, KeysAndTextReachTheDevice) {
  input.Key(WindowKeys::FromSdl(SDLK_ESCAPE), true);
  input.Key(WindowKeys::FromSdl(SDLK_q), true);
  // FromSdl gives KeyCode::None, which Key drops before it reaches the driver.
  input.Key(WindowKeys::FromSdl(SDLK_F13), true);  // not read: nothing
  input.Text("가a");
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
  EXPECT_EQ(Input::inputString(), "가a");
  input.Key(KeyCode::Escape, false);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  // Q was never released, so it stays held while Escape goes up.
  EXPECT_TRUE(Input::GetKey(KeyCode::Q));
  EXPECT_EQ(WindowKeys::FromSdl(SDLK_7), KeyCode::Alpha7);
  EXPECT_EQ(WindowKeys::FromSdl(SDLK_KP_ENTER), KeyCode::KeypadEnter);
}

}  // namespace
}  // namespace Engine
