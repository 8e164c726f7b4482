/*
 * Offers an NPC's talk through the button on its talk object and one on the screen, and runs the
 * same cached click action from both. Awake finds the world button and hides its object, enabling
 * and disabling attach and detach its listener, and Interaction shows or withdraws both offers. A
 * click hands the dialog to DialogNPCTalkPlayer, with the virtual hooks wrapped so that they can
 * be called after the NPC is gone.
 */
#include "plimora/world/DialogNPCTalkInteraction.h"

#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/core/Client.h"
#include "plimora/ui/ActionUIButtonsData.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/world/DialogNPCTalkPlayer.h"
#include "plimora/world/TownInteractionBtnGroupBase.h"

namespace Plimora {

void DialogNPCTalkInteraction::Awake() {
  if (!_npcTalkSceneObject) _npcTalkSceneObject = InstantiateTalkObject(kTalkBlueprint);
  if (_npcTalkSceneObject) {
    _npcTalkSceneObject->SetActive(false);
    // The object was hidden just above, so the search has to include inactive children.
    _npcTalkBtn = _npcTalkSceneObject->GetComponentInChildren<Engine::Button>(true);
  }
}

UI::ActionUI* DialogNPCTalkInteraction::actionUI() {
  if (!_actionUI)
    if (auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true))
      _actionUI = overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(UI::ActionUI::kBlueprintPath);
  return _actionUI.get();
}

void DialogNPCTalkInteraction::OnEnable() {
  // A held handle means already listening, so a repeated enable cannot make one click play the
  // dialog twice.
  if (_npcTalkBtn && !_talkBtnHandle) _talkBtnHandle = _npcTalkBtn->onClick.AddListener(ClickAction());
}

void DialogNPCTalkInteraction::OnDisable() {
  if (_npcTalkBtn && _talkBtnHandle) _npcTalkBtn->onClick.RemoveListener(_talkBtnHandle);
  _talkBtnHandle = 0;
}

void DialogNPCTalkInteraction::Interaction(bool value) {
  if (_npcTalkSceneObject) _npcTalkSceneObject->SetActive(value);
  if (TownInteractionBtnGroupBase* row = TownInteractionBtnGroupBase::Instance()) {
    if (value)
      row->ShowInteractionBtn(UI::ActionUIButtonsData::GetButtonIcon(kTalkButtonName), ClickAction());
    else
      row->HideInteractionButton();
  } else if (value) {
    if (UI::ActionUI* strip = actionUI()) strip->GetOrAddActionButton(kTalkButtonName, ClickAction());
  } else if (_actionUI) {
    // Uses the cached field and not actionUI(), so that leaving never creates a strip just to
    // remove a button from it.
    _actionUI->RemoveButton(kTalkButtonName);
  }
}

void DialogNPCTalkInteraction::OnTalkStart() {
  Client::StopJoystick();
}

void DialogNPCTalkInteraction::OnTalkEnd() {
  Client::ActivateJoystick();
}

void DialogNPCTalkInteraction::OnInteractionButtonClicked() {
  // The NPC may go while its dialog plays; then its hooks are not run.
  Engine::Ref<DialogNPCTalkInteraction> self(this);
  // Calling through the member pointer still dispatches virtually, so a subclass's ConfirmAction
  // runs although the base class is named here.
  auto hook = [self](void (DialogNPCTalkInteraction::*member)()) {
    return [self, member] {
      if (self) (self.get()->*member)();
    };
  };
  DialogNPCTalkPlayer::Play(GetTalkContent(), hook(&DialogNPCTalkInteraction::OnTalkStart),
                            hook(&DialogNPCTalkInteraction::OnTalkEnd), hook(&DialogNPCTalkInteraction::ConfirmAction),
                            hook(&DialogNPCTalkInteraction::CancelAction))
      .Forget();
}

const UI::UIAction& DialogNPCTalkInteraction::ClickAction() {
  if (!_clickAction) {
    _clickAction = [self = Engine::Ref<DialogNPCTalkInteraction>(this)] {
      if (self) self->OnInteractionButtonClicked();
    };
  }
  return _clickAction;
}

}  // namespace Plimora
