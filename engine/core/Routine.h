// Routine: a frame-stepped routine, written as a C++ coroutine that awaits waits and other routines.
// Started on a Behaviour (which owns it) and stepped by the frame loop after Update; it stops when its
// behaviour's object is deactivated or destroyed. Main thread only.
//
//   Engine::Routine Blink(Engine::Ref<Image> image) {
//     for (int i = 0; i < 3; ++i) {
//       image->SetEnabled(!image->enabled());
//       co_await Engine::WaitForSeconds(0.5);
//     }
//     co_await FadeOut(image);   // a nested routine: runs at once, the caller resumes when it ends
//   }
//   StartCoroutine(Blink(image));
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

#include "engine/core/Wait.h"

namespace Engine {

class Behaviour;

// Handle of a started routine, for StopCoroutine.
struct Coroutine {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::coroutine_handle<promise_type> child;   // the nested routine being awaited
    std::coroutine_handle<promise_type> parent;  // who awaits this one
    std::exception_ptr exception;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct ToParent {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
          if (auto p = h.promise().parent) return p;
          return std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return ToParent{};
    }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
    void Suspend(Wait w, std::coroutine_handle<promise_type>) { wait = std::move(w); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  bool IsValid() const { return static_cast<bool>(handle_); }
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a routine runs it at once; the awaiter resumes when it has finished.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiter) noexcept;
  void await_resume();

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Steps the started routines; the frame loop calls it. Routines without an owner run until done.
class RoutineRunner {
 public:
  static Coroutine Start(Routine routine, Behaviour* owner);
  static void Stop(Coroutine handle);
  static void StopAll(const Behaviour* owner);
  static void Step(FramePhase phase);
  static std::size_t RunningCount();
  static void StopEverything();
};

}  // namespace Engine
