// LeafController: a floor leaf of the step-donation place that lights up while the player stands on
// it and dims a moment (real time) after the player steps off. Its first child detects the player,
// its second child draws the leaf. Owned by its GameObject; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "plimora/core/CollisionDetector.h"

namespace Plimora {

class LeafController : public Engine::Behaviour {
 public:
  // Set on the object: index 0 lit, index 1 dim.
  std::vector<std::shared_ptr<Engine::Material>> material;
  float waitSec = 2;

  LeafController() = default;
  LeafController(const LeafController& other)
      : Engine::Behaviour(other), material(other.material), waitSec(other.waitSec) {}

  void Step(bool on);
  Engine::MeshRenderer* Renderer() const { return meshRenderer.get(); }

  void Awake() override;

 private:
  Engine::Routine DimLater();
  void Apply(std::size_t index);

  Engine::Ref<CollisionDetector> collisionDetector;
  Engine::Ref<Engine::MeshRenderer> meshRenderer;
  Engine::Coroutine dimming_;
};

}  // namespace Plimora
