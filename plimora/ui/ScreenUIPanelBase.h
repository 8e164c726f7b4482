// ScreenUIPanelBase: a sub-panel of the in-space overlay (ScreenUIManager): the action-button strip,
// the go-to-town pair and the like. It lays its buttons out for the player's controller layout when
// it starts and whenever the overlay asks. Owned by its GameObject under the overlay; main thread.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora::UI {

class ScreenUIPanelBase : public Engine::Behaviour {
 public:
  void Start() override { RefreshButtonPosition(); }
  // For ControllerManager::GetControllerType; nothing in the base.
  virtual void RefreshButtonPosition() {}

 protected:
  ScreenUIPanelBase() = default;
  ScreenUIPanelBase(const ScreenUIPanelBase& other) = default;
};

}  // namespace Plimora::UI
