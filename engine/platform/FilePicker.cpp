/*
 * Opens a pick by storing its extensions and callback in the shared phone state under the lock.
 * The stored pick is itself the busy mark, so a second request is refused until the driver takes
 * the first one out.
 */
#include "engine/platform/FilePicker.h"

#include "engine/platform/PhoneServices.h"

namespace Engine {

bool FilePicker::PickFile(PickCallback callback, std::vector<std::string> allowedExtensions) {
  PhoneServices& s = PhoneServices::Get();
  std::lock_guard lock(s.mutex);
  if (s.filePick) return false;
  s.filePick = PhoneServices::FilePick{std::move(allowedExtensions), std::move(callback)};
  return true;
}

bool FilePicker::IsFilePickerBusy() {
  PhoneServices& s = PhoneServices::Get();
  std::lock_guard lock(s.mutex);
  return s.filePick.has_value();
}

}  // namespace Engine
