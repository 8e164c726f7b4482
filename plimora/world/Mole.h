// Mole: the popping mole mascot of the twin-home zone: pops up and ducks by animator triggers and
// turns about the vertical axis to face the player. Owned by its GameObject; main thread only.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Plimora {

class Mole : public Engine::Behaviour {
 public:
  static inline const int POP = Engine::Animator::StringToHash("Pop");
  static inline const int DONE = Engine::Animator::StringToHash("Done");

  Mole() = default;
  Mole(const Mole& other) = default;

  bool IsAppear() const { return _isAppear; }
  void Init() { _animator = GetComponent<Engine::Animator>(); }
  void Appear();
  void Disappear();

  void Update() override;

 private:
  Engine::Ref<Engine::Animator> _animator;
  bool _isAppear = false;
};

}  // namespace Plimora
