// MediaRequestGate: puts requests of one kind one after another. Enter waits, checking once per
// frame, until the previous request's pass is released, then hands out the next pass; the pass is
// released when it is destroyed, so a request that ends in an error frees the gate as well. Waiters
// are let through in whatever order their checks run. Owned by its service; main thread only.
//
//   MediaRequestGate::Pass pass = co_await _waitFortexture.Enter();
//   ... the request ...   // released when `pass` goes out of scope
#pragma once

#include <memory>

#include "engine/async/Task.h"

namespace Plimora {

class MediaRequestGate {
 public:
  class Pass {
   public:
    Pass() = default;
    explicit Pass(std::shared_ptr<bool> pending) : pending_(std::move(pending)) {}
    Pass(Pass&& other) noexcept = default;
    Pass& operator=(Pass&& other) noexcept {
      Release();
      pending_ = std::move(other.pending_);
      return *this;
    }
    ~Pass() { Release(); }
    void Release() {
      if (pending_) *pending_ = false;
      pending_.reset();
    }

   private:
    std::shared_ptr<bool> pending_;
  };

  Engine::Task<Pass> Enter() {
    while (IsPending()) co_await Engine::NextFrame();
    _pending = std::make_shared<bool>(true);
    co_return Pass(_pending);
  }
  bool IsPending() const { return _pending && *_pending; }

 private:
  std::shared_ptr<bool> _pending;  // absent until the first request
};

}  // namespace Plimora
