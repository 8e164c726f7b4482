/*
 * Queues device changes through InputDriver, advances the engine frame by frame and compares what
 * Input reports with the expected values. Because changes wait for a frame start, a test must run
 * a frame between queuing a change and reading it. A framesAhead of n shows up in the frame n + 1
 * from the call, which is how the expected tables below are to be counted.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/input/InputDriver.h"

namespace Engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  TestEngine engine;
};

struct KeyFrame {
  bool held, down, up;
};

KeyFrame Read(KeyCode k) { return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)}; }

TEST_F(InputTest, KeyFlagsHoldForExactlyOneFrame) {
  InputDriver::PressKey(KeyCode::Tab);
  EXPECT_FALSE(Input::GetKey(KeyCode::Tab)) << "changes wait for the next frame";
  // Two frames ahead is the third frame, so the key is held for two frames, and the up flag shows
  // in the third.
  InputDriver::ReleaseKey(KeyCode::Tab, 2);
  const KeyFrame expected[] = {{true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}};
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    engine.Frames(1);
    const KeyFrame got = Read(KeyCode::Tab);
    EXPECT_EQ(got.held, expected[frame].held);
    EXPECT_EQ(got.down, expected[frame].down);
    EXPECT_EQ(got.up, expected[frame].up);
  }
}

// The three calls share one frame, so the expected string also pins down the queue order.
// Backspace adds its own character and does not erase the "b".
TEST_F(InputTest, ReturnAndBackspaceTypeControlCharacters) {
  InputDriver::TypeText("ab");
  InputDriver::PressKey(KeyCode::Backspace);
  InputDriver::PressKey(KeyCode::Return);
  engine.Frames(1);
  EXPECT_EQ(Input::inputString(), "ab\b\n");
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
  engine.Frames(1);
  EXPECT_EQ(Input::inputString(), "");
  EXPECT_TRUE(Input::GetKey(KeyCode::Return)) << "still held: never released";
}

// The 60 pixels are split over 2 steps, hence a delta of 30 in each Moved frame. The Ended frame
// still lists the touch, which is why the count is 1 in all four frames.
TEST_F(InputTest, TouchPhasesAcrossADrag) {
  InputDriver::Drag(3, {100, 100}, {100, 160}, 2);
  const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended};
  for (TouchPhase phase : phases) {
    engine.Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    const Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, phase);
    if (phase == TouchPhase::Moved) {
      EXPECT_EQ(t.deltaPosition, Vector2(0, 30));
    }
  }
  // No frame has run since the Ended one, so the touch can still be read at its final position.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 160));
  engine.Frames(1);
  EXPECT_EQ(Input::touchCount(), 0) << "an ended touch is gone the frame after";
}

TEST_F(InputTest, StationaryTouchAndEndInTheFrameItBegan) {
  InputDriver::BeginTouch(0, {10, 10});
  InputDriver::EndTouch(0);
  engine.Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  engine.Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

  // Finger 0 is still listed as Ended here. The next frame start removes it before finger 1 is
  // added, so the count below is 1 and index 0 is finger 1.
  InputDriver::BeginTouch(1, {5, 5});
  engine.Frames(2);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());
}

TEST_F(InputTest, PinchMovesTwoFingersApart) {
  InputDriver::Pinch({500, 500}, 100, 300, 2);
  // Frame 1 puts the fingers 100 apart, frame 2 makes it 200 and frame 3 makes it 300. A fourth
  // frame would show both as Ended.
  engine.Frames(3);
  ASSERT_EQ(Input::touchCount(), 2);
  const float distance = Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
  EXPECT_FLOAT_EQ(distance, 300);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
}

// The scroll and the click land in the same frame. Button 1 is used so that a mix-up with button 0
// would show.
TEST_F(InputTest, MouseButtonsPositionAndScroll) {
  InputDriver::Click({40, 50}, 1);
  InputDriver::ScrollMouse({0, -2});
  engine.Frames(1);
  EXPECT_EQ(Input::mousePosition(), Vector3(40, 50, 0));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -2));
  engine.Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero());
}

// Covers a drag, a second finger that is ignored, a cancel, and switching the simulation off while
// a finger is down.
TEST_F(InputTest, TouchesPlayTheMouseWhileSimulated) {
  struct Frame {
    bool held, down, up;
    float y;
  };
  // Runs one frame per row before comparing. The x is fixed at 100, so every finger meant to play
  // the mouse has to use that x.
  auto expectFrames = [&](std::initializer_list<Frame> frames) {
    int n = 0;
    for (const Frame& f : frames) {
      SCOPED_TRACE(n++);
      engine.Frames(1);
      EXPECT_EQ(Input::GetMouseButton(0), f.held);
      EXPECT_EQ(Input::GetMouseButtonDown(0), f.down);
      EXPECT_EQ(Input::GetMouseButtonUp(0), f.up);
      EXPECT_EQ(Input::mousePosition(), Vector3(100, f.y, 0));
    }
  };
  EXPECT_FALSE(Input::simulateMouseWithTouches()) << "off at start";
  Input::SetSimulateMouseWithTouches(true);
  // Finger 3 drags; finger 4 goes down during the drag and lifts after it, never playing the mouse.
  InputDriver::Drag(3, {100, 100}, {100, 160}, 2);
  // Finger 4 begins in frame 2, while finger 3 holds the mouse, and ends in frame 5, after finger
  // 3 ended in frame 4. By then it is no longer in its Began phase, so it cannot take over; its
  // 900 must not reach the mouse position.
  InputDriver::BeginTouch(4, {900, 900}, 1);
  InputDriver::EndTouch(4, 4);
  expectFrames({{true, true, false, 100},
                {true, false, false, 130},
                {true, false, false, 160},
                {false, false, true, 160},
                {false, false, false, 160},
                {false, false, false, 160}});
  EXPECT_FALSE(Input::mousePresent()) << "still a phone without a mouse";

  InputDriver::BeginTouch(5, {100, 40});
  InputDriver::CancelTouch(5, 1);
  // Canceled releases the button just as Ended does.
  expectFrames({{true, true, false, 40}, {false, false, true, 40}});

  InputDriver::BeginTouch(6, {100, 70});
  engine.Frames(1);
  ASSERT_TRUE(Input::GetMouseButton(0));
  // The button is still held right after this call; the next frame start releases it, giving the
  // up flag at y 70.
  Input::SetSimulateMouseWithTouches(false);
  expectFrames({{false, false, true, 70}});
  InputDriver::EndTouch(6);
  // With the simulation off, the tap at y 10 must leave both the button and the position of 70
  // alone.
  InputDriver::Tap({100, 10}, 7);
  expectFrames({{false, false, false, 70}, {false, false, false, 70}, {false, false, false, 70}});
}

TEST_F(InputTest, AxesPreferTheJoystickOverKeys) {
  InputDriver::PressKey(KeyCode::LeftArrow);
  InputDriver::PressKey(KeyCode::W);
  engine.Frames(1);
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
  EXPECT_EQ(Input::GetAxis("Vertical"), 1);
  // LeftArrow is still held, so reading 0.25 instead of -1 shows that the stored axis wins.
  InputDriver::SetAxis("Horizontal", 0.25f);
  engine.Frames(1);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.25f);
  LogCapture log;
  EXPECT_EQ(Input::GetAxis("Jump"), 0);
  EXPECT_TRUE(log.Contains(LogType::Error, "'Jump' is not set up"));
}

// Escape and the touch are already applied, while A is only queued when the reset comes. The frame
// after the reset would apply A if the queue had survived.
TEST_F(InputTest, ResetClearsHeldStateAndQueuedChanges) {
  InputDriver::PressKey(KeyCode::Escape);
  InputDriver::BeginTouch(0, {1, 1});
  engine.Frames(1);
  InputDriver::PressKey(KeyCode::A);
  ResetForTests();
  engine.Frames(1);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_EQ(Input::touchCount(), 0);
  Input::SetSimulateMouseWithTouches(true);
  ResetForTests();
  EXPECT_FALSE(Input::simulateMouseWithTouches());
}

}  // namespace
}  // namespace Engine
