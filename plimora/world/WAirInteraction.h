// WAirInteraction: the shuttle's "MoveTown" button, with its always-shown "WAir 탑승" bubble; a click
// opens the shuttle popup. Owned by its GameObject; main thread only.
#pragma once

#include <string>
#include <vector>

#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/TownActionUICanvasButtonInteraction.h"

namespace Plimora {

class WAirInteraction : public TownActionUICanvasButtonInteraction {
 public:
  static constexpr const char* kPopupName = "WAirPopup";
  static constexpr const char* kGuideText = "WAir 탑승";

  std::string actionButtonName() const override { return "MoveTown"; }
  void Init() override {
    TownActionUICanvasButtonInteraction::Init();
    guideInfo = UI::ActionUIButtonGuideHandler::CreateAlwaysGuideInfo(std::vector<std::string>{kGuideText});
  }
  void OnStartInteraction() override {
    TownActionUICanvasButtonInteraction::OnStartInteraction();
    if (UI::ActionUIButtonGuideHandler* guide = GuideHandler()) guide->ShowGuide(guideInfo).Forget();
  }
  void OnButtonClicked() override { UI::PlimoraUIManager::Instance().RequestGetPopup(kPopupName); }

 private:
  UI::ActionUIButtonGuideHandler::GuideInfo guideInfo;
};

}  // namespace Plimora
