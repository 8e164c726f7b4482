/*
 * Swaps the leaf's material on the detector's enter and exit events, keeping at most one pending
 * dim in dimming_.
 */
#include "plimora/world/LeafController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Plimora {

void LeafController::Awake() {
  Engine::Transform* root = transform();
  if (root->childCount() > 0) collisionDetector = root->GetChild(0)->gameObject()->GetComponent<CollisionDetector>();
  if (root->childCount() > 1) meshRenderer = root->GetChild(1)->gameObject()->GetComponent<Engine::MeshRenderer>();
  if (!collisionDetector) return;
  // The listeners test a Ref, so an event that comes after this leaf is gone does nothing.
  Engine::Ref<LeafController> self(this);
  collisionDetector->onTriggerEnter.Add([self] {
    if (self) self->Step(true);
  });
  collisionDetector->onTriggerExit.Add([self] {
    if (self) self->Step(false);
  });
}

void LeafController::Step(bool on) {
  if (on) {
    if (dimming_) StopCoroutine(dimming_);
    dimming_ = {};
    Apply(0);
    return;
  }
  // A repeated exit restarts the wait: with waitSec 2, exits at 0 s and 1 s dim at 3 s.
  if (dimming_) StopCoroutine(dimming_);
  dimming_ = StartCoroutine(DimLater());
}

Engine::Routine LeafController::DimLater() {
  co_await Engine::WaitForSecondsRealtime(waitSec);
  dimming_ = {};
  Apply(1);
}

// An index with no material leaves the look as it is.
void LeafController::Apply(std::size_t index) {
  if (meshRenderer && index < material.size()) meshRenderer->SetSharedMaterial(material[index]);
}

}  // namespace Plimora
