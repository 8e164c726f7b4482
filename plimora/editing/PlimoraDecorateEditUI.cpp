/*
 * Shows and hides the decorate panel of an edit scene and opens the road guide. Awake hides the
 * panel and the props controller, so an editor has to show them when it needs them.
 */
#include "plimora/editing/PlimoraDecorateEditUI.h"

#include "plimora/editing/DecorateEditPanelUI.h"
#include "plimora/editing/EditPropsController.h"
#include "plimora/editing/RoadEditTooltipPanel.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

void PlimoraDecorateEditUI::Awake() {
  DeactiveDecorateUI();
  if (EditPropsController* controls = _propsControllerUI.get()) controls->gameObject()->SetActive(false);
}

void PlimoraDecorateEditUI::ActiveDecorateUI() {
  // A missing panel is ignored, and one already shown is not activated again.
  if (DecorateEditPanelUI* panel = _decorateUI.get(); panel && !panel->gameObject()->activeSelf())
    panel->gameObject()->SetActive(true);
}

void PlimoraDecorateEditUI::DeactiveDecorateUI() {
  if (DecorateEditPanelUI* panel = _decorateUI.get(); panel && panel->gameObject()->activeSelf())
    panel->gameObject()->SetActive(false);
}

void PlimoraDecorateEditUI::ActiveRoadEditTooltipUI() {
  UI::PlimoraUIManager::Instance().RequestGetUI<RoadEditTooltipPanel>(true);
}

}  // namespace Plimora
