/*
 * Passes one on or off switch to the emotion button, the pet button, the go-to-town pair and the
 * home's exit button. Each target is looked up anew on every call and skipped when absent, so
 * scenes with only some of them work.
 */
#include "plimora/ui/RightButtonsHelper.h"

#include "engine/core/GameObject.h"
#include "plimora/core/Client.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/ui/Indoor_GotoTownOrOutUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"

namespace Plimora::UI {

void RightButtonsHelper::DeactiveButtons() { SetButtons(false); }

void RightButtonsHelper::ActiveButtons() { SetButtons(true); }

void RightButtonsHelper::SetButtons(bool active) {
  Client* client = Client::GetInstance();
  if (!client) return;
  if (Engine::Button* emotion = client->EmotionButton()) emotion->SetInteractable(active);
  // Only switching off touches the picker; switching on must not open it again.
  if (!active)
    if (SelectEmotionUI* picker = client->PlayerEmotionUI()) picker->gameObject()->SetActive(false);
  // The false argument marks this as a passing switch, not a lock, so a lock set with true
  // survives it.
  if (PetUI* pet = client->PetUI()) active ? pet->ActiveButton(false) : pet->DeactiveButton(false);
  if (auto* overlay = PlimoraUIManager::Instance().FindUI<ScreenUIManager>())
    if (auto* pair = overlay->GetUIPanel<Indoor_GotoTownOrOutUI>()) pair->ActiveButton(active);
  if (HomeInteractionBtnGroup* home = HomeInteractionBtnGroup::Instance())
    active ? home->ShowExitHome() : home->HideExitHome();
}

}  // namespace Plimora::UI
