// OrientationDriver: the device's side of Screen in a headless run: how the user holds the phone,
// the phone's rotation lock, and how many frames the screen takes to turn. How the phone is held is
// noticed on the phone's thread and reaches the app at the start of the next frame, where the
// screen turns when the app's orientation settings let it. Cleared when the engine resets.
//
//   Engine::OrientationDriver::Hold(Engine::DeviceOrientation::LandscapeLeft);   // any thread
//   engine.Frames(1);   // Screen::width() > Screen::height() once the app allows it
#pragma once

#include "engine/core/Screen.h"

namespace Engine {

class OrientationDriver {
 public:
  // Any thread.
  static void Hold(DeviceOrientation orientation);
  // Main thread. With the lock on, auto-rotation keeps the screen where it is; a fixed orientation
  // the app asks for still applies.
  static void SetRotationLock(bool locked);
  // Main thread. Frames from the start of a turn to its end (1: the frame it starts); a slow or
  // stuck device takes many.
  static void SetTurnFrames(int frames);
};

}  // namespace Engine
