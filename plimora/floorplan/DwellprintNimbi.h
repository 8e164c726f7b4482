// DwellprintNimbi: the twin-home screens' guide mascot, which plays its "find" animation whenever
// it is shown. Owned by its GameObject, the animator among its children; main thread only.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Plimora {

class DwellprintNimbi : public Engine::Behaviour {
 public:
  static constexpr const char* kFindState = "Play_Find";

  DwellprintNimbi() = default;
  DwellprintNimbi(const DwellprintNimbi& other) = default;

  void Awake() override { _animator = GetComponentInChildren<Engine::Animator>(true); }
  // A child's animator wakes after this object and starts from its defaults then, so the state is
  // asked for on the first frame of the showing.
  void OnEnable() override { _findPending = true; }
  void Update() override {
    if (!_findPending) return;
    _findPending = false;
    if (_animator) _animator->Play(kFindState);
  }
  // The next showing starts from the controller's defaults.
  void OnDisable() override {
    if (_animator) _animator->Rebind();
  }

  Engine::Animator* animator() const { return _animator.get(); }

 private:
  Engine::Ref<Engine::Animator> _animator;
  bool _findPending = false;
};

}  // namespace Plimora
