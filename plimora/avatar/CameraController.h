// CameraController: the player camera rig. So far only what the client root asks of it when it
// places the player: the camera state, following the avatar and taking a spawn point's rotation;
// the drag, zoom and state changes come with the avatar's own work. Owned by its GameObject; main
// thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Plimora {

class CameraController : public Engine::Behaviour {
 public:
  enum class CameraState { None = 0, Quarter = 1, Back = 2, FirstPerson = 3, ShoulderView = 4, RoadEdit = 5 };

  // Set on the template.
  Engine::Ref<Engine::Transform> _target;  // the player the rig follows
  Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<Engine::Camera> _firstPersonCamera;
  bool shouldUpdateYPositionWhileJumping = false;

  CameraController() = default;
  CameraController(const CameraController& other) = default;

  void ChangeCameraState(CameraState state);
  // Keeps the current state, to come back to with ChangeToSavedState (entering a building).
  void SaveState() { _savedCameraState = _currentCameraState; }
  void ChangeToSavedState() { ChangeCameraState(_savedCameraState); }
  // Moves the rig onto the followed player, with its height when shouldFollowY.
  void FollowAvatar(bool shouldFollowY, float rotateSpeed);
  // Takes the transform's rotation into the rig and its drag angle.
  void SetRotation(const Engine::Transform& rotation);

  CameraState CurrentCameraState() const { return _currentCameraState; }
  CameraState PreviousCameraState() const { return _previousCameraState; }
  float YAngle() const { return _yAngle; }
  Engine::Camera* camera() const { return _camera.get(); }

 private:
  CameraState _currentCameraState = CameraState::None;
  CameraState _previousCameraState = CameraState::None;
  CameraState _savedCameraState = CameraState::None;
  float _yAngle = 0;
};

}  // namespace Plimora
