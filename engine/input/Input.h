// Input: what the device reports in the current frame: touches, the mouse, keys, joystick axes and the
// text typed. Read-only for the app; the state changes only at the start of a frame (from the device
// or, in tests, from InputDriver), so every reader in one frame sees the same values. "Down" and "Up"
// hold for exactly the frame in which the change happened. Main thread only.
//
//   if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) OnBack();
//   for (int i = 0; i < Engine::Input::touchCount(); ++i) Use(Engine::Input::GetTouch(i));
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Input {
 public:
  static int touchCount();
  // An index outside 0..touchCount()-1 is our caller's bug: asserted, and a default touch returned.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  // Screen pixels, origin bottom left, z 0. Buttons: 0 left, 1 right, 2 middle.
  // A phone has no mouse: present once one has been used.
  // While simulateMouseWithTouches is on, a finger that goes down while no other finger plays the
  // mouse presses button 0 in its Began frame, moves the mouse position with it and releases the
  // button in its Ended or Canceled frame; mousePresent stays as it was. Off at start; it applies
  // from the next frame.
  static bool simulateMouseWithTouches();
  static void SetSimulateMouseWithTouches(bool on);
  static bool mousePresent();
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();

  // "Horizontal" and "Vertical": the joystick when it is off centre, else the arrow and WASD keys
  // (-1, 0 or 1). Values are not smoothed. An unknown axis name logs an error and reads 0.
  static float GetAxis(std::string_view axisName);
  static float GetAxisRaw(std::string_view axisName) { return GetAxis(axisName); }

  // The characters typed this frame; "\b" is a backspace and "\n" a Return.
  static const std::string& inputString();

  // How the device is held (the screen may not follow: see Screen).
  static DeviceOrientation deviceOrientation() { return Screen::deviceOrientation(); }
};

}  // namespace Engine
