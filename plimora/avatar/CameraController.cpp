// The rig's set-up, state switches, zoom, rotation and the late-frame follow.
#include "plimora/avatar/CameraController.h"

#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/ISyncCamera.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"

namespace Plimora {
namespace {

// Adds or removes a single turn, so -30 becomes 330 and 370 becomes 10; exactly 360 is left alone.
float Wrap(float angle) {
  if (angle < 0) return angle + 360;
  if (angle > 360) return angle - 360;
  return angle;
}

// Compares the squared length, so vectors shorter than about 0.00001 count as zero. QuarterStep
// uses this to tell whether a rotation has been saved.
bool IsZero(Engine::Vector3 v) { return v.sqrMagnitude() < 1e-10f; }

void SetObjectActive(Engine::Camera* camera, bool active) {
  if (camera) camera->gameObject()->SetActive(active);
}

}  // namespace

CameraController::CameraController(const CameraController& other) = default;

// A state switched before Init must already place the camera at its quarter distance.
void CameraController::Awake() {
  if (_camera) _initialLocalPosition = _camera->transform()->localPosition();
}

void CameraController::Init() {
  _camera = GetComponentInChildren<Engine::Camera>(true);
  if (_camera) {
    // The depth flag is added to the existing mode, so other flags already set on the camera
    // survive.
    _camera->SetDepthTextureMode(_camera->depthTextureMode() | Engine::DepthTextureMode::Depth);
    _camera->SetEventMask(_inputEventLayerMask);
    // Whatever sits first below the camera is taken as the sub camera, so the order of the
    // children matters.
    _subCam = _camera->transform()->childCount() > 0 ? _camera->transform()->GetChild(0)->gameObject() : nullptr;
  }
  _prevCameraState = CameraState::None;
  // The state has to be set before SetRotation below, which picks its target by state and does
  // nothing in None.
  _currentCameraState = CameraState::Quarter;
  const Engine::Vector3 angles = transform()->eulerAngles();
  SetRotation(Wrap(angles.x), Wrap(angles.y), 0);
  if (_player) {
    const auto cameras = _player->GetComponentsInChildren<Engine::Camera>(true);
    // The player's cameras are told apart only by their order: the first serves first person, the
    // second the shoulder view. Either may be missing.
    _firstPersonCamera = cameras.size() > 0 ? cameras[0] : nullptr;
    _shoulderViewCamera = cameras.size() > 1 ? cameras[1] : nullptr;
    if (_firstPersonCamera)
      _firstPersonCamera->SetDepthTextureMode(_firstPersonCamera->depthTextureMode() | Engine::DepthTextureMode::Depth);
  }
  // This position is the reference for zoom 1; QuarterStep, RoadEditStep and ZoomCamera scale from
  // it.
  if (_camera) _initialLocalPosition = _camera->transform()->localPosition();
  _curZoom = 1;
}

// ---- states -----------------------------------------------------------------------------------

void CameraController::ChangeCameraState(CameraState state) {
  // The new state is stored before its step runs, because SetRotation, called from within several
  // steps, acts on the current state.
  _prevCameraState = _currentCameraState;
  _currentCameraState = state;
  UpdateCameraState(state);
}

// Differs from ChangeCameraState in also remembering the state being left, for ChangeToSavedState
// to return to.
void CameraController::SaveAndChangeState(CameraState state) {
  _savedState = _prevCameraState = _currentCameraState;
  _currentCameraState = state;
  UpdateCameraState(state);
}

void CameraController::ChangeToSavedState() {
  // With nothing saved, the current state is entered again, which resets its camera placement.
  if (_savedState == CameraState::None) _savedState = _currentCameraState;
  const CameraState target = _savedState;
  _prevCameraState = _currentCameraState;
  _currentCameraState = target;
  UpdateCameraState(target);
  // A saved RoadEdit is used once and then forgotten. Other states stay saved, so a second call
  // returns to the same one.
  if (_savedState == CameraState::RoadEdit) _savedState = CameraState::None;
}

void CameraController::UpdateCameraState(CameraState state) {
  switch (state) {
    // None moves nothing; it only stores the rig's angles, which a later QuarterStep or BackStep
    // applies.
    case CameraState::None: preRotationEuler = transform()->localEulerAngles(); break;
    case CameraState::Quarter: QuarterStep(); break;
    case CameraState::Back: BackStep(); break;
    case CameraState::FirstPerson: FirstPersonStep(); break;
    case CameraState::ShoulderView: ShoulderViewStep(); break;
    case CameraState::RoadEdit: RoadEditStep(); break;
  }
}

void CameraController::EnterShoulderViewMode() { ChangeCameraState(CameraState::ShoulderView); }

// Swapping makes the state before the shoulder view current again: after Back then ShoulderView,
// the current state is Back and the previous one ShoulderView. The step then runs for the restored
// state.
void CameraController::ExitShoulderViewMode() {
  SetObjectActive(_shoulderViewCamera.get(), false);
  std::swap(_currentCameraState, _prevCameraState);
  UpdateCameraState(_currentCameraState);
}

void CameraController::OnExitFirstPersonMode() {
  // Has to come first, since it stores the avatar's yaw in preRotationEuler, and BackStep turns
  // the rig to that yaw.
  LeaveFirstPerson();
  ChangeCameraState(CameraState::Back);
}

// The road category enters the road view and any other category leaves it. Repeated road calls
// return early, as a second entry would save RoadEdit itself as the state to go back to.
void CameraController::EditCameraviewMode(int categoryCode) {
  if (categoryCode == kRoadCategoryCode) {
    if (_isRoadEditingMode) return;
    _isRoadEditingMode = true;
    _prevCameraState = _savedState = _currentCameraState;
    _currentCameraState = CameraState::RoadEdit;
    RoadEditStep();
  } else if (_isRoadEditingMode) {
    _isRoadEditingMode = false;
    ChangeToSavedState();
  }
}

void CameraController::EndRoadEditCameraView() {
  // Without this guard, a call outside road editing would still switch to the saved state.
  if (!_isRoadEditingMode) return;
  _isRoadEditingMode = false;
  ChangeToSavedState();
}

// While the flag is set, LateUpdate stops following the avatar and ZoomCamera no longer switches
// states. It is independent of _isRoadEditingMode, so both can be on at once.
void CameraController::StartEditingMode(Engine::Component* mover) {
  _cameraMoverWithEditMode = mover;
  _isEditingMode = true;
}

void CameraController::FinishEditingMode() {
  _cameraMoverWithEditMode = nullptr;
  _isEditingMode = false;
}

// ---- switch steps -----------------------------------------------------------------------------

void CameraController::QuarterStep() {
  // Runs before preRotationEuler is read, because leaving first person replaces it with the
  // avatar's yaw.
  if (_firstPersonCamera && _firstPersonCamera->gameObject()->activeSelf()) LeaveFirstPerson();
  // A zero vector stands for no saved rotation and gives the default yaw of 135; a saved one keeps
  // its pitch and yaw but drops the roll.
  if (IsZero(preRotationEuler)) {
    SetRotation(0, 135, 0);
  } else {
    SetRotation(preRotationEuler.x, preRotationEuler.y, 0);
  }
  if (_camera) {
    _camera->transform()->SetLocalPosition(_initialLocalPosition);
    _camera->transform()->SetLocalRotation(Engine::Quaternion::Euler(30, 0, 0));
    // BackStep and zooming in the back view change the field of view, so it has to be set again
    // here.
    _camera->SetFieldOfView(25);
  }
  _curZoom = 1;
}

void CameraController::BackStep() {
  if (_firstPersonCamera && _firstPersonCamera->gameObject()->activeSelf()) LeaveFirstPerson();
  // FollowAvatar only tests whether the speed is above zero, so 10000 simply means that the saved
  // rotation is applied at once. The rig's height is kept, and without a target avatar the rig
  // neither moves nor turns.
  FollowAvatar(false, 10000);
  if (_camera) {
    _camera->transform()->SetLocalPosition({0, 3.5f, -6});
    _camera->transform()->SetLocalRotation(Engine::Quaternion::identity());
  }
  preRotationEuler = transform()->localEulerAngles();
  _curZoom = 0.4f;
  // Same formula as the back view in ZoomCamera with a zoom of 0.4, the value just stored, so the
  // next zoom step continues without a jump.
  if (_camera) _camera->SetFieldOfView(_baseFieldOfView * 0.4f * BACKVIEW_FIELD_OF_VIEW_MULTIPLIER);
}

void CameraController::FirstPersonStep() {
  if (_player) {
    const Engine::Vector3 angles = _player->transform()->eulerAngles();
    // Takes over the player's facing, so the stored angles match the view when rotation begins.
    _xAngle = angles.x;
    _yAngle = angles.y;
  }
  SetFirstPersonFlag(true);
  SetObjectActive(_firstPersonCamera.get(), true);
  MoveSubCamUnder(_firstPersonCamera.get());
}

void CameraController::ShoulderViewStep() {
  if (_player) {
    const Engine::Vector3 angles = _player->transform()->eulerAngles();
    _xAngle = angles.x;
    _yAngle = angles.y;
  }
  // Only the camera object is switched on; unlike first person, the sub camera stays where it is
  // and the player controller isn't told.
  SetObjectActive(_shoulderViewCamera.get(), true);
}

void CameraController::RoadEditStep() {
  if (_firstPersonCamera && _firstPersonCamera->gameObject()->activeSelf()) LeaveFirstPerson();
  // A pitch of 90 makes the rig look straight down, so the camera's local z distance becomes its
  // height above the rig.
  SetRotation(90, 180, 0);
  if (_camera) {
    _camera->transform()->SetLocalPosition({0, 0, _initialLocalPosition.z * _maxZoom * roadEditZoom});
    _camera->transform()->SetLocalRotation(Engine::Quaternion::identity());
    _camera->SetFieldOfView(25);
  }
  _curZoom = 3;
}

// Keeps only the avatar's yaw for the next view, or 0 without an avatar, so a pitch from looking
// up or down isn't carried over. The sub camera then goes back under the main camera.
void CameraController::LeaveFirstPerson() {
  const float avatarYaw = _targetAvatar ? _targetAvatar->transform()->eulerAngles().y : 0;
  preRotationEuler = {0, avatarYaw, 0};
  SetFirstPersonFlag(false);
  if (_firstPersonCamera) {
    _firstPersonCamera->transform()->SetLocalRotation(Engine::Quaternion::identity());
    _firstPersonCamera->gameObject()->SetActive(false);
  }
  MoveSubCamUnder(_camera.get());
}

// Resets the local position, rotation and scale so that the sub camera coincides with its new
// parent, then points its ISyncCamera components at the same camera. If either camera is missing,
// nothing moves.
void CameraController::MoveSubCamUnder(Engine::Camera* camera) {
  if (!_subCam || !camera) return;
  Engine::Transform* sub = _subCam->transform();
  sub->SetParent(camera->transform(), false);
  sub->SetLocalPosition(Engine::Vector3::zero());
  sub->SetLocalRotation(Engine::Quaternion::identity());
  sub->SetLocalScale(Engine::Vector3::one());
  for (Engine::Component* component : _subCam->GetComponents<Engine::Component>())
    if (auto* sync = dynamic_cast<ISyncCamera*>(component)) sync->SetTargetCamera(camera);
}

void CameraController::SetFirstPersonFlag(bool on) const {
  if (_player && _player->playerController) _player->playerController->SetIsFirstPersonMode(on);
}

// ---- zoom, rotation, follow -------------------------------------------------------------------

void CameraController::ZoomCamera(float factor) {
  // The factor is relative to the current zoom: 1.5 at zoom 0.4 asks for 0.6, before clamping.
  float zoom = _curZoom * factor;
  if (_isEditingMode) {
    // While editing, the lower limit is the back view threshold instead of _minZoom, and the
    // method returns before the state switches below.
    _curZoom = Engine::Mathf::Clamp(zoom, _backViewThreshold, _maxZoom);
    if (!_camera) return;
    if (_isRoadEditingMode) {
      // The road view zooms along z only, so the camera stays centred over the rig; otherwise the
      // whole starting offset is scaled.
      _camera->transform()->SetLocalPosition({0, 0, _curZoom * _initialLocalPosition.z * roadEditZoom});
    } else {
      _camera->transform()->SetLocalPosition(_initialLocalPosition * _curZoom);
    }
    return;
  }
  _curZoom = zoom = Engine::Mathf::Clamp(zoom, _minZoom, _maxZoom);
  if (_currentCameraState == CameraState::Back) {
    // The back view zooms by field of view, while the quarter view below zooms by distance. In the
    // remaining states only _curZoom changes.
    if (_camera) _camera->SetFieldOfView(zoom * _baseFieldOfView * BACKVIEW_FIELD_OF_VIEW_MULTIPLIER);
    if (_curZoom > _quarterViewThreshold) ChangeCameraState(CameraState::Quarter);
    // Reads _curZoom again, not the local zoom: if the line above switched to Quarter, it has been
    // reset to 1.
    if (_curZoom < _firstPersonModeThreshold) ChangeCameraState(CameraState::FirstPerson);
  } else if (_currentCameraState == CameraState::Quarter) {
    if (_camera) _camera->transform()->SetLocalPosition(_initialLocalPosition * zoom);
    // Only the band between the two thresholds leads to the back view.
    if (zoom > _firstPersonModeThreshold && zoom < _backViewThreshold) ChangeCameraState(CameraState::Back);
  }
}

void CameraController::FollowAvatar(bool shouldFollowY, float rotateSpeed) {
  if (!_targetAvatar) return;
  Engine::Vector3 position = _targetAvatar->transform()->position();
  if (!shouldFollowY) position.y = transform()->position().y;
  transform()->SetPosition(position);
  if (rotateSpeed > 0) SetRotation(preRotationEuler.x, preRotationEuler.y, 0);
}

// Turns the rig itself whatever the state, and resets the begin angles too, which the overload
// below leaves alone.
void CameraController::SetRotation(const Engine::Transform& rotation) {
  const Engine::Vector3 angles = rotation.eulerAngles();
  transform()->SetLocalRotation(Engine::Quaternion::Euler(angles));
  _xBeginAngle = _xAngle = angles.x;
  _yBeginAngle = _yAngle = angles.y;
}

// Who turns depends on the state. In first person, yaw goes to the player and the current avatar,
// and pitch to the camera alone, so the bodies stay upright. The shoulder view turns only the
// player by yaw. Other states turn the whole rig. None returns before the angles are stored.
void CameraController::SetRotation(float x, float y, float z) {
  switch (_currentCameraState) {
    case CameraState::None: return;
    case CameraState::FirstPerson:
      if (_player) _player->transform()->SetRotation(Engine::Quaternion::Euler(0, y, 0));
      if (_player && _player->CurrentAvatar())
        _player->CurrentAvatar()->transform()->SetRotation(Engine::Quaternion::Euler(0, y, 0));
      if (_firstPersonCamera) _firstPersonCamera->transform()->SetLocalRotation(Engine::Quaternion::Euler(x, 0, z));
      break;
    case CameraState::ShoulderView:
      if (_player) _player->transform()->SetRotation(Engine::Quaternion::Euler(0, y, 0));
      break;
    default: transform()->SetRotation(Engine::Quaternion::Euler(x, y, z)); break;
  }
  _xAngle = x;
  _yAngle = y;
}

// Null is accepted: FollowAvatar then leaves the rig in place.
void CameraController::SetTargetAvatar(Avatar* avatar) { _targetAvatar = avatar; }

void CameraController::LateUpdate() {
  if (_isEditingMode) return;
  const PlayerController* controller = _player ? _player->playerController.get() : nullptr;
  // Height is held during a jump unless the flag asks otherwise; without a player or controller it
  // is always followed.
  const bool followY = shouldUpdateYPositionWhileJumping || !(controller && controller->IsJumping());
  // A speed of 0 moves the rig without touching its rotation.
  FollowAvatar(followY, 0);
}

std::shared_ptr<Engine::Texture2D> CameraController::GetScreenTexture() const {
  // The main camera is the fallback when the current state's own camera is missing.
  Engine::Camera* inUse = _camera.get();
  if (_currentCameraState == CameraState::ShoulderView && _shoulderViewCamera) inUse = _shoulderViewCamera.get();
  if (_currentCameraState == CameraState::FirstPerson && _firstPersonCamera) inUse = _firstPersonCamera.get();
  const int width = Engine::Screen::width();
  const int height = Engine::Screen::height();
  auto texture = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGB24, false);
  Engine::RenderTexture* previous = Engine::RenderTexture::active();
  // ReadPixels copies from the active render target, so the chosen camera's target is made active
  // first and the previous one restored afterwards, to leave other rendering undisturbed.
  Engine::RenderTexture::SetActive(inUse ? inUse->targetTexture().get() : nullptr);
  texture->ReadPixels(Engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
  texture->Apply();
  Engine::RenderTexture::SetActive(previous);
  return texture;
}

}  // namespace Plimora
