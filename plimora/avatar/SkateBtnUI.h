// SkateBtnUI: the skateboard toggle of the overlay, reached through its one instance. So far only
// its on state; mounting the board comes with the avatar's own work. Owned by its GameObject; main
// thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Plimora {

class SkateBtnUI : public Engine::Behaviour {
 public:
  SkateBtnUI() = default;
  SkateBtnUI(const SkateBtnUI& other) : Engine::Behaviour(other) {}

  // The toggle that woke last, or null.
  static SkateBtnUI* Instance() { return instance_.get(); }

  // Mounts (on) or dismounts (off) the board.
  void OnToggleValueChanged(bool isOn) { isOn_ = isOn; }
  bool IsOn() const { return isOn_; }

  void Awake() override { instance_ = this; }

 private:
  static inline Engine::Ref<SkateBtnUI> instance_;
  bool isOn_ = false;
};

}  // namespace Plimora
