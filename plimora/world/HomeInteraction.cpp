/*
 * Offers a button with a guide bubble while the player is at the entrance, and starts the home
 * flow on a click. The guide handler of the button actually used is remembered on arrival, so that
 * leaving and clicking both hide the same bubble.
 */
#include "plimora/world/HomeInteraction.h"

#include <vector>

#include "plimora/floorplan/DwellprintManager.h"
#include "plimora/world/TownInteractionBtnGroupBase.h"

namespace Plimora {

void HomeInteraction::OnStartInteraction() {
  MarkStarted(true);
  if (!_hasGuideInfo) {
    _guideInfo = UI::ActionUIButtonGuideHandler::CreateAdayGuideInfo(kGuideId, std::vector<std::string>{kGuideText});
    _hasGuideInfo = true;
  }
  if (TownInteractionBtnGroupBase* row = TownInteractionBtnGroupBase::Instance()) {
    // The row keeps this callback and may outlive the object, so it holds a reference that is
    // checked before the call.
    row->ShowInteractionBtn(ButtonIcon(), [self = Engine::Ref<HomeInteraction>(this)] {
      if (self) self->OnButtonClicked();
    });
    _guideHandler = row->InteractionButton() ? row->InteractionButton()->GuideHandler() : nullptr;
  } else {
    ActiveButton();
    _guideHandler = GuideHandler();
  }
  if (_guideHandler) _guideHandler->ShowGuide(_guideInfo).Forget();
}

void HomeInteraction::OnFinshInteraction() {
  MarkStarted(false);
  if (TownInteractionBtnGroupBase* row = TownInteractionBtnGroupBase::Instance())
    row->HideInteractionButton();
  else
    DeactiveButton();
  if (_guideHandler) _guideHandler->HideGuide();
}

void HomeInteraction::OnButtonClicked() {
  if (_guideHandler) _guideHandler->HideGuide();
  DwellprintManager::StartDwellprint(_homeReturnSpawn.get());
}

}  // namespace Plimora
