// PlimoraDecorateEditUI: the decorate-edit root panel. So far only its town decorate panel, which the
// town scene reaches while the root stays hidden; the home and town decorate panels' editing comes
// with the editors' own work. A managed panel, owned by its GameObject; main thread only.
//
//   if (auto* root = PlimoraUIManager::Instance().PeekUI<PlimoraDecorateEditUI>(); root && root->TownDecorateUI())
//     root->TownDecorateUI()->InitOpenMiboTownUI(true);
#pragma once

#include "engine/core/Ref.h"
#include "plimora/editing/TownDecorateEditUI.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class PlimoraDecorateEditUI : public UI::PlimoraUIPanelBase {
 public:
  // Set on the template; absent outside the town.
  Engine::Ref<TownDecorateEditUI> _townDecorateEditUI;

  PlimoraDecorateEditUI() = default;
  PlimoraDecorateEditUI(const PlimoraDecorateEditUI& other) = default;

  TownDecorateEditUI* TownDecorateUI() const { return _townDecorateEditUI.get(); }
};

}  // namespace Plimora
