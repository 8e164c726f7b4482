// MyClassMissionInfoUI: the user's class-mission panel in a class. So far only the panel; the
// mission pages and their states come with the class missions' own work. A managed panel, owned by
// its GameObject; main thread only.
#pragma once

#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class MyClassMissionInfoUI : public UI::PlimoraUIPanelBase {
 public:
  MyClassMissionInfoUI() = default;
  MyClassMissionInfoUI(const MyClassMissionInfoUI& other) = default;
};

}  // namespace Plimora
