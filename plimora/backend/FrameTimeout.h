// FrameTimeout: a cancellation token that fires once the frame clock has run on for a given time —
// the sum of the frames' time steps, each capped at the engine's longest frame, so that the time an
// app spends suspended does not count and a paused time scale does not stop it. Checked once per
// frame. Owned by the wait it bounds (a local of the awaiting task); main thread only.
//
//   FrameTimeout timeout(600);
//   Engine::WebResponse r = co_await request.SendAsync(timeout.Token());   // cancelled after 600 s
//   if (timeout.Fired()) ...
#pragma once

#include "engine/async/CancellationToken.h"

namespace Plimora::Network {

class FrameTimeout {
 public:
  explicit FrameTimeout(double seconds);
  ~FrameTimeout();
  FrameTimeout(const FrameTimeout&) = delete;
  FrameTimeout& operator=(const FrameTimeout&) = delete;

  Engine::CancellationToken Token() const { return source_.Token(); }
  bool Fired() const { return fired_; }
  double Elapsed() const { return elapsed_; }

 private:
  friend struct FrameTimeoutList;
  void Advance(double step);

  Engine::CancellationTokenSource source_;
  double limit_;
  double elapsed_ = 0;
  bool fired_ = false;
};

}  // namespace Plimora::Network
