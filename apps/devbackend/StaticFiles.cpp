/*
 * Turns a URL path into a file below a mounted folder in two stages. The text of the path is
 * checked segment by segment first; then links are resolved and the result is compared with the
 * resolved root. Find picks the mount by prefix and FindIn does the rest, reporting the outcome
 * without opening the file.
 */
#include "apps/devbackend/StaticFiles.h"

#include <map>

namespace Plimora::Dev {
namespace fs = std::filesystem;
namespace {

bool SafeSegment(std::string_view s) {
  if (s.empty() || s == "." || s == "..") return false;
  // The length 3 is given because the set contains a NUL, which would otherwise end the literal
  // after the backslash.
  return s.find_first_of(std::string_view("\\\0:", 3)) == std::string_view::npos;
}

// A leading, trailing or doubled slash makes an empty segment, so "/a", "a/" and "a//b" are all
// refused.
bool SafeRelative(std::string_view relative) {
  if (relative.empty()) return false;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = relative.find('/', start);
    if (!SafeSegment(relative.substr(start, slash == std::string_view::npos ? slash : slash - start))) return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

bool Inside(const fs::path& root, const fs::path& file) {
  auto rel = file.lexically_relative(root);
  return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

void StaticFiles::Mount(std::string prefix, fs::path folder) {
  std::lock_guard lock(mutex_);
  // New mounts go to the front because Find stops at the first matching prefix and never falls
  // back to a later one.
  mounts_.insert(mounts_.begin(), Mounted{std::move(prefix), std::move(folder)});
}

StaticFiles::Lookup StaticFiles::Find(std::string_view urlPath) const {
  std::lock_guard lock(mutex_);
  for (const Mounted& m : mounts_)
    if (urlPath.substr(0, m.prefix.size()) == m.prefix) return FindIn(m, urlPath.substr(m.prefix.size()));
  return {};
}

StaticFiles::Lookup StaticFiles::FindIn(const Mounted& m, std::string_view relative) {
  if (!SafeRelative(relative)) return {Outcome::Refused, {}};
  std::error_code ec;
  fs::path root = fs::weakly_canonical(m.folder, ec);
  if (ec) return {Outcome::Missing, {}};
  fs::path file = fs::weakly_canonical(root / fs::path(std::string(relative)), ec);
  // A link inside the folder may still point out of it.
  if (ec || !Inside(root, file)) return {Outcome::Refused, {}};
  if (!fs::is_regular_file(file, ec)) return {Outcome::Missing, {}};
  return {Outcome::Found, file};
}

std::string StaticFiles::ContentTypeFor(const fs::path& file) {
  static const std::map<std::string, std::string> kTypes = {
      {".json", "application/json"}, {".png", "image/png"},   {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},       {".mp3", "audio/mpeg"},  {".wav", "audio/wav"},
      {".mp4", "video/mp4"},         {".txt", "text/plain"},  {".pdf", "application/pdf"},
  };
  auto it = kTypes.find(file.extension().string());
  return it == kTypes.end() ? "application/octet-stream" : it->second;
}

}  // namespace Plimora::Dev
