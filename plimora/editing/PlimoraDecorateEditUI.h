// PlimoraDecorateEditUI: the managed root panel of an edit scene, carrying its decorate panel and
// its props controller (both start hidden) and, in the town, the town decorate panel. One per edit scene, opened
// through the UI manager. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/editing/DecorateEditPanelUI.h"
#include "plimora/editing/EditPropsController.h"
#include "plimora/editing/TownDecorateEditUI.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class PlimoraDecorateEditUI : public UI::PlimoraUIPanelBase {
 public:
  // Set on the template.
  Engine::Ref<DecorateEditPanelUI> _decorateUI;
  Engine::Ref<EditPropsController> _propsControllerUI;
  // Absent outside the town.
  Engine::Ref<TownDecorateEditUI> _townDecorateEditUI;

  PlimoraDecorateEditUI() = default;
  PlimoraDecorateEditUI(const PlimoraDecorateEditUI& other) = default;

  DecorateEditPanelUI* DecorateUI() const { return _decorateUI.get(); }
  EditPropsController* PropsControllerUI() const { return _propsControllerUI.get(); }
  TownDecorateEditUI* TownDecorateUI() const { return _townDecorateEditUI.get(); }

  void Awake() override;
  void ActiveDecorateUI();
  void DeactiveDecorateUI();
  // Opens the road guide; it closes itself for a user who has seen it.
  void ActiveRoadEditTooltipUI();
};

}  // namespace Plimora
