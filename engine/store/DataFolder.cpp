/*
 * Turns relative names into paths under one root and runs whole-file operations on them, reporting
 * failures as Status values. Each operation resolves its name first and returns before touching
 * the disk if the name is refused. Reads and writes use POSIX descriptors directly, for control
 * over syncing and interrupted calls, while folder work goes through std::filesystem with error
 * codes instead of exceptions. The one shared state is the process-wide persistent folder.
 */
#include "engine/store/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

#include "engine/store/SafePath.h"
#include "engine/store/UniqueFd.h"

namespace Engine {
namespace {

// The caller passes errno as a value, so building the message cannot change it before strerror
// reads it.
Status IoFailure(std::string_view what, const std::filesystem::path& file, int error) {
  return Status(StatusCode::IoError, std::string(what) + " " + file.string() + ": " + std::strerror(error));
}

Status IoFailure(std::string_view what, const std::filesystem::path& file, const std::error_code& ec) {
  return Status(StatusCode::IoError, std::string(what) + " " + file.string() + ": " + ec.message());
}

// Empty until SetPersistent fills it; being local to the function, it is constructed on first use,
// whatever the order of static initialisation.
std::optional<DataFolder>& PersistentSlot() {
  static std::optional<DataFolder> folder;
  return folder;
}

// write may accept fewer bytes than asked, so the view shrinks by what was taken: if 65536 of
// 200000 go out, the next round offers 134464. Empty content skips the loop and is just synced.
Status WriteAll(int fd, std::string_view bytes, const std::filesystem::path& file) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return IoFailure("cannot write", file, errno);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::fsync(fd) != 0) return IoFailure("cannot sync", file, errno);
  return Status();
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {
  assert(!root_.empty() && "a data folder needs a root");
}

const DataFolder& DataFolder::Persistent() {
  assert(PersistentSlot() && "DataFolder::SetPersistent must run at start-up");
  // With asserts compiled out, a missing SetPersistent falls back to the working directory instead
  // of dereferencing an empty optional.
  if (!PersistentSlot()) PersistentSlot().emplace(".");
  return *PersistentSlot();
}

void DataFolder::SetPersistent(std::filesystem::path root) { PersistentSlot().emplace(std::move(root)); }

Result<std::filesystem::path> DataFolder::PathOf(std::string_view relative) const {
  return SafePath::Join(root_, relative);
}

// The empty name is handled here because PathOf refuses it; that lets MakeDirs and ListFiles
// address the root while file operations cannot.
Result<std::filesystem::path> DataFolder::FolderOf(std::string_view relative) const {
  if (relative.empty()) return root_;
  return PathOf(relative);
}

Status DataFolder::MakeDirs(std::string_view relative) const {
  Result<std::filesystem::path> folder = FolderOf(relative);
  if (!folder) return folder.status();
  std::error_code ec;
  std::filesystem::create_directories(*folder, ec);
  if (ec) return IoFailure("cannot create", *folder, ec);
  return Status();
}

Result<std::vector<std::string>> DataFolder::ListFiles(std::string_view relative) const {
  Result<std::filesystem::path> folder = FolderOf(relative);
  if (!folder) return folder.status();
  std::error_code ec;
  std::filesystem::directory_iterator it(*folder, ec);
  if (ec) return IoFailure("cannot list", *folder, ec);
  std::vector<std::string> names;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
  }
  // A failed increment makes the iterator equal to the end one, so the loop stops as if finished
  // and ec alone tells the two apart.
  if (ec) return IoFailure("cannot list", *folder, ec);
  std::sort(names.begin(), names.end());
  return names;
}

bool DataFolder::Exists(std::string_view relative) const {
  Result<std::filesystem::path> path = PathOf(relative);
  std::error_code ec;
  // A refused name counts as absent, and so does a path whose lookup fails.
  return path && std::filesystem::exists(*path, ec);
}

Result<std::string> DataFolder::ReadFile(std::string_view relative) const {
  Result<std::filesystem::path> path = PathOf(relative);
  if (!path) return path.status();
  UniqueFd fd(::open(path->c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd) {
    if (errno == ENOENT) return Status(StatusCode::NotFound, "no file " + path->string());
    return IoFailure("cannot open", *path, errno);
  }
  std::string bytes;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return IoFailure("cannot read", *path, errno);
    // A read of zero bytes is the end of the file; the size is never asked for beforehand.
    if (n == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

Status DataFolder::WriteFile(std::string_view relative, std::string_view bytes) const {
  Result<std::filesystem::path> path = PathOf(relative);
  if (!path) return path.status();
  std::string temp = path->parent_path().string();
  temp += "/.";
  temp += path->filename().string();
  temp += ".tmp-XXXXXX";
  // mkostemp replaces the trailing XXXXXX inside temp, so from here on temp names the real file.
  // It must share the target's folder because rename cannot cross file systems.
  UniqueFd fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (!fd) return IoFailure("cannot create a temporary file for", *path, errno);
  Status s = WriteAll(fd.get(), bytes, temp);
  // Each step runs only if the one before it succeeded, so the first error is the one returned.
  // Closing comes before the rename because close can still report a write error, and the old file
  // must stay in place then.
  if (s.ok() && fd.Close() != 0) s = IoFailure("cannot close", temp, errno);
  if (s.ok() && ::rename(temp.c_str(), path->c_str()) != 0) s = IoFailure("cannot replace", *path, errno);
  if (!s.ok()) {
    ::unlink(temp.c_str());
    return s;
  }
  // The rename itself must reach the disk for the new content to outlive a power cut.
  UniqueFd folder(::open(path->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) ::fsync(folder.get());
  return Status();
}

Status DataFolder::Delete(std::string_view relative) const {
  Result<std::filesystem::path> path = PathOf(relative);
  if (!path) return path.status();
  std::error_code ec;
  const std::uintmax_t removed = std::filesystem::remove_all(*path, ec);
  // Checked before the count, since a failed remove_all returns the largest uintmax_t and not 0.
  if (ec) return IoFailure("cannot delete", *path, ec);
  if (removed == 0) return Status(StatusCode::NotFound, "no file or folder " + path->string());
  return Status();
}

}  // namespace Engine
