// MissionCommonUI: the mission panel's frame: the three type tabs (tab i shows missions of type
// 6701 + i) over the row list, and the back button. Opening reloads the first tab's list, even when
// that tab is on already, and logs the panel's use. Owned by its GameObject under MissionUI; main
// thread only.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "plimora/ui/CommonSideUI.h"

namespace Plimora {

class MissionContentsUI;

class MissionCommonUI : public UI::CommonSideUI {
 public:
  static constexpr const char* kMenuCode = "2238";

  // Set on the template.
  std::vector<Engine::Ref<Engine::Toggle>> toggles;
  Engine::Ref<MissionContentsUI> contentsUI;

  MissionCommonUI() = default;
  MissionCommonUI(const MissionCommonUI& other) = default;

  void InitAction();
  void OnClose() override;
};

}  // namespace Plimora
