/*
 * Runs a pet that trails its owner, acts out animations, wears decorations and asks for care.
 * Init() ties it to an owner and the HUD, dresses it and starts the timed prompts; from then on
 * LateUpdate() moves it while following is on. Hug, feeding, photo and hide-and-seek mark the pet
 * as interacting, and their finishing methods must run to release it; hug and feeding finish
 * through animation events, the others by a direct call. Animator, HUD and owner may each be null,
 * and the steps that need them are then skipped.
 */
#include "plimora/companions/Pet.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/companions/PetAnimationClip.h"
#include "plimora/companions/PetAnimationClipObject.h"
#include "plimora/companions/PetDecorationData.h"
#include "plimora/companions/PetShoes.h"
#include "plimora/companions/PetUI.h"
#include "plimora/core/Client.h"
#include "plimora/ui/DialogPopupUI.h"

namespace Plimora {
namespace {

// The names differ in kind: "Walk", "Run" and "Photo" are bool parameters, "eat" is a trigger, and
// "hug" and "Idle_01" are states started directly with Play().
constexpr const char* kPetWalk = "Walk";
constexpr const char* kPetRun = "Run";
constexpr const char* kPetPhoto = "Photo";
constexpr const char* kPetEat = "eat";
constexpr const char* kPetHug = "hug";
constexpr const char* kPetIdle = "Idle_01";
// Seconds until a popup closes itself; the one with a button stays longer than the plain one.
constexpr float kPetDialogAutoClose = 3;
constexpr float kPetButtonDialogAutoClose = 10;

}  // namespace

// Copies the attachment points and the two flags only. Owner, HUD, animator, running routine and
// worn items are left out, so a copy starts without them and gets its own from Awake() and Init().
Pet::Pet(const Pet& other)
    : Engine::Behaviour(other),
      _necklaceRoot(other._necklaceRoot),
      _capRoot(other._capRoot),
      _clothRoot(other._clothRoot),
      _shoesFrontLRoot(other._shoesFrontLRoot),
      _shoesFrontRRoot(other._shoesFrontRRoot),
      _shoesRearLRoot(other._shoesRearLRoot),
      _shoesRearRRoot(other._shoesRearRRoot),
      petAppeared(other.petAppeared),
      _isPreviewPet(other._isPreviewPet) {}

void Pet::Awake() {
  _animator = GetComponent<Engine::Animator>();
  _rigidbody = GetComponent<Engine::Rigidbody>();
  // Either asset may be null: DressSlot() then leaves the slots bare, and OnSetAnimatorState()
  // falls back to a random idle.
  _petDecorationData = Engine::Resources::Load<PetDecorationData>(PetDecorationData::kPath);
  petAnimationClipDatas = Engine::Resources::Load<PetAnimationClipObject>(PetAnimationClipObject::kPath);
  petAppeared = true;
}

// ---- set-up and movement ----

void Pet::Init(Player* owner, const PetData& record) {
  // Following stays off until the pet is dressed and placed.
  _shouldFollowPlayer = false;
  _ownerPlayer = owner;
  // Scenes without a HUD still take a pet: the steps that touch it are skipped.
  Client* client = Client::GetInstance();
  _petUI = client ? client->PetUI() : nullptr;
  if (_petUI) {
    _petUI->gameObject()->SetActive(true);
    // Registers this pet with the HUD, which OnDisable() later compares with itself to see whether
    // a newer pet has taken over.
    _petUI->Init(this);
  }
  ApplyChanges(record.decorationInfo);
  if (_petUI) _petUI->InitStats();
  // A second Init() restarts the prompts; without the stop two routines would ask side by side.
  if (_interactionRoutine) StopCoroutine(_interactionRoutine);
  _interactionRoutine = StartCoroutine(PromptForCare());
  PlaceBesideOwner();
  _shouldFollowPlayer = true;
  _isInit = true;
}

Player* Pet::Owner() const { return _ownerPlayer.get(); }

void Pet::PlaceBesideOwner() {
  if (!_ownerPlayer) return;
  // The offset is subtracted: with an owner at (5, 0, 3) and an offset of (1, 0, 0) the pet stands
  // at (4, 0, 3). It faces the world's default direction, not the owner's.
  transform()->SetPositionAndRotation(_ownerPlayer->transform()->position() - _positionOffset,
                                      Engine::Quaternion::identity());
}

void Pet::InitPetTransform() {
  PlaceBesideOwner();
  _shouldFollowPlayer = true;
}

void Pet::LateUpdate() {
  // Moves nothing before Init() is through, during hide-and-seek, or once the owner is gone.
  if (_isInit && _shouldFollowPlayer && _ownerPlayer) Follow();
}

void Pet::Follow() {
  const Engine::Vector3 o = _ownerPlayer->transform()->position();
  Engine::Vector3 p = transform()->position();
  // Compares squares, which spares the square root. Within MIN_DISTANCE the pet stands still and
  // its walk animation is turned off.
  const bool moving = (o - p).sqrMagnitude() > MIN_DISTANCE * MIN_DISTANCE;
  if (moving) {
    const float dt = Engine::Time::deltaTime();
    // More than 10 below the owner, the pet jumps straight to the owner instead of climbing. The
    // velocity is cleared so that a long fall does not carry on after the jump.
    if (o.y - p.y > 10) {
      if (_rigidbody) _rigidbody->SetVelocity(Engine::Vector3::zero());
      p = o;
    }
    // Closes a height gap faster than the general step below. With a gap of 1 and a 0.02 s frame
    // the factor is 0.16, so the pet first rises by 0.16. A jump is left out, or this lift would
    // add to it.
    if (o.y - p.y > 0.2f && !_isJumping) p = Engine::Vector3::Lerp(p, {p.x, o.y, p.z}, Engine::Mathf::Clamp01(dt * 8));
    transform()->SetPosition(Engine::Vector3::Lerp(p, o, Engine::Mathf::Clamp01(dt * FOLLOWING_SPEED)));
    transform()->SetRotation(
        Engine::Quaternion::Slerp(transform()->rotation(), _ownerPlayer->transform()->rotation(), dt * ROTATION_SPEED));
  }
  // Walking off closes the HUD's open action choices.
  if (moving && _petUI && _petUI->IsActivated()) _petUI->SetAllActionTogglesOff();
  if (_animator) _animator->SetBool(kPetWalk, moving);
}

void Pet::Jump() {
  if (_isJumping || !_rigidbody) return;
  _isJumping = true;
  // At the first physics step the velocity can still be zero, which FixedUpdate() would take for
  // falling; this flag makes it skip that step.
  _kickPending = true;
  _rigidbody->AddForce(Engine::Vector3::up() * JUMP_FORCE, Engine::ForceMode::Impulse);
}

// Falls faster than it rises.
void Pet::FixedUpdate() {
  // The step that takes the kick starts from rest: no fall yet.
  if (std::exchange(_kickPending, false)) return;
  // From the top of the jump on, adds GRAVITY_SCALE times gravity. Multiplying by the mass turns
  // the acceleration into a force, so heavy and light pets fall alike.
  if (_isJumping && _rigidbody && _rigidbody->velocity().y <= 0)
    _rigidbody->AddForce(Engine::Physics::gravity() * GRAVITY_SCALE * _rigidbody->mass());
}

void Pet::OnCollisionEnter(const Engine::Collision& collision) {
  const int layer = collision.gameObject() ? collision.gameObject()->layer() : -1;
  // Only Floor and Water end a jump; touching anything else keeps a second one blocked. The test
  // for a layer of 0 or more keeps the -1 of a missing object from matching a layer name that is
  // not found.
  if (layer >= 0 && (layer == Engine::LayerMask::NameToLayer("Floor") || layer == Engine::LayerMask::NameToLayer("Water")))
    _isJumping = false;
}

void Pet::DestroyThisObject() { Engine::Destroy(gameObject()); }

void Pet::DestroyPreviewPet() {
  PetManager* pets = PetManager::GetInstance();
  // Acts only on a pet flagged as a preview while the manager holds one, and then clears the
  // manager's pointer so it does not keep a destroyed pet.
  if (!pets || !pets->previewPet || !_isPreviewPet) return;
  Engine::Destroy(gameObject());
  pets->previewPet = nullptr;
}

// ---- animation ----

void Pet::ResetAllTriggerParameters() {
  if (_animator) _animator->ResetAllTriggers();
}

void Pet::OnSetAnimatorState(const std::string& name) {
  if (_animator) {
    // Clears triggers that have not fired yet, or an older one could start its animation after
    // this one.
    _animator->ResetAllTriggers();
    _animator->SetTrigger(name);
  }
  // The name is recorded and announced even without an animator, so listeners still hear of the
  // change.
  _lastAnimatorState = name;
  OnFinishSetAnimatorStateEvent.Invoke(name);
}

void Pet::OnSetAnimatorState(const std::vector<std::string>& names) {
  // Takes the hints in order and acts out the first one known. For {"foo", "sit"} with only "sit"
  // known, "foo" sets a random idle trigger, then "sit" clears it and plays one of its clips at
  // random. If none is known, the idle chosen last remains.
  ResetAllTriggerParameters();
  for (const std::string& name : names) {
    const PetAnimationClipInfo* info = petAnimationClipDatas ? petAnimationClipDatas->FindLast(name) : nullptr;
    if (!info) {
      const auto& idles = PetAnimationClip::RANDOM_IDLE;
      OnSetAnimatorState(idles[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(idles.size())))]);
      continue;
    }
    // An entry without clips acts out nothing.
    if (info->clip.empty()) return;
    const auto& clip = info->clip[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(info->clip.size())))];
    // An idle trigger of an earlier unknown hint would cut the clip off at once.
    ResetAllTriggerParameters();
    // Play() looks for a state, so the controller needs one named like the clip.
    if (_animator && clip) _animator->Play(clip->name());
    return;
  }
}

