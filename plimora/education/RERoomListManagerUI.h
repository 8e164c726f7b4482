// RERoomListManagerUI: the class list panel (the open classes of a school and the new-class page).
// So far only the panel; its pages come with the education towns' own work. A managed panel, owned
// by its GameObject; main thread only.
#pragma once

#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class RERoomListManagerUI : public UI::PlimoraUIPanelBase {
 public:
  RERoomListManagerUI() = default;
  RERoomListManagerUI(const RERoomListManagerUI& other) = default;
};

}  // namespace Plimora
