// Result<T>: a value, or the Status that says why there is none. Returned by parsers, decoders and
// ciphers at the edge of the engine. A value type; any thread.
//
//   Engine::Result<Engine::Bytes> plain = Engine::Aes::DecryptCbc(key, iv, cipher);
//   if (!plain) return plain.status();      // pass the failure on
//   Use(*plain);
#pragma once

#include <cassert>
#include <concepts>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/base/Status.h"

namespace Engine {

template <class T>
class [[nodiscard]] Result {
  static_assert(!std::is_same_v<std::remove_cv_t<T>, Status>, "use Status itself");

 public:
  template <class U = T>
  requires(std::constructible_from<T, U&&> && !std::same_as<std::remove_cvref_t<U>, Status> &&
           !std::same_as<std::remove_cvref_t<U>, Result>) Result(U&& value)
      : state_(std::in_place_index<0>, std::forward<U>(value)) {}

  // A failure; an ok status here is our own bug.
  Result(Status status) : state_(std::in_place_index<1>, std::move(status)) {
    assert(!std::get<1>(state_).ok() && "a Result made from a Status must carry a failure");
  }

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return Checked(); }
  const T& value() const& { return const_cast<Result*>(this)->Checked(); }
  T&& value() && { return std::move(Checked()); }

  T& operator*() & { return Checked(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(Checked()); }
  T* operator->() { return &Checked(); }
  const T* operator->() const { return &value(); }

  // The failure, or an ok status when there is a value.
  const Status& status() const {
    static const Status kOk;
    return ok() ? kOk : std::get<1>(state_);
  }

 private:
  T& Checked() {
    assert(ok() && "value() of a failed Result");
    return std::get<0>(state_);
  }

  std::variant<T, Status> state_;
};

}  // namespace Engine
