// MinimapElementControllerBase: a component beside the minimap controller that makes its markers
// when the minimap opens and removes them when it closes. Owned by the controller's GameObject;
// main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora::UI {

class MinimapElementControllerBase : public Engine::Behaviour {
 public:
  virtual void OnControllerShow() {}
  virtual void OnControllerHide() {}

 protected:
  MinimapElementControllerBase() = default;
  MinimapElementControllerBase(const MinimapElementControllerBase& other) = default;
};

}  // namespace Plimora::UI
