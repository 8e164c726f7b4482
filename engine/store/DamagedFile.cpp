/*
 * Probes numbered names until one is free, renames the file there and then gives its companions
 * the same number. Filesystem errors come back as an IoError status naming the path that could not
 * be moved.
 */
#include "engine/store/DamagedFile.h"

#include <string>
#include <system_error>

namespace Engine {
namespace {

constexpr int kMaxKept = 10000;

// Path += appends plain text, where / would start a new component.
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path out = file;
  out += std::string(suffix);
  return out;
}

// Looks at the link itself, so a dangling symlink still counts as a taken name.
bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

Status Failure(const std::filesystem::path& file, const std::error_code& ec) {
  return Status(StatusCode::IoError, "cannot move aside " + file.string() + ": " + ec.message());
}

}  // namespace

Result<std::filesystem::path> DamagedFile::MoveAside(const std::filesystem::path& file,
                                                     std::initializer_list<std::string_view> companions) {
  for (int n = 1; n <= kMaxKept; ++n) {
    const std::filesystem::path target = WithSuffix(file, ".corrupt-" + std::to_string(n));
    if (Exists(target)) continue;
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    if (ec) return Failure(file, ec);
    for (std::string_view suffix : companions) {
      const std::filesystem::path from = WithSuffix(file, suffix);
      // A missing companion is normal and skipped, not an error.
      if (!Exists(from)) continue;
      std::filesystem::rename(from, WithSuffix(target, suffix), ec);
      if (ec) return Failure(from, ec);
    }
    return target;
  }
  return Status(StatusCode::IoError, "cannot move aside " + file.string() + ": no free name");
}

}  // namespace Engine
