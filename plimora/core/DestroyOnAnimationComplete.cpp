/*
 * Schedules a single delayed destroy at Start, timed by the state the animator is in at that
 * moment; later state changes do not move it.
 */
#include "plimora/core/DestroyOnAnimationComplete.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"

namespace Plimora {

void DestroyOnAnimationComplete::Start() {
  auto* animator = GetComponent<Engine::Animator>();
  if (!animator) {
    Engine::Debug::LogError("DestroyOnAnimationComplete: '" + gameObject()->name() + "' has no animator");
    return;
  }
  // An unset root falls back to the component's own object.
  Engine::GameObject* target = _rootObject ? _rootObject.get() : gameObject();
  Engine::Destroy(target, animator->GetCurrentAnimatorStateInfo(0).length);
}

}  // namespace Plimora
