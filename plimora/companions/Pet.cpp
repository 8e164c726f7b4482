#include "plimora/companions/Pet.h"

#include "engine/anim/Animator.h"

namespace Plimora {

void Pet::Init(Engine::Transform* playerToFollow, const PetData& info) {
  _owner = playerToFollow;
  _info = info;
  _decoration = info.decorationInfo;
  InitPetTransform();
}

void Pet::InitPetTransform() {
  if (_owner) transform()->SetPositionAndRotation(_owner->TransformPoint(_startOffset), _owner->rotation());
  _isFollowing = true;
}

void Pet::OnSetAnimatorState(const std::string& name) {
  if (auto* animator = GetComponentInChildren<Engine::Animator>()) {
    animator->ResetAllTriggers();
    animator->SetTrigger(name);
  }
  _lastAnimatorState = name;
  OnFinishSetAnimatorStateEvent.Invoke(name);
}

void Pet::HugToClient() {
  if (auto* animator = GetComponentInChildren<Engine::Animator>()) animator->Play("Hug");
  ++_hugsPlayed;
}

void Pet::PlayIdleAni() {
  if (auto* animator = GetComponentInChildren<Engine::Animator>()) animator->Play("Idle");
  ++_idlesPlayed;
}

}  // namespace Plimora
