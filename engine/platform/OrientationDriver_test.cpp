/*
 * Drives Screen from the app's settings and from the device's hold, and checks what is shown after
 * whole frames. The first test is one sequence in which each step starts from the state the last
 * one left, so steps cannot be reordered alone; the second stretches a turn over several frames. A
 * handler counts resolution changes, which tells a turn between portrait and landscape from one
 * that keeps the size.
 */
#include "engine/platform/OrientationDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

using D = DeviceOrientation;
using S = ScreenOrientation;

class OrientationDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    changes = 0;
    handle = Screen::onResolutionChanged().Add([this] { ++changes; });
  }
  // The handler captures this, so it has to go before the fixture does.
  void TearDown() override { Screen::onResolutionChanged().Remove(handle); }

  TestEngine engine;
  EventHandle handle = 0;
  int changes = 0;
};

TEST_F(OrientationDriverTest, TheScreenTurnsAsTheAppAsksAndTheDeviceIsHeld) {
  struct Step {
    const char* what;
    std::function<void()> act;
    S shown;
    int width;
    int changes;  // resolution changes so far
  } steps[] = {
      {"a fixed side is turned to", [] { Screen::SetOrientation(S::LandscapeLeft); }, S::LandscapeLeft, 1920, 1},
      {"the other landscape side keeps the size", [] { Screen::SetOrientation(S::LandscapeRight); }, S::LandscapeRight,
       1920, 1},
      {"auto-rotation waits for the device to say", [] { Screen::SetOrientation(S::AutoRotation); }, S::LandscapeRight,
       1920, 1},
      {"then follows it", [] { OrientationDriver::Hold(D::Portrait); }, S::Portrait, 1080, 2},
      {"face up names no side", [] { OrientationDriver::Hold(D::FaceUp); }, S::Portrait, 1080, 2},
      {"a side not allowed is not followed",
       [] {
         Screen::SetAutorotateToLandscapeLeft(false);
         OrientationDriver::Hold(D::LandscapeLeft);
       },
       S::Portrait, 1080, 2},
      {"an allowed one is", [] { OrientationDriver::Hold(D::LandscapeRight); }, S::LandscapeRight, 1920, 3},
      {"the rotation lock holds the screen",
       [] {
         OrientationDriver::SetRotationLock(true);
         OrientationDriver::Hold(D::PortraitUpsideDown);
       },
       S::LandscapeRight, 1920, 3},
      {"but not against the app's fixed side", [] { Screen::SetOrientation(S::Portrait); }, S::Portrait, 1080, 4},
      {"unlocked, auto-rotation catches up",
       [] {
         // No new hold is needed: the device is still held upside down from two steps back, and
         // the screen turns to that now. The size stays 1080 wide, so the count stays at 4.
         OrientationDriver::SetRotationLock(false);
         Screen::SetOrientation(S::AutoRotation);
       },
       S::PortraitUpsideDown, 1080, 4},
  };
  EXPECT_EQ(Screen::width(), 1080);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    // One frame both delivers a hold and finishes the turn, as no longer turn is set in this test.
    engine.Frames(1);
    EXPECT_EQ(Screen::shownOrientation(), s.shown);
    EXPECT_EQ(Screen::width(), s.width);
    EXPECT_EQ(Screen::height(), s.width == 1920 ? 1080 : 1920);
    EXPECT_EQ(changes, s.changes);
  }
}

TEST_F(OrientationDriverTest, ASlowTurnEndsInItsLastFrameAndTheDeviceIsHeardFromAnyThread) {
  OrientationDriver::SetTurnFrames(3);
  Screen::SetOrientation(S::AutoRotation);
  std::thread phone([] { OrientationDriver::Hold(D::LandscapeLeft); });
  phone.join();
  EXPECT_EQ(Screen::deviceOrientation(), D::Unknown) << "heard at the next frame";
  // Of the turn's 3 frames, the first delivers the hold and starts turning; after 2 the old size
  // still shows, and the third brings the new one.
  engine.Frames(2);
  EXPECT_EQ(Screen::deviceOrientation(), D::LandscapeLeft);
  EXPECT_EQ(Screen::width(), 1080) << "still turning";
  engine.Frames(1);
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::shownOrientation(), S::LandscapeLeft);
  // Turned back before a turn ends, the screen never left.
  OrientationDriver::Hold(D::Portrait);
  // Two of 3 frames leave the turn to portrait unfinished when the device goes back. Five more are
  // enough for a full turn to end, yet the count stays at the 1 from the first turn.
  engine.Frames(2);
  OrientationDriver::Hold(D::LandscapeLeft);
  engine.Frames(5);
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace Engine
