/*
 * Opens the main menu on a click and switches the button's graphic off. Update then polls the menu
 * every frame and switches the graphic back on once the menu has stopped showing, so the menu
 * needs no knowledge of this button.
 */
#include "plimora/ui/MenuButtonHandler.h"

#include "engine/core/Objects.h"
#include "engine/ui/Graphic.h"
#include "plimora/ui/MissionButtonHandler.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora::UI {

void MenuButtonHandler::Awake() {
  button = GetComponent<Engine::Button>();
  mainMenu = PlimoraUIManager::Instance().RequestGetUI<MainMenu>(true);
}

void MenuButtonHandler::OnEnable() {
  // The lambda captures this, so the handle is kept for OnDisable to take the listener off again.
  if (Engine::Button* b = button.get()) _handle = b->onClick.AddListener([this] { OnClick(); });
}

void MenuButtonHandler::OnDisable() {
  if (Engine::Button* b = button.get()) b->onClick.RemoveListener(_handle);
}

Engine::Graphic* MenuButtonHandler::ButtonGraphic() const {
  return button ? button->GetComponent<Engine::Graphic>() : nullptr;
}

void MenuButtonHandler::OnClick() {
  // A button that woke before the menu's canvas was registered finds the menu now.
  if (!mainMenu) mainMenu = PlimoraUIManager::Instance().RequestGetUI<MainMenu>(true);
  if (Engine::Graphic* graphic = ButtonGraphic()) graphic->SetEnabled(false);
  if (MainMenu* menu = mainMenu.get()) menu->ShowMenu();
  if (auto* missions = Engine::FindObjectOfType<MissionButtonHandler>()) missions->CloseUI();
}

void MenuButtonHandler::Update() {
  Engine::Graphic* graphic = ButtonGraphic();
  // An empty menu reference counts as not showing, so the button comes back instead of staying
  // hidden when there is no menu.
  if (graphic && !graphic->enabled() && !(mainMenu && mainMenu->IsShowing())) graphic->SetEnabled(true);
}

}  // namespace Plimora::UI
