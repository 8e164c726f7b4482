// The rig's input step: one-finger drags rotate, two fingers pinch or rotate as their gesture was
// classified against the interface, the mouse variant, and the edit-mode move.
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/core/Application.h"
#include "engine/ui/EventSystem.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/ICameraMoverWithEditMode.h"
#include "plimora/avatar/JoystickController.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"
#include "plimora/ui/MinimapController.h"
#include "plimora/world/InteractionModule.h"

namespace Plimora {
namespace {

// Corrects by a single turn: -30 becomes 330 and 400 becomes 40, while 0 and 360 stay as they are.
// Input further out stays out of range.
float WrapAngle(float angle) {
  if (angle < 0) return angle + 360;
  if (angle > 360) return angle - 360;
  return angle;
}

// Turns 330 back into -30 so that RotateBy can clamp against a negative lower bound; unconverted,
// a pitch of 330 would be clamped to the upper limit of 30.
float Signed(float pitch) { return pitch > 180 ? pitch - 360 : pitch; }

bool MinimapShown() {
  const UI::MinimapController* minimap = UI::MinimapController::Instance();
  return minimap && minimap->IsShow();
}

}  // namespace

void CameraController::Update() {
  if (_currentCameraState == CameraState::None) return;
  if (!_isRotating && _player && _player->interactionModule) _player->interactionModule->UpdateDoorInteraction();
  Client* client = Client::GetInstance();
  // With a player outside stores and minigames the flag is cleared each frame, so setting it there
  // does not last.
  if (_player && !_player->IsInStore() && !(client && client->IsPlayingMinigame()))
    shouldUpdateYPositionWhileJumping = false;
  if (useMouseInput) {
    HandleMouse();
    return;
  }
  // With the minimap up, touches are not read but the edit-mode move still runs. HandleTouches
  // returns false only on the frame a lone finger lands on the interface.
  if (!MinimapShown() && !HandleTouches()) return;
  MoveWithEditMode();
}

bool CameraController::PlayerStandsStill() const {
  return _player && _player->playerController && _player->playerController->FinalDirectionLength() == 0;
}

bool CameraController::JoystickPressed() const {
  const Client* client = Client::GetInstance();
  return client && client->Joystick() && client->Joystick()->IsPressing();
}

bool CameraController::JumpButtonPressed() const {
  const Client* client = Client::GetInstance();
  return client && client->PlayerControlUI() && client->PlayerControlUI()->IsPressingJumpButton();
}

// False when the step ends early for this frame.
bool CameraController::HandleTouches() {
  const int count = Engine::Input::touchCount();
  if (count == 2) {
    HandleTwoTouches(Engine::Input::GetTouch(0), Engine::Input::GetTouch(1));
  } else if (count == 1) {
    isCheckTouch = false;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    // Only the landing is tested, so a drag begun on the scene may cross buttons. A finger landing
    // on the interface never reaches BeginDrag, and its later moves are dropped because
    // _isTouchingWithOneFinger stays false.
    if (touch.phase == Engine::TouchPhase::Began && Engine::EventSystem::current()->IsPointerOverGameObject(touch.fingerId))
      return false;
    HandleOneTouch(touch);
  } else {
    isCheckTouch = false;
    _isTouchingWithOneFinger = false;
  }
  return true;
}

// The first frame with two fingers classifies the gesture, and the result holds until the finger
// count changes. A standing player gets zoom only; otherwise, also with no player, two fingers can
// only rotate.
void CameraController::HandleTwoTouches(const Engine::Touch& t0, const Engine::Touch& t1) {
  _isTouchingWithOneFinger = false;
  if (!isCheckTouch) ClassifyGesture(t0, t1);
  if (_player && PlayerStandsStill()) {
    if (zoomCheck && !JoystickPressed()) Pinch(t0, t1);
    return;
  }
  if (!cameraRotate || JumpButtonPressed()) return;
  const Engine::Touch& driver = t1.position.x > t0.position.x ? t1 : t0;
  if (driver.phase == Engine::TouchPhase::Began) BeginDrag(driver.position);
  if (driver.phase == Engine::TouchPhase::Moved) RotateBy(driver.position - _inputPosition);
}

void CameraController::HandleOneTouch(const Engine::Touch& touch) {
  if (touch.phase == Engine::TouchPhase::Began) {
    _isTouchingWithOneFinger = true;
    _isRotating = false;
    BeginDrag(touch.position);
    return;
  }
  if (touch.phase != Engine::TouchPhase::Moved) return;
  if (!_player || !PlayerStandsStill() || JoystickPressed()) return;
  const Engine::Vector2 offset = touch.position - _inputPosition;
  // The offset runs from where the drag began, not from the last frame. After a two-finger gesture
  // the flag is false, so the finger left on the screen turns nothing until a new touch begins.
  if (_isTouchingWithOneFinger && offset.sqrMagnitude() >= 1e-10f) RotateBy(offset);
}

// The layer of the first interface hit at the position, -1 for none.
int CameraController::FirstHitLayer(Engine::Vector2 position, std::vector<Engine::RaycastResult>& results) {
  results.clear();
  eventDataCurrentPosition.position = position;
  Engine::EventSystem::current()->RaycastAll(eventDataCurrentPosition, results);
  return results.empty() || !results.front().gameObject ? -1 : results.front().gameObject->layer();
}

// Layer 5 under either finger turns both zoom and rotation off; layer 21 allows rotation alone.
// The first finger's layer 21 is provisional: with the second on layer 5 both end up off. Only two
// misses turn both back on.
void CameraController::ClassifyGesture(const Engine::Touch& t0, const Engine::Touch& t1) {
  isCheckTouch = true;
  const int first = FirstHitLayer(t0.position, fristTouchRayCastlist);
  if (first == kInterfaceLayer) {
    zoomCheck = cameraRotate = false;
    return;
  }
  if (first == kRotateOnlyLayer) {
    zoomCheck = false;
    cameraRotate = true;
  }
  const int second = FirstHitLayer(t1.position, secondtouchRayCastlist);
  if (second == kRotateOnlyLayer) {
    zoomCheck = false;
    cameraRotate = true;
  } else if (second == kInterfaceLayer) {
    zoomCheck = cameraRotate = false;
  } else if (first == -1 && second == -1) {
    zoomCheck = cameraRotate = true;
  }
}

void CameraController::BeginDrag(Engine::Vector2 position) {
  _inputPosition = position;
  // In first person the yaw restarts from the player's own heading, so the drag continues from
  // where the player faces now rather than from an older _yAngle.
  if (_currentCameraState == CameraState::FirstPerson && _player) _yAngle = WrapAngle(_player->transform()->eulerAngles().y);
  _xBeginAngle = _xAngle;
  _yBeginAngle = _yAngle;
}

// A drag across the full width turns 180 degrees and across the full height 90. On a
// 1080-pixel-high screen, from pitch 0, an offset.y of 540 gives -45, wraps to 315, is signed back
// to -45 and clamps to -30; in first person, where the floor is -50, it stays -45.
void CameraController::RotateBy(Engine::Vector2 offset) {
  if (_isRoadEditingMode) return;
  const float pitch = WrapAngle(_xBeginAngle + offset.y * -90.0f / static_cast<float>(Engine::Screen::height()));
  const float yaw = WrapAngle(_yBeginAngle + offset.x * 180.0f / static_cast<float>(Engine::Screen::width()));
  const bool firstPerson = _currentCameraState == CameraState::FirstPerson;
  const float clamped = Engine::Mathf::Clamp(Signed(pitch), firstPerson ? -50.0f : MIN_X_ANGLE, MAX_X_ANGLE);
  if (!firstPerson) preRotationEuler = transform()->localEulerAngles();
  SetRotation(clamped, yaw, 0);
  _isRotating = true;
}

// The factor is old distance over new: fingers closing from 400 to 200 give 2, which zooms out,
// and spreading gives less than 1. The checks on current prevent division by zero.
void CameraController::Pinch(const Engine::Touch& t0, const Engine::Touch& t1) {
  if (t0.phase == Engine::TouchPhase::Ended || t1.phase == Engine::TouchPhase::Ended) return;
  const float previous = Engine::Vector2::Distance(t0.position - t0.deltaPosition, t1.position - t1.deltaPosition);
  const float current = Engine::Vector2::Distance(t0.position, t1.position);
  if (_currentCameraState == CameraState::FirstPerson) {
    // First person ignores small pinches: 400 to 360 in one frame is 1.11 and leaves the mode, 400
    // to 380 is 1.05 and does not.
    if (current > 0 && previous / current > FIRSTVIEW_TO_BACKVIEW_THRESHOLD) OnExitFirstPersonMode();
    return;
  }
  if (previous != current && current > 0) ZoomCamera(previous / current);
}

void CameraController::HandleMouse() {
  const Engine::Vector3 mouse = Engine::Input::mousePosition();
  const Engine::Vector2 at{mouse.x, mouse.y};
  if (Engine::Input::GetMouseButtonDown(0)) {
    if (Engine::EventSystem::current()->IsPointerOverGameObject(-1)) return;
    _isTouchingWithOneFinger = true;
    BeginDrag(at);
  } else if (Engine::Input::GetMouseButton(0) && _isTouchingWithOneFinger) {
    RotateBy(at - _inputPosition);
  } else if (Engine::Input::GetMouseButtonUp(0)) {
    _isTouchingWithOneFinger = false;
  }
  MoveWithEditMode();
  const float wheel = Engine::Input::mouseScrollDelta().y;
  if (wheel == 0 || !PlayerStandsStill() || _currentCameraState == CameraState::ShoulderView) return;
  if (_currentCameraState == CameraState::FirstPerson) {
    if (wheel <= -1) OnExitFirstPersonMode();
    return;
  }
  // Only the wheel's direction counts: up multiplies the zoom by about 0.667, down by 1.5,
  // whatever the size of the scroll.
  ZoomCamera(wheel > 0 ? 1 / MOUSE_SCROLL_SPEED : MOUSE_SCROLL_SPEED);
}

void CameraController::MoveWithEditMode() {
  const auto* mover = dynamic_cast<const ICameraMoverWithEditMode*>(_cameraMoverWithEditMode.get());
  if (!mover) return;
  const JoystickController* joystick = mover->MoverJoystick();
  float h = joystick ? joystick->GetHorizontalValue() : 0;
  float v = joystick ? joystick->GetVerticalValue() : 0;
  if (h == 0) h = Engine::Input::GetAxis("Horizontal");
  if (v == 0) v = Engine::Input::GetAxis("Vertical");
  if (h == 0 && v == 0) return;
  // Using the yaw alone keeps the move level however far the camera is pitched.
  const Engine::Quaternion yaw = Engine::Quaternion::Euler(0, transform()->eulerAngles().y, 0);
  const Engine::Vector3 move = (yaw * Engine::Vector3::forward() * v + yaw * Engine::Vector3::right() * h) *
                               Engine::Time::deltaTime() * mover->MoverSpeed();
  transform()->SetPosition(transform()->position() + move);
}

}  // namespace Plimora
