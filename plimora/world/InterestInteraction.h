// InterestInteraction: the spot where the town row shows its interest button. Acts only in the town.
// Owned by its GameObject; main thread only.
#pragma once

#include "plimora/world/InteractionBase.h"
#include "plimora/world/TownInteractionBtnGroup.h"

namespace Plimora {

class InterestInteraction : public InteractionBase {
 public:
  void OnStartInteraction() override {
    if (TownInteractionBtnGroup* row = TownInteractionBtnGroup::Instance()) row->ShowInterestBtn();
  }
  void OnFinshInteraction() override {
    if (TownInteractionBtnGroup* row = TownInteractionBtnGroup::Instance()) row->HideInterestBtn();
  }
};

}  // namespace Plimora
