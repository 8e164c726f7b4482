// Screen: the device's screen: its size in pixels, density and sleep setting, and how the device is
// held. The app asks for an orientation: a fixed one, which the screen turns to, or AutoRotation,
// where it follows the device among the orientations allowed (autorotateTo...) unless the phone's
// rotation lock is on. A turn between portrait and landscape swaps width and height; the platform
// applies it at the start of a later frame (OrientationDriver plays the device in tests). Every
// change of size raises onResolutionChanged; its listeners stay across the engine's reset, as
// facilities hook it once. Main thread only.
//
//   Engine::Screen::SetAutorotateToPortrait(false);
//   Engine::Screen::SetOrientation(Engine::ScreenOrientation::AutoRotation);   // either landscape
//   Engine::Screen::onResolutionChanged().Add([] { Relayout(); });
#pragma once

#include "engine/core/Event.h"

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
// How the device is held; face up and face down say nothing of a side.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static float dpi() { return dpi_; }
  // The size as the screen now stands (a device with another size, or a test's screen); it turns
  // nothing, whatever side the screen is on.
  static void SetResolution(int width, int height);
  static void SetDpi(float dpi) { dpi_ = dpi; }
  static int sleepTimeout() { return sleepTimeout_; }
  static void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }

  // What the app asked for (AutoRotation included).
  static ScreenOrientation orientation() { return requested_; }
  static void SetOrientation(ScreenOrientation orientation) { requested_ = orientation; }
  // The side the screen is turned to now; never AutoRotation.
  static ScreenOrientation shownOrientation() { return shown_; }
  static DeviceOrientation deviceOrientation() { return device_; }

  static bool autorotateToPortrait() { return allowed_[0]; }
  static void SetAutorotateToPortrait(bool on) { allowed_[0] = on; }
  static bool autorotateToPortraitUpsideDown() { return allowed_[1]; }
  static void SetAutorotateToPortraitUpsideDown(bool on) { allowed_[1] = on; }
  static bool autorotateToLandscapeLeft() { return allowed_[2]; }
  static void SetAutorotateToLandscapeLeft(bool on) { allowed_[2] = on; }
  static bool autorotateToLandscapeRight() { return allowed_[3]; }
  static void SetAutorotateToLandscapeRight(bool on) { allowed_[3] = on; }

  static Event<>& onResolutionChanged();

  // Frame loop only: turns the screen when a turn is due.
  static void FrameStart();
  static void Reset();

 private:
  friend class OrientationDriver;
  // The side the screen should be on now, or the one it is on.
  static ScreenOrientation Target();
  static void Turn(ScreenOrientation to);

  static inline int width_ = 1080, height_ = 1920;
  static inline float dpi_ = 420;
  static inline int sleepTimeout_ = SleepTimeout::SystemSetting;
  static inline ScreenOrientation requested_ = ScreenOrientation::Portrait;
  static inline ScreenOrientation shown_ = ScreenOrientation::Portrait;
  static inline DeviceOrientation device_ = DeviceOrientation::Unknown;  // until the device says
  static inline bool allowed_[4] = {true, true, true, true};
  // The device's side of a turn, set by its driver.
  static inline bool rotationLocked_ = false;
  static inline int turnFrames_ = 1;
  static inline ScreenOrientation pending_ = ScreenOrientation::Portrait;
  static inline int framesLeft_ = 0;
};

}  // namespace Engine
