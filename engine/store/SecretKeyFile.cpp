/*
 * Loads a random key of a fixed size from a file, or creates the file on first use. An existing
 * file is opened, checked and read through one descriptor. A new key is written in full under a
 * temporary name and then linked to its real name; a process that loses that race reads the
 * winner's key instead of its own.
 */
#include "engine/store/SecretKeyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/crypto/SecureRandom.h"
#include "engine/store/UniqueFd.h"

namespace Engine {
namespace {

Status KeyFileIoFailure(std::string_view what, const std::filesystem::path& file, int error) {
  return Status(StatusCode::IoError, std::string(what) + " " + file.string() + ": " + std::strerror(error));
}

Result<Bytes> ReadKey(const std::filesystem::path& file, std::size_t size, const StoreLog& log) {
  // O_NOFOLLOW makes the open fail when the last path component is a symbolic link. The checks
  // below use the descriptor, so they concern the very file that is read.
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd) return KeyFileIoFailure("cannot open", file, errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return KeyFileIoFailure("cannot stat", file, errno);
  if (!S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) != size) {
    return Status(StatusCode::Malformed, "key file " + file.string() + " is not a " + std::to_string(size) +
                                             "-byte file");
  }
  // 077 covers the group and other bits: mode 0644 leaves 044, so the file is set to 0600 and a
  // warning is logged.
  if ((st.st_mode & 077) != 0) {
    if (::fchmod(fd.get(), 0600) != 0) return KeyFileIoFailure("cannot restrict", file, errno);
    WriteStoreLog(log, StoreLogLevel::Warning, "key file " + file.string() + " was readable by others; restricted");
  }
  Bytes key(size);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd.get(), key.data() + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    // A result of 0 means the file ended before `size` bytes, though fstat had reported that many;
    // read sets no errno then, so EIO stands in.
    if (n <= 0) return KeyFileIoFailure("cannot read", file, n < 0 ? errno : EIO);
    done += static_cast<std::size_t>(n);
  }
  return key;
}

Status WriteAll(int fd, const Bytes& bytes, const std::filesystem::path& file) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return KeyFileIoFailure("cannot write", file, errno);
    done += static_cast<std::size_t>(n);
  }
  // The bytes must reach the disk before the caller links the file, or a crash could leave the
  // final name on an incomplete key.
  if (::fsync(fd) != 0) return KeyFileIoFailure("cannot sync", file, errno);
  return Status();
}

// Syncing the folder makes the new directory entry itself durable; this is best effort, and a
// failure does not undo the published key.
void SyncFolder(const std::filesystem::path& folder) {
  UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd) ::fsync(fd.get());
}

// Written under a private name, then linked into place: a reader never sees half a key, and of two
// processes racing here exactly one key wins.
Result<Bytes> Create(const std::filesystem::path& file, std::size_t size, const StoreLog& log) {
  // The temporary file sits beside the target because a hard link cannot cross file systems.
  std::filesystem::path temp = file;
  temp += ".tmp-" + std::to_string(::getpid());
  ::unlink(temp.c_str());
  Bytes key = SecureRandom::Generate(size);
  {
    UniqueFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd) return KeyFileIoFailure("cannot create", temp, errno);
    if (Status s = WriteAll(fd.get(), key, temp); !s.ok()) {
      ::unlink(temp.c_str());
      return s;
    }
  }
  // Unlike rename, link does not replace an existing file: it fails with EEXIST, which is how the
  // loser of a race finds out.
  const int linked = ::link(temp.c_str(), file.c_str());
  // Saved at once, since the unlink that follows may overwrite errno.
  const int error = errno;
  ::unlink(temp.c_str());
  if (linked != 0 && error == EEXIST) return ReadKey(file, size, log);
  if (linked != 0) return KeyFileIoFailure("cannot publish", file, error);
  SyncFolder(file.parent_path());
  return key;
}

}  // namespace

Result<Bytes> SecretKeyFile::LoadOrCreate(const std::filesystem::path& file, std::size_t size, const StoreLog& log) {
  struct stat st {};
  // lstat does not follow links, so even a dangling symbolic link counts as present and goes to
  // ReadKey, which refuses to open it.
  if (::lstat(file.c_str(), &st) == 0) return ReadKey(file, size, log);
  if (errno != ENOENT) return KeyFileIoFailure("cannot stat", file, errno);
  return Create(file, size, log);
}

}  // namespace Engine
