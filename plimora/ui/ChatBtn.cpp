/*
 * Adds the chat button's own effects on top of the highlight button, calling the base step first
 * in both overrides and skipping parts that are not set or not found.
 */
#include "plimora/ui/ChatBtn.h"

#include "engine/core/Objects.h"
#include "plimora/ui/MainMenu.h"
#include "plimora/ui/MissionButtonHandler.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora::UI {

void ChatBtn::Awake() {
  HighlightButton::Awake();
  // Starts out not clickable; it stays so until SetActiveBtn(true) is called.
  SetActiveBtn(false);
}

void ChatBtn::SetActiveBtn(bool interactable) {
  if (_button) _button->SetInteractable(interactable);
}

void ChatBtn::SetAlert(bool shown) {
  if (_readAlert) _readAlert->SetActive(shown);
}

void ChatBtn::ChangeToHighlight() {
  HighlightButton::ChangeToHighlight();
  // The menu and the mission panel are looked up afresh at each highlight, and a missing one does
  // not stop the other from closing.
  if (auto* menu = PlimoraUIManager::Instance().FindUI<MainMenu>()) menu->HideMenu();
  if (auto* mission = Engine::FindObjectOfType<MissionButtonHandler>()) mission->CloseUI();
}

}  // namespace Plimora::UI
