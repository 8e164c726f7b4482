// PetAnimationClip: the animator state names the pet chat and its preview pet play. Constants only.
#pragma once

#include <array>

namespace Plimora {

struct PetAnimationClip {
  static constexpr const char* FRIENDLY = "friendly";
  static constexpr const char* LISTENING = "Listening_01";
  static constexpr const char* TALKING = "Talking_01";
  static constexpr std::array<const char*, 2> RANDOM_IDLE = {"Idle_01", "Idle_02"};
};

}  // namespace Plimora
