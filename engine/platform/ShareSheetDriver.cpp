/*
 * Reads the open sheet from PhoneServices and closes it with the user's answer, passing the result
 * to the stored callback.
 */
#include "engine/platform/ShareSheetDriver.h"

#include "engine/platform/PhoneServices.h"

namespace Engine {

std::optional<ShareSheet> ShareSheetDriver::OpenSheet() {
  PhoneServices& s = PhoneServices::Get();
  std::lock_guard lock(s.mutex);
  return s.share;
}

bool ShareSheetDriver::Answer(ShareResult result, const std::string& shareTarget) {
  PhoneServices& s = PhoneServices::Get();
  ShareSheet::Callback callback;
  {
    std::lock_guard lock(s.mutex);
    if (!s.share) return false;
    s.share.reset();
    // A moved-from std::function has no specified content, so the next line empties it.
    callback = std::move(s.shareCallback);
    s.shareCallback = nullptr;
  }
  PhoneServices::Answer([callback = std::move(callback), result, shareTarget] {
    if (callback) callback(result, shareTarget);
  });
  return true;
}

}  // namespace Engine
