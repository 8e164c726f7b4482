// ImageCropperDriver: the user's side of ImageCropper in a headless run: the picture on the open crop
// screen, the rectangle the user keeps, or the cancel. Answers are given on the phone's thread and
// reach the app's callback in the next frame. Cleared when the engine resets. Main thread.
//
//   Engine::ImageCropperDriver::Crop(0, 0, 64, 64);
//   engine.Frames(1);
#pragma once

#include <memory>

#include "engine/render/Texture2D.h"

namespace Engine {

class ImageCropperDriver {
 public:
  // The picture being cropped; null when no crop screen is open.
  static std::shared_ptr<Texture2D> OpenImage();
  // Keeps the rectangle (texture pixels from the lower left) as a new texture. False, and the screen
  // stays open, for a rectangle that is empty or leaves the picture, or when none is open.
  static bool Crop(int x, int y, int width, int height);
  // False when none is open.
  static bool Cancel();
};

}  // namespace Engine
