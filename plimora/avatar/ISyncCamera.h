// ISyncCamera: what the camera rig needs of the synced camera below its main camera: the camera it
// copies its projection from. The synced camera component implements it; main thread only.
#pragma once

namespace Engine {
class Camera;
}  // namespace Engine

namespace Plimora {

class ISyncCamera {
 public:
  virtual ~ISyncCamera() = default;
  virtual void SetTargetCamera(Engine::Camera* camera) = 0;
};

}  // namespace Plimora
