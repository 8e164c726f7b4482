/*
 * Drives a mirror through one of two button hosts: the home row where one exists, else the
 * overlay's action panel. Awake prepares the panel, Start binds the mirror's own button, and the
 * start and finish of an interaction switch the buttons. The row is looked up afresh at each use,
 * while the panel is fetched in Awake and kept in _actionUI; where that is null, the overlay steps
 * are skipped.
 */
#include "plimora/world/MirrorInteraction.h"

#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"

namespace Plimora {

namespace {

UI::HomeInteractionBtnGroup* HomeRow() { return UI::HomeInteractionBtnGroup::Instance(); }

}  // namespace

bool MirrorInteraction::existBtnGroup() { return HomeRow() != nullptr; }

void MirrorInteraction::Awake() {
  if (existBtnGroup()) return;
  if (auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true))
    _actionUI = overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(UI::ActionUI::kBlueprintPath);
  if (_actionUI) _actionUI->DeactiveButton(kDecorateButtonName);
}

void MirrorInteraction::Start() {
  if (!_button) return;
  if (existBtnGroup()) {
    // The mirror's button does what the row's avatar button does, whatever that is bound to.
    _button->OnClickEvent.AddListener([] {
      // Looked up at the click and not captured, so a row or button that is missing by then makes
      // the click do nothing.
      if (UI::HomeInteractionBtnGroup* home = HomeRow())
        if (InteractionBtn* avatar = home->AvatarEditBtn())
          if (Engine::Button* button = avatar->Btn()) button->onClick.Invoke();
    });
  } else {
    _button->OnClickEvent.AddListener(DecorateAction());
  }
}

void MirrorInteraction::ActiveBtn(bool value) {
  if (_button) _button->gameObject()->SetActive(value);
  if (UI::HomeInteractionBtnGroup* home = HomeRow()) {
    if (value)
      home->ShowAvatarBtn();
    else
      home->ShowHomeEditBtn();
  }
}

void MirrorInteraction::OnStartInteraction() {
  ActiveBtn(true);
  if (UI::HomeInteractionBtnGroup* home = HomeRow())
    home->ShowAvatarBtn();
  else if (_actionUI)
    _actionUI->ActiveButton(kDecorateButtonName, DecorateAction());
}

void MirrorInteraction::OnFinshInteraction() {
  ActiveBtn(false);
  if (UI::HomeInteractionBtnGroup* home = HomeRow()) {
    if (InteractionBtn* avatar = home->AvatarEditBtn())
      if (avatar->gameObject()->activeSelf()) avatar->gameObject()->SetActive(false);
    home->ShowHomeEditBtn();
  } else if (_actionUI) {
    _actionUI->DeactiveButton(kDecorateButtonName, DecorateAction());
  }
}

void MirrorInteraction::DecorateAvatar() {
  UI::PlimoraUIManager::Instance().RequestGetUI<AvatarAndPetDecorateEditUIPanel>(true);
}

const UI::UIAction& MirrorInteraction::DecorateAction() {
  if (!_decorateAction) {
    // Built once and kept, so leaving hands the overlay the same action object that arriving gave
    // it. The captured Ref is tested on each call because the overlay may hold the action longer
    // than the mirror lives.
    _decorateAction = [self = Engine::Ref<MirrorInteraction>(this)] {
      if (self) self->DecorateAvatar();
    };
  }
  return _decorateAction;
}

}  // namespace Plimora
