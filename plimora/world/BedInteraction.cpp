/*
 * Shows a bed's buttons while the player is at it and lays the avatar at the clicked place. Awake
 * caches the player's controller, binds the world button and, without a home row, finds the action
 * strip; the start and finish hooks then show and hide the buttons, and a click ends in
 * InteractionToBed.
 */
#include "plimora/world/BedInteraction.h"

#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"

namespace Plimora {

bool BedInteraction::existBtnGroup() { return !UI::HomeInteractionBtnGroup::IsNull(); }

void BedInteraction::Awake() {
  if (Client* client = Client::GetInstance())
    if (Player* player = client->Player()) _playerController = player->playerController;
  if (_button) _button->OnClickEvent.AddListener(BedAction());
  if (existBtnGroup()) return;
  if (auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true))
    _actionUI = overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(UI::ActionUI::kBlueprintPath);
}

void BedInteraction::Start() {
  ActiveBtn(false);
  if (_actionUI) _actionUI->DeactiveButton(kBedButtonName);
}

void BedInteraction::ActiveBtn(bool value) {
  for (const auto& sub : _subInteractions)
    if (sub && sub->_button) sub->_button->gameObject()->SetActive(value);
  if (_button) _button->gameObject()->SetActive(value);
  if (auto* home = UI::HomeInteractionBtnGroup::Instance()) {
    if (value)
      home->ShowBedInteractionBtn(this);
    else
      home->HideBedInteractionBtn();
  }
}

void BedInteraction::OnStartInteraction() {
  // The owner switches its sub-places' buttons through ActiveBtn, so a sub-place does nothing
  // itself.
  if (_isSub) return;
  ActiveBtn(true);
  if (!existBtnGroup() && _actionUI) _actionUI->ActiveButton(kBedButtonName, BedAction());
}

void BedInteraction::OnFinshInteraction() {
  if (_isSub) return;
  ActiveBtn(false);
  if (!existBtnGroup() && _actionUI) _actionUI->DeactiveButton(kBedButtonName, BedAction());
}

void BedInteraction::InteractionToBed() {
  _isPlayerOnBed = true;
  // A clicked sub-place does not list its neighbours, so the owner hides the buttons of all
  // places.
  if (_owner) _owner->ActiveBtn(false);
  if (_playerController && _playerPosition) _playerController->OnLieOnBed(*_playerPosition);
  ActiveBtn(false);
  if (!existBtnGroup() && _actionUI) _actionUI->DeactiveButton(kBedButtonName);
}

// One stored action, so that the strip can take off the listener it was given; its Ref makes a
// late click do nothing.
const UI::UIAction& BedInteraction::BedAction() {
  if (!_bedAction) {
    _bedAction = [self = Engine::Ref<BedInteraction>(this)] {
      if (self) self->InteractionToBed();
    };
  }
  return _bedAction;
}

}  // namespace Plimora
