// SelectEmotionUI: the emote picker of the overlay, shown and hidden by the emote button. So far
// only the component; the emotes come with the avatar's own work. Owned by its GameObject; main
// thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class SelectEmotionUI : public Engine::Behaviour {
 public:
  SelectEmotionUI() = default;
  SelectEmotionUI(const SelectEmotionUI& other) = default;
};

}  // namespace Plimora
