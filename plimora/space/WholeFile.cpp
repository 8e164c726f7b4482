/*
 * Reads a whole file through a read-only mapping when it is large and into a buffer of its own
 * otherwise, and writes one through a buffered stream. A mapping that fails falls back to the
 * buffer instead of failing the read. Descriptor and stream sit in owners that close them, so the
 * early returns need no clean-up.
 */
#include "plimora/space/WholeFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace ZARARezaz {
namespace {

// Below this a plain read costs less than setting up a mapping.
constexpr std::size_t kMapFrom = 1 << 20;

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, CloseFile>;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor twice.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

Engine::Status Fail(Engine::StatusCode code, const std::filesystem::path& file, const char* what) {
  return Engine::Status(code, file.string() + ": " + what);
}

}  // namespace

// munmap needs the length as well as the address, so the deleter carries it.
void FileBytes::Unmap::operator()(const char* map) const { ::munmap(const_cast<char*>(map), length); }

Engine::Result<FileBytes> WholeFile::Read(const std::filesystem::path& file) {
  std::error_code ec;
  // The error code keeps this from throwing; a folder also ends up as NotFound.
  if (!std::filesystem::is_regular_file(file, ec)) return Fail(Engine::StatusCode::NotFound, file, "no such file");
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) return Fail(Engine::StatusCode::IoError, file, "cannot be opened");
  FileBytes bytes;
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size >= kMapFrom) {
    // The mapping outlives fd, which is closed on return.
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd.get(), 0);
    if (map != MAP_FAILED) {
      bytes.mapped_ = std::unique_ptr<const char, FileBytes::Unmap>(static_cast<const char*>(map), {size});
      bytes.size_ = size;
      return bytes;
    }
  }
  // An empty file still gets one byte, so data() is not null; the buffer is not cleared.
  bytes.owned_.reset(new char[size > 0 ? size : 1]);
  std::size_t got = 0;
  while (got < size) {
    // read may return fewer bytes than asked for, so each turn goes on from got.
    const ssize_t n = ::read(fd.get(), bytes.owned_.get() + got, size - got);
    if (n < 0) return Fail(Engine::StatusCode::IoError, file, "cannot be read");
    if (n == 0) break;  // a file that shrank while being read gives what it held
    got += static_cast<std::size_t>(n);
  }
  bytes.size_ = got;
  return bytes;
}

Engine::Status WholeFile::Write(const std::filesystem::path& file, std::string_view bytes) {
  FilePtr out(std::fopen(file.c_str(), "wb"));
  if (!out) return Fail(Engine::StatusCode::IoError, file, "cannot be created");
  if (std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size())
    return Fail(Engine::StatusCode::IoError, file, "cannot be written");
  // Buffered bytes may reach the file only at closing, so this result counts too. release() keeps
  // FilePtr from closing the stream again.
  if (std::fclose(out.release()) != 0) return Fail(Engine::StatusCode::IoError, file, "cannot be written");
  return {};
}

}  // namespace ZARARezaz
