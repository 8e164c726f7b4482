// SyncCamera: keeps a secondary camera (the highlight camera, the camera rig's sub-camera) in step
// with a target camera by copying its projection every frame; position and rotation follow from
// the camera's place in the hierarchy. Without a target nothing is copied. Owned by its
// GameObject, beside its camera; main thread only.
//
//   sync->ChangeToTargetCam(mainCamera);   // copied from the next frame on
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "plimora/avatar/ISyncCamera.h"

namespace Plimora {

class SyncCamera : public Engine::Behaviour, public ISyncCamera {
 public:
  Engine::Ref<Engine::Camera> _targetCamera;
  Engine::Ref<Engine::Camera> _selfCamera;

  SyncCamera() = default;
  SyncCamera(const SyncCamera& other) = default;

  void UpdateSyncCamera();
  void ChangeToTargetCam(Engine::Camera* camera) { _targetCamera = camera; }
  void SetTargetCamera(Engine::Camera* camera) override { ChangeToTargetCam(camera); }

  void Awake() override { _selfCamera = gameObject()->GetComponent<Engine::Camera>(); }
  void Update() override { UpdateSyncCamera(); }
};

}  // namespace Plimora
