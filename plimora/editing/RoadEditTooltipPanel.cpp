/*
 * Pages through the road guide and records that the user has seen it. OnOpenUI starts at the first
 * page and either closes at once or has ShowPage switch on the page at panelIndex. Close, confirm
 * and the last next all end in OnCloseOrConfirmButtonClicked, which writes the key that OnOpenUI
 * looks for.
 */
#include "plimora/editing/RoadEditTooltipPanel.h"

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

std::string RoadEditTooltipPanel::TooltipKey() {
  return roadTooltipKey + std::to_string(Network::MiboNetworkManager::Instance().GetUserData().userSeqNo());
}

void RoadEditTooltipPanel::OnEnable() {
  // The handles are kept for OnDisable; without that pairing a second enable would add a second
  // listener and one click would turn two pages.
  if (_nextButton) nextListener_ = _nextButton->onClick.AddListener([this] { OnNextButtonClicked(); });
  if (_closeButton) closeListener_ = _closeButton->onClick.AddListener([this] { OnCloseOrConfirmButtonClicked(); });
  if (_confirmButton)
    confirmListener_ = _confirmButton->onClick.AddListener([this] { OnCloseOrConfirmButtonClicked(); });
}

void RoadEditTooltipPanel::OnDisable() {
  if (_nextButton) _nextButton->onClick.RemoveListener(nextListener_);
  if (_closeButton) _closeButton->onClick.RemoveListener(closeListener_);
  if (_confirmButton) _confirmButton->onClick.RemoveListener(confirmListener_);
}

void RoadEditTooltipPanel::OnOpenUI() {
  panelIndex = 0;
  // Only the key's presence counts; its value isn't read.
  if (Engine::PlayerPrefs::HasKey(TooltipKey())) {
    UI::PlimoraUIManager::Instance().CloseUI(this);
    return;
  }
  ShowPage();
}

void RoadEditTooltipPanel::ShowPage() {
  for (std::size_t i = 0; i < tooltipPanel.size(); ++i)
    if (Engine::GameObject* page = tooltipPanel[i].get()) page->SetActive(static_cast<int>(i) == panelIndex);
}

void RoadEditTooltipPanel::OnNextButtonClicked() {
  // With 3 pages, a click at index 2 gives 3 >= 3 and closes; an empty list closes at the first
  // click.
  if (panelIndex + 1 >= static_cast<int>(tooltipPanel.size())) {
    OnCloseOrConfirmButtonClicked();
    return;
  }
  ++panelIndex;
  ShowPage();
}

void RoadEditTooltipPanel::OnCloseOrConfirmButtonClicked() {
  Engine::PlayerPrefs::SetString(TooltipKey(), "Y");
  if (const Engine::Status saved = Engine::PlayerPrefs::Save(); !saved.ok())
    Engine::Debug::LogError("[RoadEditTooltipPanel] the tooltip key was not stored: " + saved.ToString());
  UI::PlimoraUIManager::Instance().CloseUI(this);
}

}  // namespace Plimora
