// MainThread: the lock-guarded queue through which other threads (HTTP transfers, sockets, push
// messages) hand work to the main thread. Post from any thread; the frame loop drains the queue at the
// start of each frame, running the actions in the order they were posted.
//
//   Engine::MainThread::Post([result] { OnDownloaded(result); });   // from a worker thread
#pragma once

#include <functional>
#include <memory>

namespace Engine {

class MainThread {
 public:
  // Work the queue owns until it has run it on the main thread (or drops it unrun at exit); made by
  // the poster beforehand, so posting it allocates nothing.
  class Action {
   public:
    virtual ~Action() = default;
    virtual void Run() = 0;
  };

  static void Post(std::function<void()> action);
  static void Post(std::unique_ptr<Action> action);
  // Runs what was posted before this call; actions posted while draining wait for the next frame.
  static void Drain();
  static bool IsMainThread();
  // The thread that calls this becomes the main thread (the first Tick does it too).
  static void BindToCurrentThread();
  static std::size_t PendingCount();
};

}  // namespace Engine
