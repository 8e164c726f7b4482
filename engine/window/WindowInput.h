// WindowInput: a desktop window's mouse, wheel and keys as the phone's input: the left button is one
// finger (id 0) going down, moving and lifting; each wheel step is a short two-finger pinch around the
// pointer (fingers 1 and 2, wider for a step away from the user, narrower towards); keys and typed
// text are the device's keys and text. Window points (origin top left) map onto the screen's pixels
// (origin bottom left) by the window's size. Everything reaches the input of the next frame through
// InputDriver. Plain object; main thread, between frames.
#pragma once

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace Engine {

class WindowInput {
 public:
  // How far apart a pinch's fingers start, in screen pixels, and how much one wheel step spreads them.
  static constexpr float kPinchStart = 400;
  static constexpr float kPinchStep = 1.15f;

  // The window's size in points; the screen's comes from Screen at each event.
  void SetWindowSize(Vector2 size) { window_ = size; }
  Vector2 ToScreen(Vector2 windowPoint) const;

  void MouseDown(Vector2 windowPoint);
  void MouseMove(Vector2 windowPoint);
  void MouseUp(Vector2 windowPoint);
  // Steps away from the user are positive.
  void Wheel(float steps, Vector2 windowPoint);
  void Key(KeyCode key, bool down);
  void Text(std::string text);
  // Once a frame, after the frame's events: starts the pinch of the wheel steps gathered meanwhile.
  void EndFrame();

 private:
  Vector2 window_{1, 1};
  bool fingerDown_ = false;
  float wheelSteps_ = 0;   // not yet played
  Vector2 wheelAt_;        // screen pixels
  int pinchFramesLeft_ = 0;
};

}  // namespace Engine
