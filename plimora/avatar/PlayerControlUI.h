// PlayerControlUI: the joystick overlay. So far only showing and hiding its handle, which turns the
// player's movement input on and off; the joystick itself comes with the avatar's own work. Owned
// by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

class PlayerControlUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> _handle;

  PlayerControlUI() = default;
  PlayerControlUI(const PlayerControlUI& other) = default;

  void OnActivateHandle() { SetHandle(true); }
  void OnStopDragging() { SetHandle(false); }
  bool IsHandleShown() const { return _handle && _handle->activeSelf(); }

 private:
  void SetHandle(bool shown) {
    if (_handle) _handle->SetActive(shown);
  }
};

}  // namespace Plimora
