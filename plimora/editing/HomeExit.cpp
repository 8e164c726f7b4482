/*
 * Switches the parts of a home exit on or off together, and settles the marker's facing with one
 * ray per call. A wall ahead ends the search for good; a miss turns the marker half around and
 * leaves the search open, so a further call casts again along the new facing.
 */
#include "plimora/editing/HomeExit.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/world/SceneChangeArea.h"

namespace Plimora {

// Sets all parts whatever their state, so a value given before Start runs does not last.
void HomeExit::Start() { SetActiveHomeExit(!TutorialManager::IsRunning()); }

void HomeExit::SetActiveHomeExit(bool value) {
  if (SceneChangeArea* area = _changeArea.get()) area->gameObject()->SetActive(value);
  if (Engine::GameObject* arrow = _exitArrow.get()) arrow->SetActive(value);
  if (Engine::Animator* animator = _exitAnimator.get()) animator->SetEnabled(value);
}

void HomeExit::UpdateRay() {
  if (!_shouldRayShot) return;
  Engine::Transform* self = transform();
  const Engine::Transform* facing = _exitAnimator ? _exitAnimator->transform() : self;
  // The builder calls this right after placing the walls and the marker in the same frame.
  Engine::Physics::SyncTransforms();
  // Raised by 2 units so that the ray runs above the floor and meets the walls at mid height.
  const Engine::Vector3 origin = self->position() + Engine::Vector3(0, kRayHeight, 0);
  if (Engine::Physics::Raycast(origin, facing->forward(), kRayLength, 1 << kWallLayer)) {
    _shouldRayShot = false;
    return;
  }
  self->Rotate(Engine::Vector3::up(), 180.0f);
}

}  // namespace Plimora
