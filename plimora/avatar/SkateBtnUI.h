// SkateBtnUI: the overlay's skateboard toggle, reached through its one instance: switching it (by
// the user or from code) mounts or dismounts the local player's board. Owned by its GameObject;
// main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace Plimora {

class SkateBtnUI : public Engine::Behaviour {
 public:
  SkateBtnUI() = default;
  SkateBtnUI(const SkateBtnUI& other) : Engine::Behaviour(other) {}

  // The toggle that woke last, or null.
  static SkateBtnUI* Instance() { return instance_.get(); }

  // Shows the state on the toggle, then mounts (on) or dismounts (off) the board without
  // remembering it as the state to come back to.
  void OnToggleValueChanged(bool isOn);
  bool IsOn() const { return isOn_; }

  void Awake() override;

 private:
  static inline Engine::Ref<SkateBtnUI> instance_;
  Engine::Ref<Engine::Toggle> toggle_;
  bool isOn_ = false;
};

}  // namespace Plimora