void Pet::SetListenAnimation() {
  // Already listening: returning here keeps a repeated call from starting the animation over.
  // SetTalkAnimation() does the same.
  if (!_animator || _animator->GetCurrentAnimatorStateInfo(0).IsName(PetAnimationClip::LISTENING)) return;
  _animator->ResetAllTriggers();
  _animator->Play(PetAnimationClip::LISTENING);
}

void Pet::SetTalkAnimation() {
  if (!_animator || _animator->GetCurrentAnimatorStateInfo(0).IsName(PetAnimationClip::TALKING)) return;
  _animator->ResetAllTriggers();
  _animator->Play(PetAnimationClip::TALKING);
}

void Pet::PlayIdleAni() {
  if (_animator) _animator->Play(kPetIdle);
  // Counts the request, even when there is no animator to play it.
  ++_idlesPlayed;
}

void Pet::HugToClient() {
  if (_animator) _animator->Play(kPetHug);
  ++_hugsPlayed;
}

std::string Pet::GetCurrentAnimationName() const {
  if (!_animator || !_animator->runtimeAnimatorController()) return {};
  const auto& layers = _animator->runtimeAnimatorController()->layers();
  if (layers.empty()) return {};
  // Looks up the current state of the first layer by its hash and answers the name of its motion,
  // which can differ from the state's name. Anything missing on the way gives an empty string.
  const int state = layers.front().FindStateByHash(_animator->GetCurrentAnimatorStateInfo(0).shortNameHash);
  if (state < 0) return {};
  const auto& motion = layers.front().states[static_cast<std::size_t>(state)].motion;
  return motion ? motion->name() : std::string();
}

