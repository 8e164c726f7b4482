// PlayerRef: one client of a session, by the player id the server gave it at its join. The id's low 16
// bits are a slot that a later joiner may be given again, under a new generation in the bits above, so an
// id is never that of two players at once. A value type; any thread. The none value has id -1.
#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

class PlayerRef {
 public:
  constexpr PlayerRef() = default;
  constexpr explicit PlayerRef(int32_t id) : id_(id < 0 ? -1 : id) {}
  static constexpr PlayerRef None() { return PlayerRef(); }

  constexpr int32_t PlayerId() const { return id_; }
  constexpr bool IsNone() const { return id_ < 0; }
  constexpr bool IsRealPlayer() const { return id_ >= 0; }

  friend constexpr bool operator==(PlayerRef a, PlayerRef b) { return a.id_ == b.id_; }
  friend constexpr bool operator<(PlayerRef a, PlayerRef b) { return a.id_ < b.id_; }

 private:
  int32_t id_ = -1;
};

}  // namespace Engine

template <>
struct std::hash<Engine::PlayerRef> {
  std::size_t operator()(Engine::PlayerRef p) const noexcept { return std::hash<int32_t>()(p.PlayerId()); }
};
