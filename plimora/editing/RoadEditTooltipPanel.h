// RoadEditTooltipPanel: the short guide of road building, page by page, shown the first time a user
// opens the road tab on this device; once closed or confirmed it closes itself at once for that user
// ever after ("RoadTooltip_" + the user's number in the preference store). A managed panel opened
// through the UI manager; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class RoadEditTooltipPanel : public UI::PlimoraUIPanelBase {
 public:
  static constexpr const char* roadTooltipKey = "RoadTooltip_";

  // Set in the layout.
  std::vector<Engine::Ref<Engine::GameObject>> tooltipPanel;
  Engine::Ref<Engine::Button> _nextButton;
  Engine::Ref<Engine::Button> _closeButton;
  Engine::Ref<Engine::Button> _confirmButton;

  RoadEditTooltipPanel() = default;
  RoadEditTooltipPanel(const RoadEditTooltipPanel& other) = default;

  // The signed-in user's key.
  static std::string TooltipKey();
  int PanelIndex() const { return panelIndex; }

  void OnOpenUI() override;
  // On the last page the next button confirms: the page never runs past the list.
  void OnNextButtonClicked();
  void OnCloseOrConfirmButtonClicked();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowPage();

  int panelIndex = 0;
  Engine::EventHandle nextListener_ = 0, closeListener_ = 0, confirmListener_ = 0;
};

}  // namespace Plimora
