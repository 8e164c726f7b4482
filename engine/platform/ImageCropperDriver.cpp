/*
 * Plays the user by taking the open crop out of the shared phone state and queuing an answer that
 * owns it. Crop and Cancel both go through TakeCrop, so the slot is free for a new Show before the
 * callback has run.
 */
#include "engine/platform/ImageCropperDriver.h"

#include "engine/platform/PhoneServices.h"

namespace Engine {
namespace {

std::optional<PhoneServices::Crop> TakeCrop(int x, int y, int width, int height, bool checked) {
  PhoneServices& s = PhoneServices::Get();
  std::lock_guard lock(s.mutex);
  if (!s.crop) return std::nullopt;
  const Texture2D& image = *s.crop->image;
  // The far edges are exclusive: on a picture 4 wide, x = 2 with width 2 ends at 4 and passes,
  // while width 3 ends at 5 and is refused. Cancel skips the test, as its zero size would fail it.
  if (checked && (width < 1 || height < 1 || x < 0 || y < 0 || x + width > image.width() || y + height > image.height()))
    return std::nullopt;
  std::optional<PhoneServices::Crop> crop = std::move(s.crop);
  // A moved-from optional still counts as engaged; without the reset IsOpen would go on reporting
  // a crop.
  s.crop.reset();
  return crop;
}

}  // namespace

std::shared_ptr<Texture2D> ImageCropperDriver::OpenImage() {
  PhoneServices& s = PhoneServices::Get();
  std::lock_guard lock(s.mutex);
  return s.crop ? s.crop->image : nullptr;
}

bool ImageCropperDriver::Crop(int x, int y, int width, int height) {
  std::optional<PhoneServices::Crop> crop = TakeCrop(x, y, width, height, true);
  if (!crop) return false;
  PhoneServices::Answer([crop = std::move(*crop), x, y, width, height] {
    auto cropped = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32, false);
    cropped->SetPixels(crop.image->GetPixels(x, y, width, height));
    cropped->Apply();
    if (crop.callback) crop.callback(true, crop.image, cropped);
  });
  return true;
}

bool ImageCropperDriver::Cancel() {
  std::optional<PhoneServices::Crop> crop = TakeCrop(0, 0, 0, 0, false);
  if (!crop) return false;
  PhoneServices::Answer([crop = std::move(*crop)] {
    if (crop.callback) crop.callback(false, crop.image, nullptr);
  });
  return true;
}

}  // namespace Engine
