// TownDecorateEditUI: the town's decorate panel of the decorate-edit root. So far only its town-open
// toggle, which the town scene sets from the loaded town, and the guide shown while the town is
// closed; the decorating comes with the editors' own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "plimora/lobby/NewGuideUI.h"

namespace Plimora {

class TownDecorateEditUI : public Engine::Behaviour {
 public:
  // Set on the template; the guide may be absent.
  Engine::Ref<Engine::Toggle> _openTownToggle;
  Engine::Ref<NewGuideUI> _closedTownGuide;

  TownDecorateEditUI() = default;
  TownDecorateEditUI(const TownDecorateEditUI& other) = default;

  // Sets the toggle without telling its listeners (nothing is sent back to the backend).
  void InitOpenMiboTownUI(bool isOpened) {
    if (_openTownToggle) _openTownToggle->SetIsOnWithoutNotify(isOpened);
    if (!isOpened && _closedTownGuide) _closedTownGuide->ShowNormalGuide();
  }
};

}  // namespace Plimora
