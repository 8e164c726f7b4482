// ModelImportWorkers: the threads of running worker-thread imports. Each import's work runs on its
// own thread and ends by posting to the main thread; an engine reset (or shutdown) stops and joins
// them all, and what they posted then does nothing. Start and the reset run on the main thread;
// Stopped is read from the worker too.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace Engine {

class ModelImportWorkers {
 public:
  struct Job {
    std::atomic<bool> stopped{false};
    std::thread thread;
  };

  // Runs work(job) on a new thread; the job stays listed until Finish or a reset.
  static std::shared_ptr<Job> Start(std::function<void(const std::shared_ptr<Job>&)> work);
  // On the main thread, in the job's last posted action: joins its (ending) thread.
  static void Finish(const std::shared_ptr<Job>& job);
};

}  // namespace Engine
