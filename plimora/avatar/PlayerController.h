// PlayerController: moves the local player and drives its body's animator. Each frame it reads the
// joystick (or the keyboard axes), turns and moves the capsule with gravity and jumps, keeps the body
// on the capsule, switches between walking, running, swimming, the skateboard and the car, and
// watches a cone in front of the player for targets (the camera's shoulder view). It plays emotes and
// the poses features ask for and reports every state it starts by hash through OnEmotionPlay, which
// the networked avatar shares. Lives on the player's object beside a CharacterController; owned by
// it; main thread only.
//
//   controller->OnEmotionPlay.Add([](int hash) { Share(hash); });
//   controller->MovePosition(spawn, Engine::Quaternion::identity(), true);
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "plimora/avatar/CameraController.h"

namespace Plimora {

class Avatar;

class PlayerController : public Engine::Behaviour {
 public:
  static constexpr float DELAY_GROUND_CHECK = 0.8f;
  static constexpr float MAX_TURN_SPEED = 1000;
  static constexpr float RUN_SPEED = 0.5f;
  static constexpr float SPEED_MULTIPLIER = 1.8f;

  static const int RUN, WALK, JUMP, HUG, COVEREYES, PHOTO, SWIM, SWIM_BLEND, BOARD, BOARD_JUMP, SKATE_JUMP,
      MIRROR, TUG_START, TUG_ACTION, CHANGE_COSTUME, DRIVE, DRIVE_JUMP;

  // Tuning, set on the template.
  float _moveSpeed = 10;
  float ONROADSPEED = 1;
  float _jumpForce = 7.5f;
  float _gravity = 30;
  float _turnSmooth = 0.2f;
  float _playerFieldOfView = 45;
  float _viewDistance = 5;
  int _targetLayerMask = 0;
  Engine::Ref<Engine::Collider> _collider;

  bool isPlayingTugOfWar = false;
  bool OnRoad = false;
  bool usableKeyboard = true;

  // The animator hash of each state or parameter just played.
  Engine::Event<int> OnEmotionPlay;
  // A target entered the cone in minigame mode (the hide-and-seek game counts a found pet).
  Engine::Event<> OnFindPetEvent;

  PlayerController() = default;
  PlayerController(const PlayerController& other);

  // ---- set-up ----
  void Init();
  void SetAvatar(Avatar* avatar);
  void SetAnimator(Engine::Animator* animator) { _animator = animator; }
  Avatar* CurrentAvatar() const;
  Engine::Animator* CurrentAnimator() const { return _animator.get(); }

  // ---- state ----
  // The joystick exists and is active and enabled.
  bool CanMove() const;
  bool IsFirstPersonMode() const { return _isFirstPersonMode; }
  void SetIsFirstPersonMode(bool on) { _isFirstPersonMode = on; }
  float FinalDirectionLength() const { return _finalDirectionLength; }
  bool IsJumping() const { return _characterController && !_characterController->isGrounded(); }
  bool IsSwimming() const { return _isSwimming; }
  void SetIsSwimming(bool swimming) { _isSwimming = swimming; }
  bool IsPlayingTugOfWar() const { return isPlayingTugOfWar; }
  void SetIsPlayingTugOfWar(bool playing) { isPlayingTugOfWar = playing; }
  bool IsOnSkate() const { return _isOnSkate; }
  bool IsOnCar() const { return _isOnCar; }
  bool HasTarget() const { return _hasTarget; }
  bool IsPlayingEmotionAnimation() const { return _isPlayingEmotionAnimation; }
  float MoveSpeed() const { return _moveSpeed; }
  float YVelocity() const { return _yVelocity; }
  Engine::Collider* ControllerCollider() const { return _collider.get(); }

  // ---- frame ----
  void Awake() override;
  // The client root registers after its player wakes: the rig is taken here when Init found none.
  void Start() override;
  void Update() override;
  void MovePlayer();
  Engine::Vector3 CalculateDirection();
  float UpdateVerticalVelocity();
  void LookForward(Engine::Vector3 direction);
  void UpdateAnimation(float speed);
  void Swim();
  bool IsInWater() const;
  void Jump();

  // ---- board and car ----
  void OnSkateBoard(bool Equip, bool saveState);
  void SetPrevSkateState() { OnSkateBoard(prevSkateState, false); }
  void OnCar(bool Equip);
  void JumpCar();
  void JumpSkateBoard();

  // ---- emotes and poses ----
  void PlayEmotionAnimation(const std::string& clipName);
  void ResetEmotionWithUI();
  void ResetEmotionUIButtons();
  void ResetAllTriggerParameters();
  Engine::Task<> Hug();
  void Photo();
  void FinishPhoto();
  void CoverEyes();
  void OpenEyes();
  void OnSitOnBench(const Engine::Transform& target);
  void OnLieOnBed(const Engine::Transform& target);
  void OnPlayTugOfWarIdleAnimation();
  void OnResetTugOfWarParameters();
  void OnPlayTugOfWarAnimation(const std::string& clipname);
  // An empty path takes the costume set off at once; otherwise the change plays over 2.6 s.
  Engine::Task<> ChangeCostumeSet(std::string path);

  // ---- places and teleports ----
  void MovePosition(const Engine::Transform& target, bool moveWithPet);
  // Also leaves any parent and runs one movement step, which puts the body at the new place.
  void MovePosition(Engine::Vector3 position, Engine::Quaternion rotation, bool moveWithPet);
  void EnterStore(CameraController::CameraState cameraState);
  void ExitStore();
  void ReadyMinigame(const Engine::Transform& pointToMove);
  void ExitMinigame();
  void OnSetCheckPoint(Engine::Vector3 position) { _checkPoint = position; }
  void OnMoveToCheckPoint();
  // Knock-back along the velocity's direction for half a second.
  void Hit(Engine::Vector3 velocity);

  // ---- targets ----
  void FindTargets();
  void AddTarget(Engine::Collider* target);
  void RemoveTarget();
  void ImmediatelyRemoveTarget();

 private:
  void UpdateKeyboardUse();
  void ReportPlay(int hash) { OnEmotionPlay.Invoke(hash); }
  void PlayState(int hash);
  void ShowBoard(bool shown);
  void TurnBodyTo(float heading);
  Engine::Animator* SkateAnimator();
  Engine::Routine HitRoutine(Engine::Vector3 direction, float fallRate);

  Engine::Ref<Engine::CharacterController> _characterController;
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<CameraController> _cameraController;
  Engine::Ref<Avatar> _avatar;
  Engine::Ref<Engine::Animator> _skateAni;
  Engine::Ref<Engine::GameObject> selectedEventSystemSceneObject;
  float _yVelocity = 0;
  float _turnSmoothVelocity = 0;
  float _timeToNextJump = 0;
  float _finalDirectionLength = 0;
  float _originSpeed = 10;
  bool _isFirstPersonMode = false;
  bool _isMinigameMode = false;
  bool _hasTarget = false;
  bool _isSwimming = false;
  bool _isPlayingEmotionAnimation = false;
  bool _isOnSkate = false;
  bool prevSkateState = false;
  bool _isOnCar = false;
  Engine::Vector3 _checkPoint;
};

}  // namespace Plimora
