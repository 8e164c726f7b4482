#include "engine/async/AsyncFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"

namespace Engine {
namespace {

Status SystemError(const std::filesystem::path& path, const char* what, int error) {
  return Status(error == ENOENT ? StatusCode::NotFound : StatusCode::IoError,
                std::string(what) + " " + path.string() + ": " + std::generic_category().message(error));
}

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Runs on the file thread. A directory opens, then fails its first read (EISDIR).
Result<Bytes> ReadWhole(const std::filesystem::path& path) {
  const Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) return SystemError(path, "cannot open", errno);
  Bytes bytes;
  struct stat info {};
  if (::fstat(file.fd, &info) == 0 && S_ISREG(info.st_mode)) bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t chunk[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
    if (n == 0) return bytes;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return SystemError(path, "cannot read", errno);
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
}

// Main thread: the reads whose tasks wait, by the id their result comes back with.
struct Pending {
  std::coroutine_handle<> waiter;
  std::optional<Result<Bytes>> result;
  bool cancelled = false;
};

std::unordered_map<std::uint64_t, Pending*>& Waiting() {
  static std::unordered_map<std::uint64_t, Pending*> waiting;
  return waiting;
}

void Resume(std::uint64_t id, std::optional<Result<Bytes>> result) {
  auto it = Waiting().find(id);
  if (it == Waiting().end()) return;  // its task ended at a shutdown
  Pending* pending = it->second;
  Waiting().erase(it);
  if (result) {
    pending->result = std::move(result);
  } else {
    pending->cancelled = true;
  }
  pending->waiter.resume();
}

class FileThread {
 public:
  static FileThread& Instance() {
    static FileThread thread;
    return thread;
  }
  ~FileThread() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  void Read(std::uint64_t id, std::filesystem::path path) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back({id, std::move(path)});
    }
    wake_.notify_one();
  }
  // Reads not begun yet are dropped; their tasks have ended.
  void DropQueued() {
    std::lock_guard lock(mutex_);
    jobs_.clear();
  }

 private:
  struct Job {
    std::uint64_t id;
    std::filesystem::path path;
  };

  FileThread() : thread_([this] { Run(); }) {}

  void Run() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      MainThread::Post([id = job.id, result = ReadWhole(job.path)]() mutable { Resume(id, std::move(result)); });
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stop_ = false;
  std::thread thread_;
};

void EndAllWaiting() {
  FileThread::Instance().DropQueued();
  while (!Waiting().empty()) Resume(Waiting().begin()->first, std::nullopt);
}

std::uint64_t Start(Pending* pending, std::filesystem::path path) {
  static bool hooked = (AddShutdownHook(EndAllWaiting), true);
  (void)hooked;
  static std::uint64_t next = 0;
  const std::uint64_t id = ++next;
  Waiting().emplace(id, pending);
  FileThread::Instance().Read(id, std::move(path));
  return id;
}

// Holds a plain pointer: g++ 12 destroys a braced awaiter temporary twice. The awaiting frame owns
// the Pending.
struct ReadAwaiter {
  Pending* pending;
  std::filesystem::path path;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) {
    pending->waiter = h;
    Start(pending, std::move(path));
  }
  Result<Bytes> await_resume() const {
    if (pending->cancelled) throw OperationCanceledException();
    return std::move(*pending->result);
  }
};

}  // namespace

Task<Result<Bytes>> AsyncFile::ReadAllBytes(std::filesystem::path path) {
  if (path.empty()) co_return Status(StatusCode::InvalidArgument, "AsyncFile: no file named");
  Pending pending;
  ReadAwaiter read{&pending, std::move(path)};
  co_return co_await read;
}

}  // namespace Engine
