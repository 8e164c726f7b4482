// ScrollUI: the panel over a Tandem character's intro scroll, opened by the studio's scroll handler
// while the scroll shows. A managed panel owned by its GameObject; main thread only.
#pragma once

#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class ScrollUI : public UI::PlimoraUIPanelBase {
 public:
  ScrollUI() = default;
  ScrollUI(const ScrollUI& other) = default;
};

}  // namespace Plimora
