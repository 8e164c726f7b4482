// Teleport: moves the player, with the pet, to another point of the same scene behind a full-screen
// transition. Started by the scene's event wiring. Owned by its GameObject; main thread only.
//
//   teleport->OnTriggerEnterEvent.Add([teleport] { teleport->StartTeleport(); });
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {

class Teleport : public TriggerArea {
 public:
  static constexpr float WAIT_FOR_TRANSITION = 1.0f;
  static inline const int FADE_OUT = Engine::Animator::StringToHash("Fade Out");
  static inline const int FADE_IN = Engine::Animator::StringToHash("Fade In");

  // Set in the scene.
  Engine::Ref<Engine::Animator> _transitionAnimator;
  Engine::Ref<Engine::Transform> _moveToTransform;

  // Raised right after the player was moved.
  Engine::Event<> OnMoveEvent;

  Teleport() = default;
  Teleport(const Teleport& other) = default;

  void StartTeleport();
  void TeleportToTargetTransform();
  void FadeOut();
  void FadeIn();

 private:
  Engine::Routine TeleportRoutine();
};

}  // namespace Plimora
