/*
 * Drives AsyncFile::ReadAllBytes against real files and named pipes in a folder made for each
 * test. A pipe keeps the file thread inside a read until the test lets it go, which makes the
 * hand-over between the threads observable. Completion is seen by ticking frames through
 * TestEngine until the task is done. The last test resets the engine while reads are still
 * pending.
 */
#include "engine/async/AsyncFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Files in a folder of their own. Results come from the file thread on the wall clock, so the waits
// tick frames against a budget of real time.
class AsyncFileTest : public ::testing::Test {
 protected:
  AsyncFileTest() {
    static int n = 0;
    // The process id keeps parallel test runs apart and the counter keeps tests of one process
    // apart: process 4242 uses asyncfile-4242-1, then asyncfile-4242-2.
    folder = fs::temp_directory_path() / ("asyncfile-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    fs::create_directories(folder);
  }
  ~AsyncFileTest() override { fs::remove_all(folder); }

  fs::path Write(const std::string& name, const Bytes& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before its path is returned.
    std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return folder / name;
  }
  // A writer on a pipe's far end, opened once the file thread has opened the reading end.
  bool OpenWriter(const fs::path& fifo, int& fd) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while ((fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK)) < 0) {
      // A non-blocking open for writing fails with ENXIO while no reader has the pipe open, so
      // only that error is retried, for ten seconds at most.
      if (errno != ENXIO || std::chrono::steady_clock::now() > end) return false;
      std::this_thread::yield();
    }
    return true;
  }

  TestEngine engine;
  fs::path folder;
};

struct Resumed {
  bool onMainThread = false;
  std::int64_t frame = -1;
};

// `resumed` is kept by reference across the wait, so it must outlive the task.
Task<Result<Bytes>> ReadAndNote(fs::path path, Resumed& resumed) {
  Result<Bytes> bytes = co_await AsyncFile::ReadAllBytes(std::move(path));
  resumed = {MainThread::IsMainThread(), Time::frameCount()};
  co_return bytes;
}

TEST_F(AsyncFileTest, ReadsOnTheFileThreadAndResumesOnTheMainLoop) {
  engine.Frames(1);
  // A pipe: opening it blocks until a writer comes, so a read on the main thread would never return.
  const fs::path fifo = folder / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Resumed resumed;
  Task<Result<Bytes>> task = ReadAndNote(fifo, resumed);
  int fd = -1;
  ASSERT_TRUE(OpenWriter(fifo, fd)) << "the file thread opened the pipe";
  // More than a Linux pipe holds by default (64 KiB), so the write completes only while the file
  // thread drains it. That is why O_NONBLOCK is cleared first: a non-blocking write would stop
  // short.
  Bytes sent(200000);
  for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<std::uint8_t>(i * 7);
  ::fcntl(fd, F_SETFL, 0);
  ASSERT_EQ(::write(fd, sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
  ::close(fd);
  const std::int64_t frameBefore = Time::frameCount();
  // No frame has run since the read was asked for, so the task must still be waiting even if all
  // the bytes have arrived.
  EXPECT_FALSE(task.IsCompleted()) << "results wait for the main loop";
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return task.IsCompleted(); }));
  EXPECT_TRUE(resumed.onMainThread);
  EXPECT_GT(resumed.frame, frameBefore);
  Result<Bytes> got = task.Result();
  ASSERT_TRUE(got.ok()) << got.status().ToString();
  EXPECT_EQ(*got, sent);
}

TEST_F(AsyncFileTest, ReadsWholeFilesAndReportsWhatFails) {
  Bytes big(3 << 20);
  // The shifted term makes neighbouring 512-byte blocks differ: byte 0 is 0 but byte 512 is 1, so
  // a repeated or swapped neighbour fails the comparison.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i ^ (i >> 9));
  const struct {
    const char* name;
    fs::path path;
    StatusCode code;
    Bytes bytes;
  } cases[] = {
      {"three megabytes", Write("big.bin", big), StatusCode::Ok, big},
      {"an empty file", Write("empty.txt", {}), StatusCode::Ok, {}},
      {"missing", folder / "gone.txt", StatusCode::NotFound, {}},
      {"a folder", folder, StatusCode::IoError, {}},
      {"no name", fs::path(), StatusCode::InvalidArgument, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Task<Result<Bytes>> task = AsyncFile::ReadAllBytes(c.path);
    ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return task.IsCompleted(); }));
    Result<Bytes> got = task.Result();
    EXPECT_EQ(got.status().code(), c.code) << got.status().ToString();
    if (got.ok()) {
      EXPECT_EQ(*got, c.bytes);
    } else if (!c.path.empty()) {
      EXPECT_NE(got.status().message().find(c.path.string()), std::string::npos) << "names the file";
    }
  }
}

TEST_F(AsyncFileTest, AResetEndsWaitingReadsCancelledAndDropsTheirLateResults) {
  const fs::path fifo = folder / "stuck";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Task<Result<Bytes>> stuck = AsyncFile::ReadAllBytes(fifo);
  // Waits behind the read that is stuck on the pipe, so the reset meets one read under way and one
  // not yet begun.
  Task<Result<Bytes>> queued = AsyncFile::ReadAllBytes(Write("after.txt", {1, 2, 3}));
  int fd = -1;
  ASSERT_TRUE(OpenWriter(fifo, fd));
  ResetForTests();
  EXPECT_TRUE(stuck.IsCanceled());
  EXPECT_TRUE(queued.IsCanceled());
  ::close(fd);  // the file thread's read ends now, for a task that is gone

  // Shows that the file thread still serves reads after the reset, and that the new task gets its
  // own bytes rather than a late result.
  Task<Result<Bytes>> next = AsyncFile::ReadAllBytes(Write("next.txt", {9}));
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return next.IsCompleted(); }));
  ASSERT_TRUE(next.Result().ok());
  EXPECT_EQ(*next.Result(), Bytes{9});
}

}  // namespace
}  // namespace Engine
