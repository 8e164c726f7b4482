// OpenMiboTownUI: the owner's switch that opens the town to visitors or closes it: closing goes at
// once, opening first asks in the notification panel; the switch changes only once the server has
// taken the change. Initialised by the scene or the panel that shows it, with the town's open flag.
// Owned by its GameObject; main thread only.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class OpenMiboTownUI : public Engine::Behaviour {
 public:
  // Set in the scene.
  Engine::Ref<UI::PlimoraUIPanelBase> _notiPopup;
  Engine::Ref<Engine::Button> _confirmButton;
  Engine::Ref<Engine::GameObject> _on;
  Engine::Ref<Engine::GameObject> _off;
  Engine::Ref<Engine::GameObject> _guideUI;

  OpenMiboTownUI() = default;
  // A copy binds its own buttons on its Init.
  OpenMiboTownUI(const OpenMiboTownUI& other)
      : Engine::Behaviour(other),
        _notiPopup(other._notiPopup),
        _confirmButton(other._confirmButton),
        _on(other._on),
        _off(other._off),
        _guideUI(other._guideUI) {}

  bool IsMiboTownOpened() const { return _isMiboTownOpened; }
  Engine::Button* ToggleButton() const { return _toggleButton.get(); }

  void Init(bool isOpened);
  void UpdateImages();
  void InitToggleButton();
  void ToggleIsOn();
  void ShowNotiPopup();
  Engine::Task<> SetTownOpenClose();
  void Activate();
  void Deactivate();

 private:
  void RemoveListeners();

  bool _isMiboTownOpened = false;
  Engine::Ref<Engine::Button> _toggleButton;
  Engine::EventHandle _toggleHandle = 0;
  Engine::EventHandle _confirmHandle = 0;
};

}  // namespace Plimora
