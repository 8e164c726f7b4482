/*
 * Answers the pick that Gallery left in the shared phone state. Chosen files are checked against
 * the open request; then choice and cancel alike end in Close, which removes the pick under the
 * lock and passes its callback to PhoneServices::Answer.
 */
#include "engine/platform/GalleryDriver.h"

#include "engine/platform/PhoneServices.h"

namespace Engine {
namespace {

bool Offers(const GalleryPickRequest& request, const std::string& path) {
  const MediaType kind = Gallery::GetMediaTypeOfFile(path);
  return kind != MediaType::None && HasMediaType(request.kinds, kind);
}

bool Close(std::vector<std::string> paths) {
  PhoneServices& s = PhoneServices::Get();
  Gallery::MultiPickCallback callback;
  {
    std::lock_guard lock(s.mutex);
    if (!s.galleryPick) return false;
    // Shortened after PickFiles has checked the whole list, so even a single-file picker refuses a
    // choice whose second file is not offered.
    if (!s.galleryPick->request.multiple && paths.size() > 1) paths.resize(1);
    callback = std::move(s.galleryPick->callback);
    s.galleryPick.reset();
  }
  PhoneServices::Answer([callback = std::move(callback), paths = std::move(paths)] {
    if (callback) callback(paths);
  });
  return true;
}

}  // namespace

std::optional<GalleryPickRequest> GalleryDriver::OpenPick() {
  PhoneServices& s = PhoneServices::Get();
  std::lock_guard lock(s.mutex);
  if (!s.galleryPick) return std::nullopt;
  return s.galleryPick->request;
}

bool GalleryDriver::PickFiles(const std::vector<std::string>& paths) {
  // A copy of the request, so the files are read without holding the lock. One refused file
  // rejects the whole choice and leaves the pick open.
  const std::optional<GalleryPickRequest> request = OpenPick();
  if (!request || paths.empty()) return false;
  for (const std::string& path : paths)
    if (!Offers(*request, path)) return false;
  return Close(paths);
}

// The empty list stands for a cancel; single-file callers hear it as the empty text.
bool GalleryDriver::Cancel() { return Close({}); }

void GalleryDriver::SetCanSelectMultipleMediaTypes(bool can) {
  PhoneServices& s = PhoneServices::Get();
  std::lock_guard lock(s.mutex);
  s.mixedMediaPicker = can;
}

}  // namespace Engine
