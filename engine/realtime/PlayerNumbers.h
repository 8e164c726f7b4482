// PlayerNumbers: the player numbers of one session. A number is a slot in its low 16 bits (object ids
// carry the slot of their spawner) and a generation above them, so that a slot freed by a leaver comes
// back under a new number and a stale number never names a newcomer. A slot that objects still carry
// (handed to another player) stays out until they are gone, so that object ids stay unique. Owned by
// ServerSession; server thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace Engine::Realtime {

class PlayerNumbers {
 public:
  static constexpr int32_t kSlots = 0xFFFF;

  static constexpr int32_t SlotOf(int32_t number) { return number & 0xFFFF; }

  // A number no member holds, in a slot that held(slot) does not claim; -1 when there is none.
  int32_t Take(const std::function<bool(int32_t slot)>& held = {});
  void Free(int32_t number);

 private:
  int32_t nextSlot_ = 1;
  std::deque<int32_t> freed_;  // oldest first, so that a slot rests as long as it can before coming back
};

}  // namespace Engine::Realtime
