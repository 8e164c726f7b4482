// MediaInteraction: the home's media spot: while the player stands at it, the home row steps aside
// for the media buttons, and gets its home-edit button back afterwards. Does nothing in a scene
// without the home row. Owned by its GameObject; main thread only.
#pragma once

#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class MediaInteraction : public InteractionBase {
 public:
  MediaInteraction() = default;
  MediaInteraction(const MediaInteraction& other) = default;

  void OnStartInteraction() override {
    if (UI::HomeInteractionBtnGroup* home = UI::HomeInteractionBtnGroup::Instance()) home->ShowMediaBtn();
  }
  void OnFinshInteraction() override {
    if (UI::HomeInteractionBtnGroup* home = UI::HomeInteractionBtnGroup::Instance()) home->ShowHomeEditBtn();
  }
};

}  // namespace Plimora
