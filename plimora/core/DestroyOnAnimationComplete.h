// DestroyOnAnimationComplete: destroys an object (its own, or the root set in the template) once the
// state its animator plays on layer 0 at start has run one pass. Owned by its GameObject; main
// thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

class DestroyOnAnimationComplete : public Engine::Behaviour {
 public:
  DestroyOnAnimationComplete() = default;
  DestroyOnAnimationComplete(const DestroyOnAnimationComplete& other) = default;

  // Null: the component's own object.
  void SetRootObject(Engine::GameObject* root) { _rootObject = root; }

  void Start() override;

 private:
  Engine::Ref<Engine::GameObject> _rootObject;
};

}  // namespace Plimora
