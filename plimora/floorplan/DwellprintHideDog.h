// DwellprintHideDog: the twin-home screens' peeking dog. Each time it is shown it slides from its
// hiding spot to its end spot at its speed and can then show its template bubble. Owned by its
// GameObject, the animator among its children; main thread only.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace Plimora {

class DwellprintHideDog : public Engine::Behaviour {
 public:
  // Set in the scene.
  Engine::Vector3 _localstartVector{0, 0, 0};
  Engine::Vector3 _localendVector{0, 0, 0};
  Engine::Ref<Engine::Animator> animator;
  float speed = 1;
  Engine::Ref<Engine::GameObject> _selectTemplate;

  DwellprintHideDog() = default;
  DwellprintHideDog(const DwellprintHideDog& other) = default;

  void Awake() override { animator = GetComponentInChildren<Engine::Animator>(true); }
  void OnEnable() override { ShowTemplateDog(); }

  void ShowTemplateDog();
  void ClearTemplateDog();
  void ResetAnimator();
  void ShowSelectTemplate();

 private:
  Engine::Routine Slide();
};

}  // namespace Plimora