// ---- decoration ----

void Pet::DressSlot(Engine::Transform* point, std::int32_t seqNo) {
  if (!point) return;
  // Runs backwards because each immediate removal shifts the children after it. It has to be
  // immediate: SetShoes() reads child 0 right afterwards and would otherwise get the old shoe.
  for (int i = point->childCount() - 1; i >= 0; --i) Engine::DestroyImmediate(point->GetChild(i)->gameObject());
  // A number without an item leaves the slot empty, which is also how a decoration is taken off.
  Engine::GameObject* item = _petDecorationData ? _petDecorationData->Find(seqNo) : nullptr;
  if (item) Engine::Instantiate(item, point);
}

void Pet::SetNecklase(std::int32_t seqNo) {
  // The number is kept even if no item is found for it or the slot has no attachment point.
  _decoration.necklase = seqNo;
  DressSlot(_necklaceRoot.get(), seqNo);
}

void Pet::SetCap(std::int32_t seqNo) {
  _decoration.cap = seqNo;
  DressSlot(_capRoot.get(), seqNo);
}

void Pet::SetCloth(std::int32_t seqNo) {
  _decoration.cloth = seqNo;
  DressSlot(_clothRoot.get(), seqNo);
}

void Pet::SetShoes(std::int32_t seqNo) {
  // One number dresses four paws with copies of the same item; each copy is then told which paw it
  // is on. Missing paws, empty slots and items without PetShoes are passed over.
  _decoration.shoes = seqNo;
  const std::pair<Engine::Transform*, PetShoes::ShoesType> paws[] = {
      {_shoesFrontLRoot.get(), PetShoes::ShoesType::FrontL},
      {_shoesFrontRRoot.get(), PetShoes::ShoesType::FrontR},
      {_shoesRearLRoot.get(), PetShoes::ShoesType::RearL},
      {_shoesRearRRoot.get(), PetShoes::ShoesType::RearR}};
  for (const auto& [paw, type] : paws) {
    if (!paw) continue;
    DressSlot(paw, seqNo);
    if (paw->childCount() == 0) continue;
    if (auto* shoes = paw->GetChild(0)->gameObject()->GetComponent<PetShoes>()) shoes->SetShoesType(type);
  }
}

