/*
 * Parks the picture and its callback in the shared phone state under the lock, where the driver
 * later takes them out; a request without a picture skips that slot and queues a failed answer
 * instead.
 */
#include "engine/platform/ImageCropper.h"

#include "engine/core/Log.h"
#include "engine/platform/PhoneServices.h"

namespace Engine {

bool ImageCropper::Show(std::shared_ptr<Texture2D> image, CropCallback callback) {
  PhoneServices& s = PhoneServices::Get();
  {
    std::lock_guard lock(s.mutex);
    // Tested before the picture, so a null image is refused too while a crop is open.
    if (s.crop) return false;
    if (image) {
      s.crop = PhoneServices::Crop{std::move(image), std::move(callback)};
      return true;
    }
  }
  Debug::LogWarning("[ImageCropper] no picture to crop");
  PhoneServices::Answer([callback = std::move(callback)] {
    if (callback) callback(false, nullptr, nullptr);
  });
  return true;
}

bool ImageCropper::IsOpen() {
  PhoneServices& s = PhoneServices::Get();
  std::lock_guard lock(s.mutex);
  return s.crop.has_value();
}

}  // namespace Engine
