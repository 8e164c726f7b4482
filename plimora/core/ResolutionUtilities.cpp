/*
 * Scales the angle passed in, not the camera's current one, so repeated calls do not accumulate;
 * at aspect 3, 60 becomes about 43.3.
 */
#include "plimora/core/ResolutionUtilities.h"

#include "engine/render/Camera.h"

namespace Plimora {

void ResolutionUtilities::UpdateCameraFOVForResolution(Engine::Camera* camera, float fov) {
  if (!camera || camera->pixelHeight() <= 0) return;
  const float aspect = static_cast<float>(camera->pixelWidth()) / static_cast<float>(camera->pixelHeight());
  camera->SetFieldOfView(fov * kReferenceAspect / aspect);
}

}  // namespace Plimora
