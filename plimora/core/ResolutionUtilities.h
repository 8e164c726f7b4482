// ResolutionUtilities: fits a camera's vertical field of view to the screen, so that a 13 : 6
// screen keeps the given angle and wider screens get a proportionally smaller one. Static; main
// thread only.
//
//   Plimora::ResolutionUtilities::UpdateCameraFOVForResolution(camera, 60);
#pragma once

namespace Engine {
class Camera;
}

namespace Plimora {

class ResolutionUtilities {
 public:
  static constexpr float kReferenceAspect = 2.1666667f;  // 13 : 6

  static void UpdateCameraFOVForResolution(Engine::Camera* camera, float fov);
};

}  // namespace Plimora
