#include "plimora/world/BenchInteraction.h"

#include "plimora/ui/HomeInteractionBtnGroup.h"

namespace Plimora {

void BenchInteraction::InteractToBench() {
  _isPlayerSeated = true;
  if (!UI::HomeInteractionBtnGroup::IsNull()) UI::HomeInteractionBtnGroup::Instance()->HideSitBtn();
}

}  // namespace Plimora
