/*
 * Takes over the camera's rotation once a frame; without any camera the object keeps its own.
 */
#include "engine/render/CameraFacing.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Engine {

void CameraFacing::LateUpdate() {
  const Camera* camera = camera_ ? camera_.get() : Camera::main();
  if (camera) transform()->SetRotation(camera->transform()->rotation());
}

}  // namespace Engine
