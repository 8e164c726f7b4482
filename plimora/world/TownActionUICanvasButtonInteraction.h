// TownActionUICanvasButtonInteraction: an action-strip interaction whose button goes on the space's
// interaction row (its main button, with this interaction's icon and click) when a row exists, and on
// the action strip otherwise. Owned by its GameObject; main thread only.
#pragma once

#include "plimora/world/ActionUICanvasButtonInteraction.h"

namespace Plimora {

class TownActionUICanvasButtonInteraction : public ActionUICanvasButtonInteraction {
 public:
  TownActionUICanvasButtonInteraction() = default;
  TownActionUICanvasButtonInteraction(const TownActionUICanvasButtonInteraction& other) = default;

  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  // The row's main button when a row exists.
  UI::ActionUIButton* ActionUIButton() const override;
};

}  // namespace Plimora
