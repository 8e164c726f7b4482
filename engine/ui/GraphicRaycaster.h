// GraphicRaycaster: marks a world-space canvas whose graphics take pointer events (its buttons,
// toggles and images, hit where the canvas's event camera, or the main camera, sees the pointer).
// A world-space canvas without one is seen but not touched: what stands in the world takes taps
// through its colliders (PhysicsRaycaster). Screen canvases are always hit. Owned by the canvas's
// GameObject; main thread only.
//
//   sign->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
//   sign->AddComponent<Engine::GraphicRaycaster>();
#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

class GraphicRaycaster : public Behaviour {
 public:
  GraphicRaycaster() = default;
  GraphicRaycaster(const GraphicRaycaster& other) = default;
};

}  // namespace Engine
