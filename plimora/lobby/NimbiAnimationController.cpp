/*
 * Turns the mascot by its transform and plays a state on its animator; each reference is optional,
 * so one works without the other.
 */
#include "plimora/lobby/NimbiAnimationController.h"

namespace Plimora {

void NimbiAnimationController::SetAnimation(NimbiPositions position, std::string_view animation) {
  if (Engine::Transform* mascot = nimbiTransform.get()) {
    switch (position) {
      // Rotations are set, not added, so repeating a call never turns it further.
      case NimbiPositions::Center: mascot->SetLocalRotation(Engine::Quaternion::identity()); break;
      case NimbiPositions::Right: mascot->SetLocalRotation(Engine::Quaternion::Euler(RightTrun)); break;
      case NimbiPositions::Left: mascot->SetLocalRotation(Engine::Quaternion::Euler(leftTrun)); break;
    }
  }
  if (Engine::Animator* animator = nimbiAnimator.get()) animator->Play(animation);
}

}  // namespace Plimora
