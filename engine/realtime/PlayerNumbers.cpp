#include "engine/realtime/PlayerNumbers.h"

namespace Engine::Realtime {

int32_t PlayerNumbers::Take(const std::function<bool(int32_t slot)>& held) {
  if (nextSlot_ <= kSlots) return nextSlot_++;
  // Held slots go to the back, where they rest until their objects are gone.
  std::size_t tries = freed_.size();
  while (tries > 0 && held && held(SlotOf(freed_.front()))) {
    freed_.push_back(freed_.front());
    freed_.pop_front();
    --tries;
  }
  if (tries == 0) return -1;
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
