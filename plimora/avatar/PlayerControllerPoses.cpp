// The controller's board and car, emotes and poses, teleports, the target cone and the knock-back.
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/avatar/SelectEmotionUI.h"
#include "plimora/avatar/SkateBtnUI.h"
#include "plimora/companions/Pet.h"
#include "plimora/core/Client.h"

namespace Plimora {
namespace {

Player* ClientPlayer() {
  Client* client = Client::GetInstance();
  return client ? client->Player() : nullptr;
}

// Gives null when the client, its player or the pet is missing, or when the pet is not following,
// so the teleports need only one check.
Pet* FollowingPet() {
  Player* player = ClientPlayer();
  return player && player->pet && player->pet->ShouldFollowPlayer() ? player->pet.get() : nullptr;
}

void ShowSkateButton(bool shown) {
  if (SkateBtnUI* skate = SkateBtnUI::Instance()) skate->gameObject()->SetActive(shown);
}

}  // namespace

// ---- board and car ----------------------------------------------------------------------------

void PlayerController::OnSkateBoard(bool Equip, bool saveState) {
  // A running emote is ended before the board changes. ResetEmotionUIButtons clears the flag
  // tested here, so a second call does not play Idle again.
  if (_isPlayingEmotionAnimation) {
    ReportPlay(Engine::Animator::StringToHash("Idle"));
    PlayState(Engine::Animator::StringToHash("Idle"));
    ResetEmotionUIButtons();
  }
  // Saved before _isOnSkate is overwritten, otherwise the state to return to would be lost.
  // Callers that must not disturb an earlier saved state pass false.
  if (saveState) prevSkateState = _isOnSkate;
  _isOnSkate = Equip;
  // Derived from the original speed and not from the current one, so mounting twice does not
  // multiply twice: 10 with a multiplier of 1.8 gives 18 after either call.
  _moveSpeed = Equip ? _originSpeed * SPEED_MULTIPLIER : _originSpeed;
  if (_animator) _animator->SetBool(BOARD, Equip);
  if (_avatar) _avatar->OnActivateSkateBoard(Equip);
}

// The car leaves _isOnSkate alone and only hides the board, which is how a rider gets the board
// back on leaving the car. A call that changes nothing returns before the avatar is asked to
// activate a car again.
void PlayerController::OnCar(bool Equip) {
  if (_isOnCar == Equip) return;
  _isOnCar = Equip;
  if (_animator) _animator->SetBool(DRIVE, Equip);
  if (!_avatar) return;
  _avatar->ActivateCar(Equip);
  ShowBoard(!Equip && _isOnSkate);
}

void PlayerController::JumpCar() {
  ReportPlay(DRIVE_JUMP);
  PlayState(DRIVE_JUMP);
  if (MiboCar* car = _avatar ? _avatar->Car() : nullptr) car->Jump();
}

void PlayerController::JumpSkateBoard() {
  ReportPlay(BOARD_JUMP);
  ShowBoard(true);
  PlayState(BOARD_JUMP);
  if (Engine::Animator* skate = SkateAnimator()) skate->Play(SKATE_JUMP);
}

// Looked up on first use and then kept. A failed search is not remembered, so a board that appears
// later is still found.
Engine::Animator* PlayerController::SkateAnimator() {
  if (!_skateAni && _avatar && _avatar->SkateBoard())
    _skateAni = _avatar->SkateBoard()->GetComponentInChildren<Engine::Animator>(true);
  return _skateAni.get();
}

// ---- emotes and poses -------------------------------------------------------------------------

void PlayerController::PlayEmotionAnimation(const std::string& clipName) {
  Player* player = GetComponent<Player>();
  if (_animator) ResetAllTriggerParameters();
  // When the clip cannot be played, nothing is reported, the flag stays clear and the board stays
  // as it was; only the triggers have been reset.
  if (!PlayAvatarAnimation(player, clipName)) return;
  ReportPlay(Engine::Animator::StringToHash(clipName));
  _isPlayingEmotionAnimation = true;
  // Hides the board without dismounting: _isOnSkate and the move speed keep their values during
  // the emote.
  ShowBoard(false);
}

void PlayerController::ResetEmotionWithUI() {
  if (!_isPlayingEmotionAnimation) return;
  PlayState(Engine::Animator::StringToHash("Idle"));
  ResetEmotionUIButtons();
}

// The one place here that clears the emote flag. The flag is cleared even when there is no client
// or picker, so a missing UI cannot leave the player stuck in an emote.
void PlayerController::ResetEmotionUIButtons() {
  if (!_isPlayingEmotionAnimation) return;
  Client* client = Client::GetInstance();
  if (SelectEmotionUI* picker = client ? client->PlayerEmotionUI() : nullptr) {
    if (picker->gameObject()->activeInHierarchy()) {
      picker->OnResetButtons();
    } else {
      picker->AllToggleOff();
    }
  }
  _isPlayingEmotionAnimation = false;
}

void PlayerController::ResetAllTriggerParameters() {
  if (_animator) _animator->ResetAllTriggers();
}

Engine::Task<> PlayerController::Hug() {
  PlayState(HUG);
  ReportPlay(HUG);
  const auto controller = _animator ? _animator->runtimeAnimatorController() : nullptr;
  if (!controller) co_return;
  for (const auto& clip : controller->animationClips()) {
    if (!clip || clip->name() != "Hug") continue;
    // The controller may be destroyed during the wait, so the routine goes on through a reference
    // it can test instead of through this.
    const Engine::Ref<PlayerController> self(this);
    // The clip length is cut to whole milliseconds: 2.3456 s becomes 2345 ms and a wait of 2.345
    // s.
    co_await Engine::Delay(std::floor(clip->length() * 1000) / 1000.0);
    if (self) self->ResetEmotionUIButtons();
    co_return;
  }
}

// Dismounts and saves the board state, which FinishPhoto restores; the two are meant to be called
// as a pair.
void PlayerController::Photo() {
  OnSkateBoard(false, true);
  if (_animator) _animator->SetBool(PHOTO, true);
}

void PlayerController::FinishPhoto() {
  if (_animator) _animator->SetBool(PHOTO, false);
  SetPrevSkateState();
}

void PlayerController::CoverEyes() {
  // Turns the player to heading 0 in the world. OpenEyes does not bring the old heading back.
  transform()->SetRotation(Engine::Quaternion::identity());
  if (_animator) _animator->SetBool(COVEREYES, true);
}

void PlayerController::OpenEyes() {
  if (_animator) _animator->SetBool(COVEREYES, false);
}

void PlayerController::OnSitOnBench(const Engine::Transform& target) {
  MovePosition(target, false);
  PlayState(Engine::Animator::StringToHash("Sit"));
}

void PlayerController::OnLieOnBed(const Engine::Transform& target) {
  MovePosition(target, false);
  PlayState(Engine::Animator::StringToHash("Lie"));
}

void PlayerController::OnPlayTugOfWarIdleAnimation() {
  if (!_animator) return;
  const Client* client = Client::GetInstance();
  // Team 0 gets the mirrored pose; without a client there is no mirroring. The side is set before
  // TUG_START, so it is already right when the pose begins.
  _animator->SetBool(MIRROR, client && client->MultiSessionTeamIndex() == 0);
  _animator->SetBool(TUG_START, true);
}

void PlayerController::OnResetTugOfWarParameters() {
  if (!_animator) return;
  for (int parameter : {TUG_START, TUG_ACTION, MIRROR}) _animator->SetBool(parameter, false);
}

void PlayerController::OnPlayTugOfWarAnimation(const std::string& clipname) {
  if (_animator) _animator->SetBool(clipname, true);
}

Engine::Task<> PlayerController::ChangeCostumeSet(std::string path) {
  // An empty path skips the animation and the waits, and leaves the joystick and the board alone.
  if (path.empty()) {
    if (_avatar) _avatar->ApplyCostumeSet("");
    co_return;
  }
  // The path is taken by value because the routine outlives the call, and the controller is held
  // by a reference that is tested after both waits.
  const Engine::Ref<PlayerController> self(this);
  ShowSkateButton(false);
  OnSkateBoard(false, true);
  Client::StopJoystick();
  if (_animator) _animator->SetBool(CHANGE_COSTUME, true);

  // The set is swapped 1.1 s into the animation. The controls come back after a further 1.5 s, 2.6
  // s from the start.
  co_await Engine::Delay(1.1);
  if (!self) co_return;
  if (self->_avatar) self->_avatar->ApplyCostumeSet(path);
  if (self->_animator) self->_animator->SetBool(CHANGE_COSTUME, false);

  co_await Engine::Delay(1.5);
  if (!self) co_return;
  Client::ActivateJoystick();
  self->SetPrevSkateState();
  ShowSkateButton(true);
}

// ---- places and teleports ---------------------------------------------------------------------

void PlayerController::MovePosition(const Engine::Transform& target, bool moveWithPet) {
  // The character controller is off while the transform jumps and on again afterwards. This
  // overload also places and turns the body, runs no movement step and keeps the parent.
  if (_characterController) _characterController->SetEnabled(false);
  transform()->SetPosition(target.position());
  transform()->SetLocalRotation(target.rotation());
  if (_avatar) _avatar->transform()->SetPositionAndRotation(target.position(), target.rotation());
  if (Pet* pet = moveWithPet ? FollowingPet() : nullptr) pet->transform()->SetPosition(transform()->position());
  if (_characterController) _characterController->SetEnabled(true);
}

void PlayerController::MovePosition(Engine::Vector3 position, Engine::Quaternion rotation, bool moveWithPet) {
  if (_characterController) _characterController->SetEnabled(false);
  transform()->SetPositionAndRotation(position, rotation);
  if (Pet* pet = moveWithPet ? FollowingPet() : nullptr) pet->transform()->SetPosition(position);
  if (_characterController) _characterController->SetEnabled(true);
  // Leaves the parent but keeps the world pose just set. The controller must be enabled again by
  // now, because MovePlayer takes a movement step at once; the body's rotation is not set here.
  transform()->SetParent(nullptr, true);
  MovePlayer();
}

void PlayerController::EnterStore(CameraController::CameraState cameraState) {
  // Applies the current board state again, which ends a running emote. Nothing is saved, so the
  // state ReadyMinigame stored just before survives until ExitMinigame.
  OnSkateBoard(_isOnSkate, false);
  if (_cameraController) _cameraController->SaveAndChangeState(cameraState);
}

void PlayerController::ExitStore() {
  if (_cameraController) _cameraController->ChangeToSavedState();
}

void PlayerController::ReadyMinigame(const Engine::Transform& pointToMove) {
  OnSkateBoard(false, true);
  MovePosition(pointToMove, true);
  _isMinigameMode = true;
  EnterStore(CameraController::CameraState::FirstPerson);
}

void PlayerController::ExitMinigame() {
  ExitStore();
  SetPrevSkateState();
  _isMinigameMode = false;
}

void PlayerController::OnMoveToCheckPoint() {
  MovePosition(_checkPoint, Engine::Quaternion::Euler(0, 180, 0), true);
  // The pose overload of MovePosition does not turn the body, so it is turned separately to the
  // same 180 degrees.
  TurnBodyTo(180);
}

void PlayerController::Hit(Engine::Vector3 velocity) {
  // Only the direction of the velocity counts, not its length. A zero velocity is kept as zero and
  // the routine then moves nothing.
  const bool still = velocity == Engine::Vector3::zero();
  StartCoroutine(HitRoutine(still ? Engine::Vector3::zero() : velocity.normalized(), still ? 0.0f : 2.0f));
}

Engine::Routine PlayerController::HitRoutine(Engine::Vector3 direction, float fallRate) {
  constexpr float kDuration = 0.5f;
  float force = 1;
  float elapsed = 0;
  while (true) {
    const float dt = Engine::Time::deltaTime();
    elapsed += dt;
    // With a fall rate of 2 the force goes from 1 to 0 in exactly the 0.5 s the routine lasts. The
    // clamp keeps a long last frame from turning the push into a pull.
    force = std::max(0.0f, force - dt * fallRate);
    if (_characterController) _characterController->Move(direction * force);
    if (elapsed >= kDuration) co_return;
    co_await Engine::NextFrame();
  }
}

// ---- targets ----------------------------------------------------------------------------------

void PlayerController::FindTargets() {
  const std::vector<Engine::Collider*> found =
      Engine::Physics::OverlapSphere(transform()->position(), _viewDistance, _targetLayerMask);
  if (!found.empty()) {
    Engine::Collider* first = found.front();
    const Engine::Vector3 toTarget = (first->transform()->position() - transform()->position()).normalized();
    const float halfAngle = _playerFieldOfView * 0.5f * Engine::Mathf::Deg2Rad;
    // Both vectors have length 1, so the dot product is the cosine of the angle between them, and
    // a larger cosine means a smaller angle. With a field of view of 50 degrees the limit is cos
    // 25 = 0.906: a target at 20 degrees (0.940) is inside, one at 30 (0.866) is not.
    if (std::cos(halfAngle) < Engine::Vector3::Dot(toTarget, transform()->forward())) {
      AddTarget(first);
      return;
    }
  }
  RemoveTarget();
}

void PlayerController::AddTarget(Engine::Collider* /*target*/) {
  // A target that stays in the cone is reported again by later searches; this check lets the
  // camera change and the event happen once per lock.
  if (_hasTarget) return;
  _hasTarget = true;
  if (_cameraController) _cameraController->EnterShoulderViewMode();
  if (_isMinigameMode) OnFindPetEvent.Invoke();
}

void PlayerController::RemoveTarget() {
  if (_hasTarget) ImmediatelyRemoveTarget();
}

// Leaves the shoulder view whether or not a target was held; RemoveTarget is the guarded way in.
void PlayerController::ImmediatelyRemoveTarget() {
  _hasTarget = false;
  if (_cameraController) _cameraController->ExitShoulderViewMode();
}

}  // namespace Plimora