void Pet::ApplyChanges(const PetDecorationInfo& info) {
  // Replaces the whole outfit, so a slot whose number has no item is cleared and does not keep its
  // old one.
  SetNecklase(info.necklase);
  SetCap(info.cap);
  SetCloth(info.cloth);
  SetShoes(info.shoes);
}

Engine::Task<> Pet::AppearAnimationForDecorate(bool animated) {
  // Passes a Ref to a static coroutine instead of using this, because the pet can be destroyed
  // while the task waits.
  return ChangeForDecorate(Engine::Ref<Pet>(this), true, animated);
}

Engine::Task<> Pet::DisappearAnimationForDecorate(bool animated) {
  return ChangeForDecorate(Engine::Ref<Pet>(this), false, animated);
}

Engine::Task<> Pet::ChangeForDecorate(Engine::Ref<Pet> self, bool appear, bool animated) {
  // A pet already in the wanted state finishes at once. The flag changes before the wait, so a
  // second call for the same state during the animation also ends here.
  if (!self || self->petAppeared == appear) co_return;
  self->petAppeared = appear;
  self->transform()->SetLocalRotation(Engine::Quaternion::identity());
  const char* state = appear ? "Pet_Change_Back" : "Pet_Change";
  // The last argument is the starting point within the animation: 0 plays it from the beginning, 1
  // jumps to its final pose.
  if (self->_animator) self->_animator->Play(state, -1, animated ? 0.0f : 1.0f);
  if (animated) {
    co_await Engine::WaitForSeconds(kChangeAnimationSeconds);
  } else {
    co_await Engine::NextFrame();
  }
  // The pet may have been destroyed during the wait, so nothing of it is touched before this test.
  if (!self) co_return;
  ++self->_decorateChanges;
  if (appear) self->PlayIdleAni();
}

// ---- care and poses ----

Engine::Quaternion Pet::OwnerBodyRotation() const {
  // Prefers the avatar's rotation, since the visible body can be turned differently from the
  // player object; without an owner the pet keeps its own.
  Avatar* body = _ownerPlayer ? _ownerPlayer->CurrentAvatar() : nullptr;
  if (body) return body->transform()->rotation();
  return _ownerPlayer ? _ownerPlayer->transform()->rotation() : transform()->rotation();
}

void Pet::Hug() {
  _isInteracting = true;
  // Saved for OnFinishHug(), which puts the pet back there. The "OnFinishHug" animation event ends
  // the hug, so the clip has to carry it.
  _prevPosition = transform()->position();
  if (_ownerPlayer) transform()->SetPositionAndRotation(_ownerPlayer->transform()->position(), OwnerBodyRotation());
  HugToClient();
  // The player's part runs by itself and is not awaited.
  if (_ownerPlayer && _ownerPlayer->playerController) _ownerPlayer->playerController->Hug().Forget();
  OnStartHugEvent.Invoke();
}

void Pet::OnFinishHug() {
  transform()->SetPosition(_prevPosition);
  if (_petUI) _petUI->gameObject()->SetActive(true);
  _isInteracting = false;
}

void Pet::Feed() {
  _isInteracting = true;
  // The pet eats where it stands, so unlike a hug there is no position to restore; the
  // "OnFinishFeeding" event ends it.
  if (_animator) _animator->SetTrigger(kPetEat);
}

void Pet::OnFinishFeeding() { _isInteracting = false; }

