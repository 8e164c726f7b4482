// MainThread: the lock-guarded queue through which other threads (HTTP transfers, sockets, push
// messages) hand work to the main thread. Post from any thread; the frame loop drains the queue at the
// start of each frame, running the actions in the order they were posted.
//
//   Engine::MainThread::Post([result] { OnDownloaded(result); });   // from a worker thread
#pragma once

#include <functional>

namespace Engine {

class MainThread {
 public:
  static void Post(std::function<void()> action);
  // Runs what was posted before this call; actions posted while draining wait for the next frame.
  static void Drain();
  static bool IsMainThread();
  // The thread that calls this becomes the main thread (the first Tick does it too).
  static void BindToCurrentThread();
  static std::size_t PendingCount();
};

}  // namespace Engine
