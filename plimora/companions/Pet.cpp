#include "plimora/companions/Pet.h"

#include "engine/anim/Animator.h"
#include "engine/core/Wait.h"
#include "engine/math/Quaternion.h"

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

Engine::Task<> Pet::AppearAnimationForDecorate(bool animated) {
  return ChangeForDecorate(Engine::Ref<Pet>(this), true, animated);
}

Engine::Task<> Pet::DisappearAnimationForDecorate(bool animated) {
  return ChangeForDecorate(Engine::Ref<Pet>(this), false, animated);
}

Engine::Task<> Pet::ChangeForDecorate(Engine::Ref<Pet> self, bool appear, bool animated) {
  if (!self || self->petAppeared == appear) co_return;
  self->petAppeared = appear;
  self->transform()->SetLocalRotation(Engine::Quaternion::identity());
  const char* state = appear ? "Pet_Change_Back" : "Pet_Change";
  if (auto* animator = self->GetComponentInChildren<Engine::Animator>())
    animator->Play(state, -1, animated ? 0.0f : 1.0f);
  if (animated) {
    co_await Engine::WaitForSeconds(kChangeAnimationSeconds);
  } else {
    co_await Engine::NextFrame();
  }
  if (self) self->PlayIdleAni();
}

}  // namespace Plimora