void Pet::Photo() {
  _isInteracting = true;
  // Shares the saved position with Hug(), so the two must not overlap. No animation event ends the
  // photo: OnFinishPhoto() has to be called.
  _prevPosition = transform()->position();
  if (_ownerPlayer) transform()->SetPositionAndRotation(_ownerPlayer->transform()->position(), OwnerBodyRotation());
  PlayIdleAni();
  if (_animator) _animator->SetBool(kPetPhoto, true);
  if (_ownerPlayer && _ownerPlayer->playerController) _ownerPlayer->playerController->Photo();
}

void Pet::OnFinishPhoto() {
  transform()->SetPosition(_prevPosition);
  if (_animator) _animator->SetBool(kPetPhoto, false);
  if (_ownerPlayer && _ownerPlayer->playerController) _ownerPlayer->playerController->FinishPhoto();
  _isInteracting = false;
}

bool Pet::OnAnimationEvent(const std::string& functionName, const Engine::AnimationEvent&) {
  // The result tells the caller whether the event was handled here; other names are left to it.
  if (functionName == "OnFinishHug") {
    OnFinishHug();
  } else if (functionName == "OnFinishFeeding") {
    OnFinishFeeding();
  } else {
    return false;
  }
  return true;
}

Engine::Routine Pet::PromptForCare() {
  // Also true once the pet is gone, so the wait cannot hang on a destroyed pet.
  const auto free = [self = Engine::Ref<Pet>(this)] { return !self || self->IsFree(); };
  const auto openCare = [ui = _petUI] {
    if (ui) ui->ActivateInteractionUI();
  };
  co_await Engine::WaitForSeconds(INTERACTION_HUG);
  co_await Engine::WaitUntil(free);
  NPCDialogUI::Show(kPromptSpeaker, "안아주세요!", "안아주러 가기", "다음에", false, true, openCare);
  // The constants count from the start of the routine, so each later wait is a difference: with 60
  // for the hug and 150 for the feeding, this waits 90. Time spent waiting for a free pet comes on
  // top and delays the prompts that follow.
  co_await Engine::WaitForSeconds(INTERACTION_FEED - INTERACTION_HUG);
  co_await Engine::WaitUntil(free);
  NPCDialogUI::Show(kPromptSpeaker, "배고파요... 밥 주세요~", "밥주러 가기", "다음에", false, true, openCare);
  co_await Engine::WaitForSeconds(INTERACTION_WALK - INTERACTION_FEED);
  // Asks only in this scene and does not wait for a free pet. It is a plain message that stays
  // until tapped.
  if (Engine::SceneManager::GetActiveScene().name() == "MiboHome")
    NPCDialogUI::Show(kPromptSpeaker, "웬들 타운으로 나가볼까요? 궁금해요! 우리 나가봐요!", false, false);
}

void Pet::CloseDialogPopup() {
  if (_dialogUI) Engine::Destroy(_dialogUI->gameObject());
  _dialogUI = nullptr;
}

UI::DialogPopupUI* Pet::CreateDialogUI(float width, float height, const std::string& name, const std::string& content,
                                       std::function<void()> onClick) {
  // The old popup goes first, so there is never more than one; it is gone even if the blueprint is
  // missing and the result is null.
  CloseDialogPopup();
  auto* blueprint = Engine::Resources::Load<UI::DialogPopupUI>(kDialogPopupBlueprint);
  if (!blueprint) return nullptr;
  _dialogUI = Engine::Instantiate(blueprint, _petUI ? _petUI->transform() : nullptr);
  _dialogUI->Init(width, height, name, content, false, "", {});
  if (UI::NotificationPanel* panel = _dialogUI->NotificationMng()) {
    // The time has to be set before StartTimer() starts the countdown.
    panel->SetTimer(kPetDialogAutoClose);
    _dialogUI->StartTimer();
  }
  if (Engine::Button* panelButton = _dialogUI->PanelButton(); panelButton && onClick)
    panelButton->onClick.AddListener([onClick] { onClick(); });
  return _dialogUI.get();
}

UI::DialogPopupUI* Pet::CreateDialogUIWithButton(float width, float height, const std::string& content,
                                                 const std::string& buttonText, std::function<void()> action) {
  CloseDialogPopup();
  auto* blueprint = Engine::Resources::Load<UI::DialogPopupUI>(kDialogPopupBlueprint);
  if (!blueprint) return nullptr;
  _dialogUI = Engine::Instantiate(blueprint, _petUI ? _petUI->transform() : nullptr);
  _dialogUI->Init(width, height, "펫", content, true, buttonText, std::move(action));
  if (UI::NotificationPanel* panel = _dialogUI->NotificationMng()) {
    // Ten seconds instead of three, as the user has a choice to make here.
    panel->SetTimer(kPetButtonDialogAutoClose);
    _dialogUI->StartTimer();
  }
  return _dialogUI.get();
}

