#include "plimora/avatar/CameraController.h"

namespace Plimora {

void CameraController::ChangeCameraState(CameraState state) {
  _previousCameraState = _currentCameraState;
  _currentCameraState = state;
}

void CameraController::FollowAvatar(bool shouldFollowY, float rotateSpeed) {
  if (_target) {
    Engine::Vector3 position = _target->position();
    if (!shouldFollowY) position.y = transform()->position().y;
    transform()->SetPosition(position);
  }
  if (rotateSpeed > 0) transform()->SetRotation(Engine::Quaternion::Euler(0, _yAngle, 0));
}

void CameraController::SetRotation(const Engine::Transform& rotation) {
  transform()->SetRotation(rotation.rotation());
  _yAngle = rotation.eulerAngles().y;
}

}  // namespace Plimora
