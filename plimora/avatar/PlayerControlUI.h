// PlayerControlUI: the overlay's movement controls: the joystick and the jump button, laid out for
// the stored controller layout together with the other buttons (ControllerEventManager). Features
// that cover the world switch the joystick's handle off (OnStopDragging) and on again. Owned by its
// GameObject; main thread only.
//
//   client->PlayerControlUI()->OnStopDragging();   // a popup opens
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/avatar/ControllerEventManager.h"
#include "plimora/avatar/JoystickController.h"
#include "plimora/ui/PressBtn.h"

namespace Plimora {

class PlayerControlUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Button> _jumpButton;
  Engine::Ref<Engine::GameObject> _jumpGuide;
  Engine::Ref<Engine::GameObject> _joyStickGuide;
  Engine::Ref<JoystickController> _joystickController;
  Engine::Ref<Engine::GameObject> _joystickHandle;
  Engine::Ref<ControllerEventManager> _eventManager;

  PlayerControlUI() = default;
  PlayerControlUI(const PlayerControlUI& other) = default;

  Engine::GameObject* JumpGuide() const { return _jumpGuide.get(); }
  Engine::GameObject* JoyStickGuide() const { return _joyStickGuide.get(); }
  JoystickController* GetJoystickController() const { return _joystickController.get(); }
  bool IsPressingJumpButton() const { return _jumpBtnPressCheck && _jumpBtnPressCheck->IsDowing(); }
  bool IsHandleActivated() const { return _joystickController && _joystickController->IsHandleActivated(); }
  bool IsHandleShown() const { return _joystickHandle && _joystickHandle->activeSelf(); }

  void OnActivateHandle() {
    if (_joystickController) _joystickController->OnActivateHandle();
  }
  void OnStopDragging() {
    if (_joystickController) _joystickController->OnDeactivateHandle();
  }
  // Lays joystick and jump button out for the stored layout, then the other buttons.
  void Refresh();

  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<UI::PressBtn> _jumpBtnPressCheck;
};

}  // namespace Plimora