void Pet::OnDisable() {
  CloseDialogPopup();
  if (!_petUI) return;
  if (_interactionRoutine) StopCoroutine(_interactionRoutine);
  // Clears the handle so that a later Init() does not try to stop a routine that has already
  // ended.
  _interactionRoutine = {};
  // A pet replaced by a new one goes after the new one took the HUD: it is the successor's now.
  if (_petUI->Owner() && _petUI->Owner() != this) return;
  _petUI->OnClickCloseButton();
  _petUI->gameObject()->SetActive(false);
}

// ---- hide-and-seek ----

void Pet::MoveToDestination(Engine::Vector3 target) {
  _isInteracting = true;
  // Otherwise LateUpdate() would pull the pet back to its owner during the run. Following, the HUD
  // and the interacting flag stay this way through Hide() and OnFound() until FinishMinigame()
  // restores them.
  _shouldFollowPlayer = false;
  if (_animator) _animator->SetBool(kPetRun, true);
  if (_petUI) {
    _petUI->DeactiveButton(false);
    _petUI->gameObject()->SetActive(false);
  }
  StartCoroutine(RunToDestination(transform()->position(), target));
}

Engine::Routine Pet::RunToDestination(Engine::Vector3 start, Engine::Vector3 target) {
  double elapsed = 0;
  while (elapsed < kMoveToDestinationSeconds) {
    const Engine::Vector3 toTarget = target - transform()->position();
    // A direction of almost zero length has no rotation, so the pet keeps its last one there.
    if (toTarget.sqrMagnitude() > 1e-6f) transform()->SetRotation(Engine::Quaternion::LookRotation(toTarget));
    // Measured from the fixed start, the pace is even: at half the time the pet is halfway. The
    // last step in the loop falls short of 1, so the exact target is set after it.
    transform()->SetPosition(Engine::Vector3::Lerp(start, target, static_cast<float>(elapsed / kMoveToDestinationSeconds)));
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
  }
  transform()->SetPosition(target);
  if (_animator) {
    // Follow() may have left the walk on when it was switched off, so both are cleared.
    _animator->SetBool(kPetWalk, false);
    _animator->SetBool(kPetRun, false);
  }
}

void Pet::Hide(Engine::Transform& place) {
  // Kinematic, so that gravity and collisions do not push the pet out of its hiding place.
  if (_rigidbody) _rigidbody->SetIsKinematic(true);
  transform()->SetParent(&place, false);
  // With the local position, rotation and scale reset, the pet sits exactly on the place and takes
  // over its size.
  transform()->SetLocalPosition(Engine::Vector3::zero());
  transform()->SetLocalRotation(Engine::Quaternion::identity());
  transform()->SetLocalScale(Engine::Vector3::one());
  OnSetAnimatorState("coverEyes");
}

void Pet::OnFound() {
  if (_ownerPlayer) {
    Engine::Vector3 toOwner = _ownerPlayer->transform()->position() - transform()->position();
    // Turns the pet to face its owner, unless both are at the same spot.
    if (toOwner.sqrMagnitude() > 1e-6f) transform()->SetRotation(Engine::Quaternion::LookRotation(toOwner));
  }
  if (_animator) _animator->SetTrigger("found");
  if (_petUI) _petUI->GiveMinigameReward();
}

void Pet::FinishMinigame() {
  // Leaves the hiding place first, keeping its world position; the scale of 2 then replaces the
  // one set by Hide().
  transform()->SetParent(nullptr, true);
  transform()->SetLocalScale(Engine::Vector3::one() * 2);
  _shouldFollowPlayer = true;
  PlayIdleAni();
  if (_rigidbody) _rigidbody->SetIsKinematic(false);
  if (_petUI) {
    _petUI->SetDisableMinigameButton();
    _petUI->ActiveButton(false);
    _petUI->gameObject()->SetActive(true);
  }
  PlaceBesideOwner();
  // The event fires while the pet still counts as interacting; the flag is released last.
  OnFinishHideEvent.Invoke();
  _isInteracting = false;
}

}  // namespace Plimora
