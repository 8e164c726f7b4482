// TownDecorateEditUI: the town's decorate panel of the decorate-edit root, the town editor's panel.
// So far its town-open toggle, which the town scene sets from the loaded town, the guide shown while
// the town is closed, and what the town editor asks of it: binding to the editor, opening and closing
// with the edit session, the first tab, and the family-ground guide. The town catalogue comes with
// the panel's own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "plimora/editing/DecorateEditPanelUI.h"
#include "plimora/lobby/GuideUI.h"
#include "plimora/lobby/NewGuideUI.h"

namespace Plimora {

class MiboTownEditor;

class TownDecorateEditUI : public DecorateEditPanelUI {
 public:
  // Set on the template; the guides may be absent.
  Engine::Ref<Engine::Toggle> _openTownToggle;
  Engine::Ref<NewGuideUI> _closedTownGuide;
  Engine::Ref<GuideUI> _familyGroundGuideUI;

  TownDecorateEditUI() = default;
  TownDecorateEditUI(const TownDecorateEditUI& other)
      : DecorateEditPanelUI(other),
        _openTownToggle(other._openTownToggle),
        _closedTownGuide(other._closedTownGuide),
        _familyGroundGuideUI(other._familyGroundGuideUI) {}

  // Sets the toggle without telling its listeners (nothing is sent back to the backend).
  void InitOpenMiboTownUI(bool isOpened) {
    if (_openTownToggle) _openTownToggle->SetIsOnWithoutNotify(isOpened);
    if (!isOpened && _closedTownGuide) _closedTownGuide->ShowNormalGuide();
  }

  void Init(PlimoraEditorBase* editor) override;
  // The guide that invites a family member to place the family's ground.
  void ShowFamilyGroundGuideUI();
  MiboTownEditor* TargetEditor() const;

 private:
  Engine::Ref<MiboTownEditor> _targetEditor;
};

}  // namespace Plimora
