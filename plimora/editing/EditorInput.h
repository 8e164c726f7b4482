// EditorInput: what the home and town editors ask of the screen before they pick or move a prop:
// whether the touch (or, without one, the mouse) is on the UI, and the camera they see through.
// Free functions; main thread only.
#pragma once

namespace Engine {
class Camera;
}  // namespace Engine

namespace Plimora {

class CameraController;

namespace EditorInput {

bool PointerOverUI();
// The rig's camera, else the scene's main camera.
Engine::Camera* EditCamera(const CameraController* rig);

}  // namespace EditorInput
}  // namespace Plimora
