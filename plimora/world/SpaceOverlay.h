// SpaceOverlay: opens the in-space overlay (menu, alerts, action strip) when its place starts, as every
// space shows it; the scene's UI canvases exist only from then. Owned by a scene object of the place;
// main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class SpaceOverlay : public Engine::Behaviour {
 public:
  SpaceOverlay() = default;
  SpaceOverlay(const SpaceOverlay& other) = default;

  void Start() override;
};

}  // namespace Plimora
