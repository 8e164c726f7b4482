/*
 * Collects what to share and, in Share, checks it and places a copy in PhoneServices as the open
 * sheet. Sheet and callback are stored separately, for ShareSheetDriver to show the one and call
 * the other.
 */
#include "engine/platform/ShareSheet.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/PhoneServices.h"

namespace Engine {

std::string_view ShareResultName(ShareResult result) {
  switch (result) {
    case ShareResult::Unknown: return "Unknown";
    case ShareResult::Shared: return "Shared";
    case ShareResult::NotShared: return "NotShared";
  }
  return "Unknown";
}

// The comma expression yields *this, so calls chain.
ShareSheet& ShareSheet::AddFile(std::string path) { return files_.push_back(std::move(path)), *this; }
ShareSheet& ShareSheet::SetTitle(std::string title) { return title_ = std::move(title), *this; }
ShareSheet& ShareSheet::SetSubject(std::string subject) { return subject_ = std::move(subject), *this; }
ShareSheet& ShareSheet::SetText(std::string text) { return text_ = std::move(text), *this; }
ShareSheet& ShareSheet::SetCallback(Callback callback) { return callback_ = std::move(callback), *this; }

bool ShareSheet::Share() const {
  // A title or a subject alone does not count as content.
  if (files_.empty() && text_.empty()) {
    Debug::LogWarning("[Share] nothing to share");
    return false;
  }
  for (const std::string& file : files_) {
    // With an error_code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      Debug::LogWarning("[Share] no file " + file);
      return false;
    }
  }
  PhoneServices& s = PhoneServices::Get();
  std::lock_guard lock(s.mutex);
  // Overwrites a sheet still open, whose callback is then dropped without hearing a result.
  s.share = *this;
  s.share->callback_ = nullptr;
  s.shareCallback = callback_;
  return true;
}

}  // namespace Engine
