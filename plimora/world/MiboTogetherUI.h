// MiboTogetherUI: the multiplay room list panel. So far only the panel, which the main menu opens;
// the room list comes with the towns' own work. Owned by its GameObject on a panel canvas; main
// thread only.
#pragma once

#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class MiboTogetherUI : public UI::PlimoraUIPanelBase {
 public:
  MiboTogetherUI() = default;
  MiboTogetherUI(const MiboTogetherUI& other) = default;
};

}  // namespace Plimora
