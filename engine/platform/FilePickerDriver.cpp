/*
 * Answers the pick that FilePicker left in the shared phone state. A choice and a cancel both go
 * through Close, which takes the pick out under the lock and hands its callback to
 * PhoneServices::Answer.
 */
#include "engine/platform/FilePickerDriver.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/PhoneServices.h"

namespace Engine {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The path must name a regular file even when no extensions were asked for. For "guide.PDF" the
// extension is ".PDF", lowered to ".pdf", which equals "." plus the asked "pdf".
bool Offers(const std::vector<std::string>& extensions, const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  if (extensions.empty()) return true;
  const std::string ext = Lower(std::filesystem::path(path).extension().string());
  return std::any_of(extensions.begin(), extensions.end(), [&](const std::string& e) { return "." + Lower(e) == ext; });
}

// A cancel passes checked as false, since its empty path would fail the file test. The pick is
// cleared before the answer is handed over, so the callback finds the picker free and may open
// another.
bool Close(const std::string& path, bool checked) {
  PhoneServices& s = PhoneServices::Get();
  FilePicker::PickCallback callback;
  {
    std::lock_guard lock(s.mutex);
    if (!s.filePick || (checked && !Offers(s.filePick->extensions, path))) return false;
    callback = std::move(s.filePick->callback);
    s.filePick.reset();
  }
  PhoneServices::Answer([callback = std::move(callback), path] {
    if (callback) callback(path);
  });
  return true;
}

}  // namespace

std::optional<std::vector<std::string>> FilePickerDriver::OpenPick() {
  PhoneServices& s = PhoneServices::Get();
  std::lock_guard lock(s.mutex);
  if (!s.filePick) return std::nullopt;
  return s.filePick->extensions;
}

bool FilePickerDriver::Pick(const std::string& path) { return Close(path, true); }

bool FilePickerDriver::Cancel() { return Close("", false); }

}  // namespace Engine
