#include "engine/realtime/PlayerNumbers.h"

namespace Engine::Realtime {

int32_t PlayerNumbers::Take() {
  if (nextSlot_ <= kSlots) return nextSlot_++;
  if (freed_.empty()) return -1;
  int32_t last = freed_.front();
  freed_.pop_front();
  // Fifteen bits of generation keep numbers positive; a slot has to come back 32,768 times to repeat one.
  int32_t generation = ((last >> 16) + 1) & 0x7FFF;
  return (generation << 16) | SlotOf(last);
}

void PlayerNumbers::Free(int32_t number) {
  if (number > 0) freed_.push_back(number);
}

}  // namespace Engine::Realtime
