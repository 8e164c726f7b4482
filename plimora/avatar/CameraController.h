// CameraController: the rig that frames the local player. It keeps one of six camera states that
// features switch to get their view (walking in the quarter view, the back and first-person views
// reached by zooming, the shoulder view while a target is locked, the town editor's road view, and
// None, which takes no touch input); each frame it turns drags into rotation and pinches into zoom,
// and each late frame it moves onto the followed avatar. Lives on the client root's rig object;
// owned by it; main thread only.
//
//   camera->SaveAndChangeState(CameraController::CameraState::None);   // a calendar opens
//   camera->ChangeToSavedState();                                      // ... and closes
#pragma once

#include <memory>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {
class Texture2D;
}

namespace Plimora {

class Avatar;
class Player;

class CameraController : public Engine::Behaviour {
 public:
  enum class CameraState { None = 0, Quarter = 1, Back = 2, FirstPerson = 3, ShoulderView = 4, RoadEdit = 5 };

  static constexpr float MOUSE_SCROLL_SPEED = 1.5f;
  static constexpr float MIN_X_ANGLE = -30;
  static constexpr float MAX_X_ANGLE = 30;
  static constexpr float BACKVIEW_FIELD_OF_VIEW_MULTIPLIER = 27;
  static constexpr float FIRSTVIEW_TO_BACKVIEW_THRESHOLD = 1.1f;
  static constexpr int kInterfaceLayer = 5;
  static constexpr int kRotateOnlyLayer = 21;
  static constexpr int kRoadCategoryCode = 2804;

  // Settings, set on the template.
  int _inputEventLayerMask = -1;
  float _baseFieldOfView = 4.5f;
  float _minZoom = 0;
  float _maxZoom = 2;
  float roadEditZoom = 1.5f;
  float _backViewThreshold = 0.4f;
  float _quarterViewThreshold = 0.8f;
  float _firstPersonModeThreshold = 0.2f;
  Engine::Ref<Plimora::Player> _player;
  // Found at Init.
  Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<Engine::Camera> _firstPersonCamera;
  Engine::Ref<Engine::Camera> _shoulderViewCamera;
  // Follow the avatar's height during jumps too (minigames).
  bool shouldUpdateYPositionWhileJumping = false;
  // Where input comes from a mouse rather than touches.
  bool useMouseInput = false;

  CameraController() = default;
  CameraController(const CameraController& other);

  void Init();
  void ChangeCameraState(CameraState state);
  void SaveAndChangeState(CameraState state);
  void ChangeToSavedState();
  void UpdateCameraState(CameraState state);
  void EnterShoulderViewMode();
  void ExitShoulderViewMode();
  void OnExitFirstPersonMode();
  void EditCameraviewMode(int categoryCode);
  void EndRoadEditCameraView();
  // The mover implements ICameraMoverWithEditMode; null clears it.
  void StartEditingMode(Engine::Component* mover);
  void FinishEditingMode();
  void ZoomCamera(float factor);
  void FollowAvatar(bool shouldFollowY, float rotateSpeed);
  void SetRotation(const Engine::Transform& rotation);
  void SetRotation(float x, float y, float z);
  void SetTargetAvatar(Avatar* avatar);
  // The picture of the camera in use (shoulder, first-person or main), screen-sized RGB without
  // mipmaps, read from that camera's target; the active render target is left as it was.
  std::shared_ptr<Engine::Texture2D> GetScreenTexture() const;

  CameraState CurrentCameraState() const { return _currentCameraState; }
  CameraState PreviousCameraState() const { return _prevCameraState; }
  CameraState SavedState() const { return _savedState; }
  Engine::Camera* camera() const { return _camera.get(); }
  Engine::Camera* FirstPersonCamera() const { return _firstPersonCamera.get(); }
  Engine::Camera* ShoulderViewCamera() const { return _shoulderViewCamera.get(); }
  float curZoom() const { return _curZoom; }
  float curYAngle() const { return _yAngle; }
  float YAngle() const { return _yAngle; }
  float XAngle() const { return _xAngle; }
  bool ZoomAllowed() const { return zoomCheck; }
  bool RotateAllowed() const { return cameraRotate; }
  bool IsEditingMode() const { return _isEditingMode; }
  bool IsRoadEditingMode() const { return _isRoadEditingMode; }

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  // ---- input (CameraControllerInput.cpp) ----
  bool HandleTouches();
  void HandleTwoTouches(const Engine::Touch& t0, const Engine::Touch& t1);
  void HandleOneTouch(const Engine::Touch& touch);
  void ClassifyGesture(const Engine::Touch& t0, const Engine::Touch& t1);
  int FirstHitLayer(Engine::Vector2 position, std::vector<Engine::RaycastResult>& results);
  void HandleMouse();
  void MoveWithEditMode();
  void BeginDrag(Engine::Vector2 position);
  void RotateBy(Engine::Vector2 offset);
  void Pinch(const Engine::Touch& t0, const Engine::Touch& t1);
  bool PlayerStandsStill() const;
  bool JoystickPressed() const;
  bool JumpButtonPressed() const;

  // ---- switch steps ----
  void QuarterStep();
  void BackStep();
  void FirstPersonStep();
  void ShoulderViewStep();
  void RoadEditStep();
  void LeaveFirstPerson();
  void MoveSubCamUnder(Engine::Camera* camera);
  void SetFirstPersonFlag(bool on) const;

  Engine::Ref<Avatar> _targetAvatar;
  Engine::Ref<Engine::GameObject> _subCam;
  Engine::Ref<Engine::Component> _cameraMoverWithEditMode;
  CameraState _currentCameraState = CameraState::Quarter;
  CameraState _prevCameraState = CameraState::None;
  CameraState _savedState = CameraState::None;
  float _xAngle = 0, _yAngle = 0;
  float _xBeginAngle = 0, _yBeginAngle = 0;
  Engine::Vector2 _inputPosition;
  float _curZoom = 1;
  Engine::Vector3 _initialLocalPosition;
  Engine::Vector3 preRotationEuler;
  bool _isTouchingWithOneFinger = false;
  bool _isRotating = false;
  bool _isEditingMode = false;
  bool _isRoadEditingMode = false;
  bool isCheckTouch = false;
  bool zoomCheck = true;
  bool cameraRotate = true;
  Engine::PointerEventData eventDataCurrentPosition;
  std::vector<Engine::RaycastResult> fristTouchRayCastlist;
  std::vector<Engine::RaycastResult> secondtouchRayCastlist;
};

}  // namespace Plimora
