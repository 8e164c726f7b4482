#include "engine/core/Screen.h"

#include <utility>

namespace Engine {
namespace {

bool IsPortrait(ScreenOrientation o) {
  return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

}  // namespace

Event<>& Screen::onResolutionChanged() {
  static Event<> changed;
  return changed;
}

void Screen::SetResolution(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  onResolutionChanged().Invoke();
}

ScreenOrientation Screen::Target() {
  if (requested_ != ScreenOrientation::AutoRotation) return requested_;
  if (rotationLocked_) return shown_;
  // The device orientations name the same sides in the same order, after Unknown.
  const int side = static_cast<int>(device_) - 1;
  if (side < 0 || side > 3 || !allowed_[side]) return shown_;
  return static_cast<ScreenOrientation>(side);
}

void Screen::FrameStart() {
  const ScreenOrientation target = Target();
  if (target == shown_) {
    framesLeft_ = 0;
    return;
  }
  if (framesLeft_ == 0 || pending_ != target) {
    pending_ = target;
    framesLeft_ = turnFrames_;
  }
  if (--framesLeft_ <= 0) {
    framesLeft_ = 0;
    Turn(target);
  }
}

void Screen::Turn(ScreenOrientation to) {
  shown_ = to;
  // Measured on the size, not the side turned from: a test may have set a size of either shape.
  const bool tall = height_ >= width_;
  if (IsPortrait(to) != tall && width_ != height_) SetResolution(height_, width_);
}

void Screen::Reset() {
  width_ = 1080;
  height_ = 1920;
  dpi_ = 420;
  sleepTimeout_ = SleepTimeout::SystemSetting;
  requested_ = shown_ = pending_ = ScreenOrientation::Portrait;
  device_ = DeviceOrientation::Unknown;
  for (bool& allowed : allowed_) allowed = true;
  rotationLocked_ = false;
  turnFrames_ = 1;
  framesLeft_ = 0;
}

}  // namespace Engine
