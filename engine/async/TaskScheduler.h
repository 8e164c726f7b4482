// TaskScheduler: resumes awaiting tasks on the main loop: waits on frames, game or real time, and
// conditions, each optionally cancelled by a token, and the cancel-after timers of token sources.
// It hooks itself into the frame loop on first use; at shutdown every pending wait ends cancelled.
// Main thread only.
#pragma once

#include <coroutine>
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/core/Wait.h"

namespace Engine {

class TaskScheduler {
 public:
  // Resumes `h` when the wait is over; when the token is cancelled first or the engine shuts down,
  // sets *cancelled and resumes.
  static void Add(std::coroutine_handle<> h, Wait wait, CancellationToken token, bool* cancelled);
  static void CancelAt(std::shared_ptr<detail::CancelState> state, double realTime);
  static std::size_t WaitingCount();
};

}  // namespace Engine
