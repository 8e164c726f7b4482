/*
 * Plays the jump and sets the run flag on the animator found in Awake; without an animator both do
 * nothing.
 */
#include "plimora/avatar/MiboCar.h"

#include "engine/core/GameObject.h"

namespace Plimora {

const int MiboCar::CAR_JUMP = Engine::Animator::StringToHash("Car_Jump");

void MiboCar::Awake() { _animator = GetComponent<Engine::Animator>(); }

void MiboCar::Jump() {
  if (_animator) _animator->Play(CAR_JUMP);
}

void MiboCar::Run(bool run) {
  if (_animator) _animator->SetBool("Run", run);
}

}  // namespace Plimora
