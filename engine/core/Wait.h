// Wait: what a suspended routine or task waits for, and the awaitables that make one
// (`co_await WaitForSeconds(1.5f)`). The awaitables work in any coroutine whose promise has
// `Suspend(Wait)`: frame-stepped Routines here, and the awaitable Tasks of engine/async.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace Engine {

enum class FramePhase { FixedUpdate, Update, EndOfFrame };

struct Wait {
  enum class Kind { NextFrame, Seconds, SecondsRealtime, Until, While, EndOfFrame, FixedUpdate };
  Kind kind = Kind::NextFrame;
  double due = 0;                   // Seconds: game time; SecondsRealtime: real time
  std::function<bool()> predicate;  // Until, While
  std::int64_t frame = 0;           // the frame in which the wait began
  bool beganAtEndOfFrame = false;

  // The wait as it begins now, in the current frame and phase.
  static Wait Begin(Kind kind, double seconds = 0, std::function<bool()> predicate = {});
  // True when the waiter may resume in this phase of the current frame.
  bool Ready(FramePhase phase) const;
};

template <Wait::Kind K>
struct WaitAwaitable {
  double seconds = 0;
  std::function<bool()> predicate;
  // A promise with `AfterWait()` learns of each resumption (a task throws there when its wait was
  // ended instead of over).
  void (*afterWait)(void*) = nullptr;
  void* promise = nullptr;
  bool await_ready() const noexcept { return false; }
  template <class P>
  auto await_suspend(std::coroutine_handle<P> h) {
    if constexpr (requires(P& p) { p.AfterWait(); }) {
      promise = &h.promise();
      afterWait = [](void* p) { static_cast<P*>(p)->AfterWait(); };
    }
    return h.promise().Suspend(Wait::Begin(K, seconds, predicate), h);
  }
  void await_resume() const {
    if (afterWait) afterWait(promise);
  }
};

// The next frame, after Update (a routine's `yield null`).
inline WaitAwaitable<Wait::Kind::NextFrame> NextFrame() { return {}; }
inline WaitAwaitable<Wait::Kind::Seconds> WaitForSeconds(double s) { return {s, {}}; }
inline WaitAwaitable<Wait::Kind::SecondsRealtime> WaitForSecondsRealtime(double s) { return {s, {}}; }
inline WaitAwaitable<Wait::Kind::Until> WaitUntil(std::function<bool()> p) { return {0, std::move(p)}; }
inline WaitAwaitable<Wait::Kind::While> WaitWhile(std::function<bool()> p) { return {0, std::move(p)}; }
inline WaitAwaitable<Wait::Kind::EndOfFrame> WaitForEndOfFrame() { return {}; }
inline WaitAwaitable<Wait::Kind::FixedUpdate> WaitForFixedUpdate() { return {}; }

}  // namespace Engine
