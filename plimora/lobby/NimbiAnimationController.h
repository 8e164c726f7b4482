// NimbiAnimationController: turns the guide mascot of the sign-in and sign-up pages to the left, to
// the right or to the front and plays one of its animations. Owned by its GameObject; main thread
// only.
//
//   nimbi->SetAnimation(NimbiAnimationController::NimbiPositions::Right, "Hello");
#pragma once

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Plimora {

class NimbiAnimationController : public Engine::Behaviour {
 public:
  enum class NimbiPositions { Left = 0, Right = 1, Center = 2 };

  NimbiAnimationController() = default;
  NimbiAnimationController(const NimbiAnimationController& other) = default;

  // Set on the template.
  Engine::Ref<Engine::Animator> nimbiAnimator;
  Engine::Ref<Engine::Transform> nimbiTransform;
  // Euler angles in degrees.
  Engine::Vector3 leftTrun{0, 30, 0};
  Engine::Vector3 RightTrun{0, -30, 0};

  // An unknown position keeps the turn; the state plays in every case.
  void SetAnimation(NimbiPositions position, std::string_view animation);
};

}  // namespace Plimora
