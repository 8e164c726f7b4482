// The controller's set-up and frame step: keyboard use, movement, turning, gravity, jumps, swimming
// and the animator parameters that follow the stick.
#include "plimora/avatar/PlayerController.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputFieldBase.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/JoystickController.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/companions/Pet.h"
#include "plimora/core/Client.h"
#include "plimora/core/Utility.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/ui/MinimapController.h"
#include "plimora/ui/MinimapUI.h"

namespace Plimora {

using Engine::Animator;
// The strings must match the animator's state and parameter names exactly, case included (note
// "coverEyes"). The hashes serve both as local animator keys and as the values reported through
// OnEmotionPlay.
const int PlayerController::RUN = Animator::StringToHash("Run");
const int PlayerController::WALK = Animator::StringToHash("Walk");
const int PlayerController::JUMP = Animator::StringToHash("Jump");
const int PlayerController::HUG = Animator::StringToHash("Hug");
const int PlayerController::COVEREYES = Animator::StringToHash("coverEyes");
const int PlayerController::PHOTO = Animator::StringToHash("Photo");
const int PlayerController::SWIM = Animator::StringToHash("Swim");
const int PlayerController::SWIM_BLEND = Animator::StringToHash("Swim_Blend");
const int PlayerController::BOARD = Animator::StringToHash("Board");
const int PlayerController::BOARD_JUMP = Animator::StringToHash("Board_Jump");
const int PlayerController::SKATE_JUMP = Animator::StringToHash("Skateboard_Jump");
const int PlayerController::MIRROR = Animator::StringToHash("Mirror");
const int PlayerController::TUG_START = Animator::StringToHash("Tug_Start");
const int PlayerController::TUG_ACTION = Animator::StringToHash("Tug_Action");
const int PlayerController::CHANGE_COSTUME = Animator::StringToHash("Change_Costume");
const int PlayerController::DRIVE = Animator::StringToHash("Drive");
const int PlayerController::DRIVE_JUMP = Animator::StringToHash("Drive_Jump");

namespace {

// CalculateDirection uses this to fix the heading while the map covers the screen. A missing
// controller or panel counts as not shown.
bool FullScreenMinimapShown() {
  if (!UI::MinimapController::IsShowable()) return false;
  const UI::MinimapController* minimap = UI::MinimapController::Instance();
  const UI::MinimapUI* panel = minimap && minimap->IsShow() ? minimap->MinimapUI() : nullptr;
  return panel && panel->IsFullScreen();
}

Pet* ClientPet() {
  const Client* client = Client::GetInstance();
  const Player* player = client ? client->Player() : nullptr;
  return player ? player->pet.get() : nullptr;
}

}  // namespace

PlayerController::PlayerController(const PlayerController& other) = default;

// Replaces the default of _originSpeed with the _moveSpeed in force when the object wakes.
void PlayerController::Awake() { _originSpeed = _moveSpeed; }

// A body set before the camera controller was found could not be handed to it in SetAvatar, so the
// target is passed again here.
void PlayerController::Start() {
  if (!_cameraController) Init();
  if (_cameraController && _avatar) _cameraController->SetTargetAvatar(_avatar.get());
}

void PlayerController::Init() {
  _characterController = GetComponent<Engine::CharacterController>();
  _animator = GetComponentInChildren<Animator>();
  Client* client = Client::GetInstance();
  _cameraController = client ? client->CameraController() : nullptr;
  if (_cameraController) _cameraController->Init();
}

// Clearing _isSwimming makes the next Swim() see a change if the player is in water, which sets
// the swim parameter and the tubes on the new body. A skateboard in use is equipped again on that
// body, with saveState false.
void PlayerController::SetAvatar(Avatar* avatar) {
  _avatar = avatar;
  _animator = avatar ? avatar->GetComponentInChildren<Animator>() : nullptr;
  if (_cameraController) _cameraController->SetTargetAvatar(avatar);
  _isSwimming = false;
  _isOnCar = false;
  if (_isOnSkate) OnSkateBoard(true, false);
}

Avatar* PlayerController::CurrentAvatar() const { return _avatar.get(); }

bool PlayerController::CanMove() const {
  const Client* client = Client::GetInstance();
  const JoystickController* joystick = client ? client->Joystick() : nullptr;
  return joystick && joystick->isActiveAndEnabled();
}

// Without a usable joystick the animator gets speed 0, which ends running and walking; movement,
// gravity and the jump cooldown all pause. Otherwise Swim comes before MovePlayer, so that the
// animation step inside it uses this frame's water state.
void PlayerController::Update() {
  if (!_avatar) return;
  if (!Network::NetworkManager::HasSignIn() && !TutorialManager::IsRunning()) return;
  if (!CanMove()) {
    UpdateAnimation(0);
    return;
  }
  Swim();
  MovePlayer();
  if (_timeToNextJump > 0) _timeToNextJump -= Engine::Time::deltaTime();
  FindTargets();
}

// The input field lookup runs only when the focus moves to another object; while it stays, the
// last answer holds. A focused text field thus blocks the keys until the focus leaves it, so
// typing a space does not jump.
void PlayerController::UpdateKeyboardUse() {
  Engine::GameObject* focused = Engine::EventSystem::current()->currentSelectedGameObject();
  if (!focused) {
    usableKeyboard = true;
  } else if (focused != selectedEventSystemSceneObject.get()) {
    usableKeyboard = focused->GetComponent<Engine::InputFieldBase>() == nullptr;
  }
  selectedEventSystemSceneObject = focused;
}

void PlayerController::MovePlayer() {
  UpdateKeyboardUse();
  if (!TutorialManager::IsRunning()) OnCar(OnRoad);
  // Jumping comes before the vertical velocity is read, so the jump speed goes into this frame's
  // Move.
  if (usableKeyboard && Engine::Input::GetKeyDown(Engine::KeyCode::Space)) Jump();
  const Engine::Vector3 direction = CalculateDirection();
  // The direction's length scales the speed: with the default _moveSpeed of 10, a half-pushed
  // stick moves the player 5 units a second.
  const float speed = OnRoad ? _moveSpeed * ONROADSPEED : _moveSpeed;
  const float ySpeed = UpdateVerticalVelocity();
  if (_characterController)
    _characterController->Move((direction * speed + Engine::Vector3::up() * ySpeed) * Engine::Time::deltaTime());
  // The body follows by copying the capsule's position, so this has to come after Move or it would
  // trail by a frame.
  if (_avatar) _avatar->transform()->SetPosition(transform()->position());
  if (!_isFirstPersonMode) LookForward(direction);
  _finalDirectionLength = direction.magnitude();
  UpdateAnimation(_finalDirectionLength);
}

// The keyboard fills in each axis on its own, only where the joystick gives exactly 0. The input
// is then turned by a heading: the player's own yaw in first person, 180 under the full-screen
// map, otherwise the camera's yaw. At 180, pushing the stick up moves the player towards negative
// z.
Engine::Vector3 PlayerController::CalculateDirection() {
  const Client* client = Client::GetInstance();
  const JoystickController* joystick = client ? client->Joystick() : nullptr;
  float horizontal = joystick ? joystick->GetHorizontalValue() : 0;
  float vertical = joystick ? joystick->GetVerticalValue() : 0;
  if (usableKeyboard && horizontal == 0) horizontal = Engine::Input::GetAxis("Horizontal");
  if (usableKeyboard && vertical == 0) vertical = Engine::Input::GetAxis("Vertical");

  float heading = 0;
  if (_isFirstPersonMode) {
    heading = transform()->eulerAngles().y;
  } else if (FullScreenMinimapShown()) {
    heading = 180;
  } else if (_cameraController) {
    heading = _cameraController->curYAngle();
  }
  const Engine::Quaternion turn = Engine::Quaternion::Euler(0, heading, 0);
  return turn * Engine::Vector3::forward() * vertical + turn * Engine::Vector3::right() * horizontal;
}

float PlayerController::UpdateVerticalVelocity() {
  // Not reset on landing: the last downward speed keeps the capsule pressed to the ground.
  if (_characterController && _characterController->isGrounded()) return _yVelocity;
  // With the defaults, a jump starts at 7.5 and loses 30 a second, so it peaks after 0.25 s.
  _yVelocity -= _gravity * Engine::Time::deltaTime();
  return _yVelocity;
}

// Turns player and body smoothly towards the movement; a zero direction keeps the last heading.
// Angle gives only 0 to 180, so the sign of x picks the side.
void PlayerController::LookForward(Engine::Vector3 direction) {
  if (direction.sqrMagnitude() <= std::numeric_limits<float>::denorm_min()) return;
  float target = Engine::Vector3::Angle(Engine::Vector3::forward(), direction);
  if (direction.x < 0) target = -target;
  const float current = transform()->eulerAngles().y;
  // Wrapped into -180 to 180 so that the turn takes the short way: from 350 to 10 the difference
  // of -340 becomes 20, and the damping aims at 370.
  float difference = target - current;
  while (difference > 180) difference -= 360;
  while (difference < -180) difference += 360;
  // Scaling the time step by the direction's length makes a lightly pushed stick turn the player
  // more slowly.
  const float heading = Engine::Mathf::SmoothDamp(current, current + difference, _turnSmoothVelocity, _turnSmooth,
                                                  MAX_TURN_SPEED, Engine::Time::deltaTime() * direction.magnitude());
  if (heading == 0) return;
  transform()->SetRotation(Engine::Quaternion::Euler(0, heading, 0));
  TurnBodyTo(heading);
}

void PlayerController::TurnBodyTo(float heading) {
  if (_avatar) _avatar->transform()->SetRotation(Engine::Quaternion::Euler(0, heading, 0));
}

// The speed here is the length of the input direction, not units per second. On the ground 0.5 and
// above runs, anything between 0 and 0.5 walks; in the air both flags are off.
void PlayerController::UpdateAnimation(float speed) {
  if (!_animator) return;
  const bool grounded = _characterController && _characterController->isGrounded();
  if (_isSwimming) {
    if (!_animator->GetBool(SWIM)) _animator->SetBool(SWIM, true);
    _animator->SetBool(RUN, false);
    _animator->SetBool(WALK, false);
    _animator->SetFloat(SWIM_BLEND, speed);
    // Water puts away the board and the car but leaves the BOARD parameter set here, so the other
    // branch can show the board again on dry ground.
    if (_animator->GetBool(BOARD)) ShowBoard(false);
    if (_animator->GetBool(DRIVE) && _avatar) _avatar->ActivateCar(false);
  } else {
    if (grounded && _animator->GetBool(BOARD) && !_isPlayingEmotionAnimation && !_animator->GetBool(DRIVE))
      ShowBoard(true);
    _animator->SetFloat(SWIM_BLEND, 0);
    _animator->SetBool(SWIM, false);
    _animator->SetBool(RUN, speed >= RUN_SPEED && grounded);
    _animator->SetBool(WALK, speed < RUN_SPEED && speed > 0 && grounded);
    if (MiboCar* car = _avatar ? _avatar->Car() : nullptr) car->Run(grounded && speed > 0);
  }
  // Any movement ends a running emote, in water as on land.
  if (speed > 0) ResetEmotionWithUI();
}

void PlayerController::ShowBoard(bool shown) {
  // Only a change is published: the networked avatar shares every one.
  Engine::GameObject* board = _avatar ? _avatar->SkateBoard() : nullptr;
  if (board && board->activeSelf() != shown) _avatar->OnActivateSkateBoard(shown);
}

// Acts only when the water state changes, so the tubes and the emote button are switched once on
// entering and once on leaving.
void PlayerController::Swim() {
  const bool inWater = IsInWater();
  if (inWater == _isSwimming) return;
  if (_animator) _animator->SetBool(SWIM, inWater);
  if (_avatar) _avatar->OnHandleTubes(inWater);
  _isSwimming = inWater;
  if (Client* client = Client::GetInstance(); client && client->EmotionButton())
    client->EmotionButton()->SetInteractable(!inWater);
}

// Looks one unit down from the player's position for the Water layer. Trigger colliders are
// ignored, so only solid water colliders count.
bool PlayerController::IsInWater() const {
  if (!Utility::NeedCheckInWaterScene()) return false;
  return Engine::Physics::Raycast(transform()->position(), -transform()->up(), 1.0f,
                                  Engine::LayerMask::GetMask("Water"), Engine::QueryTriggerInteraction::Ignore);
}

// Ignored in the air and for 0.8 s after the last jump. The player leaves any parent first, so the
// parent no longer carries it. Swimming takes precedence over the car and the skateboard, and the
// car over the skateboard.
void PlayerController::Jump() {
  if (_timeToNextJump > 0 || !_characterController || !_characterController->isGrounded()) return;
  transform()->SetParent(nullptr, true);
  _timeToNextJump = DELAY_GROUND_CHECK;
  _yVelocity = _jumpForce;
  ResetAllTriggerParameters();
  ResetEmotionUIButtons();
  const bool driving = _animator && _animator->GetBool(DRIVE);
  const bool swimming = _animator && _animator->GetBool(SWIM);
  if (driving && !swimming) {
    JumpCar();
  } else if (!_isOnSkate || swimming) {
    ReportPlay(JUMP);
    PlayState(JUMP);
  } else {
    JumpSkateBoard();
  }
  if (Pet* pet = ClientPet()) pet->Jump();
}

// Plays on the local animator only; a state that others should see needs ReportPlay as well, as in
// Jump.
void PlayerController::PlayState(int hash) {
  if (_animator) _animator->Play(hash);
}

}  // namespace Plimora
