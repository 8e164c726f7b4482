// MenuButtonHandler: the overlay's menu button: it opens the main menu and stays hidden exactly
// while the menu shows. Lives on the button's GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/ui/MainMenu.h"

namespace Plimora::UI {

class MenuButtonHandler : public Engine::Behaviour {
 public:
  MenuButtonHandler() = default;
  MenuButtonHandler(const MenuButtonHandler& other) = default;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnClick();

 private:
  Engine::Graphic* ButtonGraphic() const;

  Engine::Ref<Engine::Button> button;
  Engine::Ref<MainMenu> mainMenu;
  Engine::EventHandle _handle = 0;
};

}  // namespace Plimora::UI
