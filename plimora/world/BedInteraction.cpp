#include "plimora/world/BedInteraction.h"

#include "plimora/ui/HomeInteractionBtnGroup.h"

namespace Plimora {

void BedInteraction::InteractionToBed() {
  _isPlayerOnBed = true;
  if (!UI::HomeInteractionBtnGroup::IsNull()) UI::HomeInteractionBtnGroup::Instance()->HideBedInteractionBtn();
}

}  // namespace Plimora
