#include "engine/core/MainThread.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// One posted piece of work: a function or an owned action.
struct Posted {
  std::function<void()> function;
  std::unique_ptr<MainThread::Action> action;

  void Run() {
    if (action) {
      action->Run();
    } else {
      function();
    }
  }
};

std::mutex queueMutex;
std::vector<Posted> queue;
// Lets a frame with nothing posted skip the lock, so a posting thread seldom finds it taken.
std::atomic<bool> queued{false};
std::atomic<std::thread::id> mainId{std::this_thread::get_id()};
// Main thread only: the batch last drained, handed back to the queue empty so that posting reuses its
// storage instead of allocating afresh each frame. A drain nested in an action takes a batch of its own.
std::vector<Posted> spareBatch;
bool draining = false;

void Enqueue(Posted posted) {
  std::lock_guard lock(queueMutex);
  queue.push_back(std::move(posted));
  queued.store(true, std::memory_order_release);
}

}  // namespace

void MainThread::Post(std::function<void()> action) {
  if (action) Enqueue(Posted{std::move(action), nullptr});
}

void MainThread::Post(std::unique_ptr<Action> action) {
  if (action) Enqueue(Posted{nullptr, std::move(action)});
}

void MainThread::Drain() {
  if (!queued.load(std::memory_order_acquire)) return;
  std::vector<Posted> nested;
  const bool outermost = !draining;
  std::vector<Posted>& batch = outermost ? spareBatch : nested;
  {
    std::lock_guard lock(queueMutex);
    batch.swap(queue);
    queued.store(false, std::memory_order_relaxed);
  }
  draining = true;
  for (Posted& posted : batch) {
    try {
      posted.Run();
    } catch (const std::exception& e) {
      Debug::LogException(std::string("main-thread action failed: ") + e.what());
    }
  }
  batch.clear();
  if (outermost) draining = false;
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == mainId.load(); }

void MainThread::BindToCurrentThread() { mainId = std::this_thread::get_id(); }

std::size_t MainThread::PendingCount() {
  std::lock_guard lock(queueMutex);
  return queue.size();
}

}  // namespace Engine
