/*
 * Writes the device's side of Screen: the held orientation goes through the main-thread queue,
 * while the lock and the turn length are written directly.
 */
#include "engine/platform/OrientationDriver.h"

#include <algorithm>

#include "engine/core/MainThread.h"

namespace Engine {

void OrientationDriver::Hold(DeviceOrientation orientation) {
  MainThread::Post([orientation] { Screen::device_ = orientation; });
}

void OrientationDriver::SetRotationLock(bool locked) { Screen::rotationLocked_ = locked; }

// Zero and negative counts become 1.
void OrientationDriver::SetTurnFrames(int frames) { Screen::turnFrames_ = std::max(frames, 1); }

}  // namespace Engine
