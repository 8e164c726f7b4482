// ImageCropper: the phone's crop screen over a picture. Its callback hears whether a cropped picture
// came out, the picture it was given and the cropped one (a new texture): a success has both, a
// cancel by the user has only the original, and a crop without a source (no picture given) has
// neither. This is the headless stand-in: ImageCropperDriver plays the user; every answer reaches the
// callback on the main thread in the next frame. Main thread.
//
//   Engine::ImageCropper::Show(photo, [](bool ok, auto original, auto cropped) {
//     if (ok) SetBackground(cropped); else if (!original) PickAgain();
//   });
#pragma once

#include <functional>
#include <memory>

#include "engine/render/Texture2D.h"

namespace Engine {

class ImageCropper {
 public:
  using CropCallback = std::function<void(bool result, std::shared_ptr<Texture2D> originalImage,
                                          std::shared_ptr<Texture2D> croppedImage)>;

  // Opens the crop screen on the image; a null image fails at once as a crop without a source.
  // False (the callback is never called) while another crop is open.
  static bool Show(std::shared_ptr<Texture2D> image, CropCallback callback);
  static bool IsOpen();
};

}  // namespace Engine
