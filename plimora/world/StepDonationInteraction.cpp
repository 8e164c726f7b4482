/*
 * Puts a button on the shared action strip while an interaction lasts and opens the totals panel
 * when it is pressed. Start and finish both pass the click_ built in Awake, so Awake has to run
 * first.
 */
#include "plimora/world/StepDonationInteraction.h"

#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/ESGIndoorUI.h"

namespace Plimora {

// Retries the lookup until a strip is found, then keeps it; the result can be null, so callers
// test it.
UI::ActionUI* StepDonationInteraction::Strip() {
  // The overlay belongs to the scene's canvases, which may come after this board woke.
  if (!actionUI)
    if (auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true))
      actionUI = overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(UI::ActionUI::kBlueprintPath);
  return actionUI.get();
}

void StepDonationInteraction::Awake() {
  Strip();
  // The strip holds this action, so it tests its Ref in case the board has gone.
  click_ = [self = Engine::Ref<StepDonationInteraction>(this)] {
    if (self) self->OnClickButton();
  };
}

void StepDonationInteraction::OnStartInteraction() {
  if (UI::ActionUI* strip = Strip()) strip->ActiveButton(kButtonName, click_);
}

void StepDonationInteraction::OnFinshInteraction() {
  if (UI::ActionUI* strip = Strip()) strip->DeactiveButton(kButtonName, click_);
}

void StepDonationInteraction::OnClickButton() {
  ESGIndoorUI* panel = UI::PlimoraUIManager::Instance().RequestGetUI<ESGIndoorUI>(true);
  if (panel && panel->stepDonationUI) panel->stepDonationUI->Show();
}

}  // namespace Plimora
