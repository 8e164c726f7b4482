/*
 * Watches the player camera's state and hands the parent canvas a new world camera when that state
 * changes. Start records the state without touching the canvas, so the canvas keeps its own camera
 * until the first change.
 */
#include "plimora/ui/StaffUI.h"

#include "engine/core/GameObject.h"
#include "plimora/core/Client.h"

namespace Plimora::UI {
namespace {

CameraController* PlayerCamera() {
  Client* client = Client::GetInstance();
  return client ? client->CameraController() : nullptr;
}

}  // namespace

void StaffUI::Awake() { _canvas = GetComponentInParent<Engine::Canvas>(); }

void StaffUI::Start() {
  CameraController* camera = PlayerCamera();
  _lastState = camera ? camera->CurrentCameraState() : CameraController::CameraState::None;
}

void StaffUI::Update() {
  CameraController* camera = PlayerCamera();
  // Without a client or camera controller the last state is kept, so a change is still noticed
  // once one is there.
  if (!camera || camera->CurrentCameraState() == _lastState) return;
  _lastState = camera->CurrentCameraState();
  if (!_canvas) return;
  const bool firstPerson = _lastState == CameraController::CameraState::FirstPerson;
  _canvas->SetWorldCamera(firstPerson ? camera->_firstPersonCamera.get() : camera->_camera.get());
}

}  // namespace Plimora::UI
