/*
 * Offers sit buttons while the player is at a seat and puts the avatar on its place when one is
 * used. OnStartInteraction and OnFinshInteraction show and hide the buttons; the world buttons,
 * the town row and the strip are given SitAction, the campus and home rows the seat itself.
 * SitAction leads to InteractToBench, which ends in HideButton. The rows are looked up afresh at
 * each use, while the overlay's strip is fetched once, in Start, and serves only when there is no
 * row.
 */
#include "plimora/world/BenchInteraction.h"

#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/core/Client.h"
#include "plimora/ui/ActionUIButtonsData.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/world/TownInteractionBtnGroupBase.h"

namespace Plimora {

namespace {

UI::HomeInteractionBtnGroup* HomeRow() { return UI::HomeInteractionBtnGroup::Instance(); }

}  // namespace

bool BenchInteraction::ExistBtnGroup() {
  return ZurIduzInteractionBtnGroup::Instance() || TownInteractionBtnGroupBase::Instance() || HomeRow();
}

void BenchInteraction::Awake() {
  if (_sitButton) {
    _sitButton->gameObject()->SetActive(false);
    _sitButton->OnClickEvent.AddListener(SitAction());
  }
  if (_button) {
    _button->gameObject()->SetActive(false);
    _button->onClick.AddListener(SitAction());
  }
}

void BenchInteraction::Start() {
  // With a row in the scene _actionUI stays null, so this seat never uses the strip, even if the
  // row goes away later.
  if (ExistBtnGroup()) return;
  if (auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true))
    _actionUI = overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(UI::ActionUI::kBlueprintPath);
  if (_actionUI) _actionUI->DeactiveButton(kSitButtonName);
}

void BenchInteraction::ShowOwnButtons(bool show) {
  for (const auto& sub : _subInteractions)
    if (sub && sub->_sitButton) sub->_sitButton->gameObject()->SetActive(show);
  if (_sitButton) _sitButton->gameObject()->SetActive(show);
  if (_button) _button->gameObject()->SetActive(show);
}

void BenchInteraction::OnStartInteraction() {
  // A sub-seat leaves the shared row and the events to its owner, which also shows its world
  // button through ShowOwnButtons.
  if (_isSub) return;
  ShowOwnButtons(true);
  if (auto* campus = ZurIduzInteractionBtnGroup::Instance()) campus->ShowSitBtn(this);
  if (auto* town = TownInteractionBtnGroupBase::Instance())
    town->ShowInteractionBtn(UI::ActionUIButtonsData::GetButtonIcon(kSitButtonName), SitAction());
  if (auto* home = HomeRow()) home->ShowSitBtn(this);
  if (!ExistBtnGroup() && _actionUI) _actionUI->ActiveButton(kSitButtonName, SitAction());
  StartInteractionEvent.Invoke();
}

void BenchInteraction::OnFinshInteraction() {
  if (_isSub) return;
  ShowOwnButtons(false);
  if (auto* campus = ZurIduzInteractionBtnGroup::Instance()) campus->HideSitBtn();
  if (auto* town = TownInteractionBtnGroupBase::Instance()) town->HideInteractionButton();
  if (auto* home = HomeRow()) home->HideSitBtn();
  if (!ExistBtnGroup() && _actionUI) _actionUI->DeactiveButton(kSitButtonName, SitAction());
  FnishInteractionEvent.Invoke();
}

void BenchInteraction::InteractToBench() {
  _isPlayerSeated = true;
  Client* client = Client::GetInstance();
  Player* player = client ? client->Player() : nullptr;
  if (player && player->playerController && _playerPosition) player->playerController->OnSitOnBench(*_playerPosition);
  HideButton();
}

// Hides this seat's own world buttons but not those of _subInteractions, so the other places of a
// sofa can still be clicked until OnFinshInteraction.
void BenchInteraction::HideButton() {
  if (_sitButton) _sitButton->gameObject()->SetActive(false);
  if (_button) _button->gameObject()->SetActive(false);
  if (auto* campus = ZurIduzInteractionBtnGroup::Instance()) campus->HideSitBtn();
  if (auto* town = TownInteractionBtnGroupBase::Instance()) town->HideInteractionButton();
  if (auto* home = HomeRow()) home->HideSitBtn();
  if (!ExistBtnGroup() && _actionUI) _actionUI->DeactiveButton(kSitButtonName);
}

// Built on first use and then returned by reference, so each caller gets the same action. The copy
// constructor leaves _sitAction out: a copied one would still hold the source seat and seat the
// avatar there.
const UI::UIAction& BenchInteraction::SitAction() {
  if (!_sitAction) {
    _sitAction = [self = Engine::Ref<BenchInteraction>(this)] {
      if (self) self->InteractToBench();
    };
  }
  return _sitAction;
}

}  // namespace Plimora
