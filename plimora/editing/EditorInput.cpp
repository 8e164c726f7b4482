/*
 * Reads the current touch, mouse and camera at each call and keeps nothing between calls.
 */
#include "plimora/editing/EditorInput.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "plimora/avatar/CameraController.h"

namespace Plimora::EditorInput {

bool PointerOverUI() {
  Engine::EventSystem* events = Engine::EventSystem::current();
  if (!events) return false;
  // The first touch is asked about by its finger id; -1 stands for the mouse.
  const int pointer = Engine::Input::touchCount() > 0 ? Engine::Input::GetTouch(0).fingerId : -1;
  return events->IsPointerOverGameObject(pointer);
}

Engine::Camera* EditCamera(const CameraController* rig) {
  if (rig && rig->camera()) return rig->camera();
  return Engine::Camera::main();
}

}  // namespace Plimora::EditorInput
