// StaffUI: keeps the world canvas of a staff character's bubble facing the camera that draws the
// scene: the first-person camera in that camera state, the player camera otherwise. Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "plimora/avatar/CameraController.h"

namespace Plimora::UI {

class StaffUI : public Engine::Behaviour {
 public:
  StaffUI() = default;
  StaffUI(const StaffUI& other) = default;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Canvas> _canvas;
  CameraController::CameraState _lastState = CameraController::CameraState::None;
};

}  // namespace Plimora::UI
