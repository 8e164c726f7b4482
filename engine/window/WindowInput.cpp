/*
 * Turns window events into InputDriver calls: mouse, key and text events pass on at once, while
 * wheel steps gather until EndFrame plays them as one pinch. EndFrame has to run once a frame
 * after the events, since it also counts down the pinch under way.
 */
#include "engine/window/WindowInput.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/input/InputDriver.h"

namespace Engine {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kPinchFingers[] = {1, 2};
// Down, moved, lifted: one frame each.
constexpr int kPinchFrames = 3;

}  // namespace

Vector2 WindowInput::ToScreen(Vector2 windowPoint) const {
  const float sx = static_cast<float>(Screen::width()) / window_.x;
  const float sy = static_cast<float>(Screen::height()) / window_.y;
  // y is flipped: in a 540 high window on a 1080 high screen, y = 100 gives (540 - 100) * 2 = 880.
  return {windowPoint.x * sx, (window_.y - windowPoint.y) * sy};
}

void WindowInput::MouseDown(Vector2 windowPoint) {
  if (fingerDown_) return;
  fingerDown_ = true;
  InputDriver::BeginTouch(kMouseFinger, ToScreen(windowPoint));
}

void WindowInput::MouseMove(Vector2 windowPoint) {
  if (fingerDown_) InputDriver::MoveTouch(kMouseFinger, ToScreen(windowPoint));
}

void WindowInput::MouseUp(Vector2 windowPoint) {
  if (!fingerDown_) return;
  fingerDown_ = false;
  // Moves first, so the finger lifts where the button was released even if no motion event came
  // before.
  InputDriver::MoveTouch(kMouseFinger, ToScreen(windowPoint));
  InputDriver::EndTouch(kMouseFinger);
}

void WindowInput::Wheel(float steps, Vector2 windowPoint) {
  wheelSteps_ += steps;
  wheelAt_ = ToScreen(windowPoint);
}

void WindowInput::Key(KeyCode key, bool down) {
  if (key == KeyCode::None) return;
  if (down) {
    InputDriver::PressKey(key);
  } else {
    InputDriver::ReleaseKey(key);
  }
}

void WindowInput::Text(std::string text) { InputDriver::TypeText(std::move(text)); }

void WindowInput::EndFrame() {
  // From 3, two calls return here and the third may start the next pinch, so pinches do not
  // overlap on the same fingers.
  if (pinchFramesLeft_ > 0 && --pinchFramesLeft_ > 0) return;
  if (wheelSteps_ == 0) return;
  // One step gives 400 * 1.15 = 460 pixels, two give 529; opposite steps in a frame cancel out
  // above.
  const float to = kPinchStart * std::pow(kPinchStep, wheelSteps_);
  wheelSteps_ = 0;
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? -1.0f : 1.0f;
    const int finger = kPinchFingers[side];
    InputDriver::BeginTouch(finger, {wheelAt_.x + sign * kPinchStart / 2, wheelAt_.y});
    InputDriver::MoveTouch(finger, {wheelAt_.x + sign * to / 2, wheelAt_.y}, 1);
    InputDriver::EndTouch(finger, 2);
  }
  pinchFramesLeft_ = kPinchFrames;
}

}  // namespace Engine
