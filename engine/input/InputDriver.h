// InputDriver: the device, as tests play it. Every change is queued for the next frame (or a later
// one) and applied at that frame's start, before any reader runs; "Down"/"Up"/Began/Ended and the
// typed text last exactly one frame. Helpers that span frames (TapKey, Tap, Click, Drag, Pinch) queue
// their later steps one frame apart. Static; main thread only.
//
//   Engine::InputDriver::TapKey(Engine::KeyCode::Escape);
//   engine.Frames(1);   // Input::GetKeyDown(Escape) is true during this frame
//   engine.Frames(1);   // ... and GetKeyUp(Escape) during this one
#pragma once

#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace Engine {

class InputDriver {
 public:
  // Keys. Return and Backspace also type "\n" and "\b" into Input::inputString.
  static void PressKey(KeyCode key, int framesAhead = 0);
  static void ReleaseKey(KeyCode key, int framesAhead = 0);
  static void TapKey(KeyCode key);  // down next frame, up the frame after
  static void TypeText(std::string text, int framesAhead = 0);

  // Mouse (button 0 left, 1 right, 2 middle).
  static void MoveMouse(Vector2 position, int framesAhead = 0);
  static void PressMouse(int button = 0, int framesAhead = 0);
  static void ReleaseMouse(int button = 0, int framesAhead = 0);
  static void ScrollMouse(Vector2 delta, int framesAhead = 0);
  static void Click(Vector2 position, int button = 0);  // move and press next frame, release after

  // Touches. A touch that begins and ends in the same frame shows Began, then Ended a frame later.
  static void BeginTouch(int fingerId, Vector2 position, int framesAhead = 0);
  static void MoveTouch(int fingerId, Vector2 position, int framesAhead = 0);
  static void EndTouch(int fingerId, int framesAhead = 0);
  static void CancelTouch(int fingerId, int framesAhead = 0);
  static void Tap(Vector2 position, int fingerId = 0);
  // Began at `from`, `steps` moves of equal length one frame apart, Ended the frame after the last.
  static void Drag(int fingerId, Vector2 from, Vector2 to, int steps);
  // Two fingers either side of `center` along x, moving from `fromDistance` apart to `toDistance`.
  static void Pinch(Vector2 center, float fromDistance, float toDistance, int steps);

  // Joystick axes ("Horizontal", "Vertical"); the value holds until set again.
  static void SetAxis(std::string_view axisName, float value, int framesAhead = 0);

  // The on-screen keyboard's user: acts on the keyboard open at that frame (warns when none is).
  static void SetKeyboardText(std::string text, int framesAhead = 0);
  static void KeyboardDone(int framesAhead = 0);
  static void KeyboardCancel(int framesAhead = 0);
  static void KeyboardLoseFocus(int framesAhead = 0);
  // Height in pixels that an open keyboard covers (0 until set).
  static void SetKeyboardHeight(float pixels);
};

}  // namespace Engine
