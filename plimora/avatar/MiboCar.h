// MiboCar: a ride-on car made from the garage of the scene: its place in the garage's list (the same
// on every client), its animator, the jump and the run flag. Lives on the car's root object, under
// the avatar that rides it; main thread only.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Plimora {

class MiboCar : public Engine::Behaviour {
 public:
  static const int CAR_JUMP;

  // Set on the template; no operation reads it.
  Engine::Ref<Engine::Transform> _avatarPosition;
  // -1 until the garage sets it.
  int Index = -1;

  MiboCar() = default;
  MiboCar(const MiboCar& other) = default;

  void Awake() override;
  void Jump();
  void Run(bool run);
  Engine::Animator* animator() const { return _animator.get(); }

 private:
  Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Plimora
