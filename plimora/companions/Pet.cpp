#include "plimora/companions/Pet.h"

#include "engine/anim/Animator.h"
#include "engine/core/Wait.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace Plimora {
namespace {

constexpr float kJumpVelocity = 8.0f;

}  // namespace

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

void Pet::Jump() {
  Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>();
  if (_isJumping || !body) return;
  _isJumping = true;
  body->AddForce(Engine::Vector3::up() * kJumpVelocity, Engine::ForceMode::VelocityChange);
}

// Only ground under it ends the jump: brushing a wall in the air does not allow a second one.
void Pet::OnCollisionEnter(const Engine::Collision& collision) {
  for (const Engine::ContactPoint& contact : collision.contacts())
    if (contact.normal.y > 0.5f) _isJumping = false;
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
