// UniqueFd: a POSIX file descriptor closed when it goes away. Owned by one scope; any thread.
//
//   Engine::UniqueFd fd(::open(path, O_RDONLY | O_CLOEXEC));
//   if (!fd) return IoFailure(...);
#pragma once

#include <unistd.h>

#include <utility>

namespace Engine {

class UniqueFd {
 public:
  explicit UniqueFd(int fd = -1) : fd_(fd) {}
  ~UniqueFd() { Close(); }
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Closes now and reports close(2)'s result: a late write error shows up here.
  int Close() { return fd_ >= 0 ? ::close(std::exchange(fd_, -1)) : 0; }

 private:
  int fd_;
};

}  // namespace Engine
