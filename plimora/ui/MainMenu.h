// MainMenu: the main menu panel. So far only what the client root asks of it when it closes the
// main screens: hiding the menu's buttons. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora::UI {

class MainMenu : public PlimoraUIPanelBase {
 public:
  // Set on the template: the object holding the menu's buttons.
  Engine::Ref<Engine::GameObject> _menuButtons;

  MainMenu() = default;
  MainMenu(const MainMenu& other) = default;

  void HideMenu() {
    if (_menuButtons) _menuButtons->SetActive(false);
  }
};

}  // namespace Plimora::UI
