// CameraFacing: keeps its object turned the way a camera looks (the main camera unless one is set),
// so that a label over a head (a world-space name tag, a 3D text) reads straight on from anywhere.
// Turned late in each frame, after the rig has moved the camera for it. Owned by its GameObject;
// main thread only.
//
//   tag->AddComponent<Engine::CameraFacing>();
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {

class Camera;

class CameraFacing : public Behaviour {
 public:
  CameraFacing() = default;
  CameraFacing(const CameraFacing& other) = default;

  Camera* camera() const { return camera_.get(); }
  void SetCamera(Camera* camera) { camera_ = camera; }

  void LateUpdate() override;

 private:
  Ref<Camera> camera_;
};

}  // namespace Engine
