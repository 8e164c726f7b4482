/*
 * Polls for a new press in each update, casts a ray from the main camera through it and treats a
 * hit on its own object as a click.
 */
#include "plimora/world/ObjectButton.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Plimora {

namespace {

// Where a pointer went down this frame: a finger touching, or the main mouse button pressed.
std::optional<Engine::Vector2> PressedPointer() {
  for (int i = 0; i < Engine::Input::touchCount(); ++i) {
    const Engine::Touch touch = Engine::Input::GetTouch(i);
    if (touch.phase == Engine::TouchPhase::Began) return touch.position;
  }
  // The mouse counts only while no finger is down, so a touch is not also read as a mouse press.
  if (Engine::Input::touchCount() == 0 && Engine::Input::GetMouseButtonDown(0)) {
    const Engine::Vector3 mouse = Engine::Input::mousePosition();
    return Engine::Vector2(mouse.x, mouse.y);
  }
  return std::nullopt;
}

}  // namespace

void ObjectButton::OnMouseDown() {
  OnClickEvent.Invoke();
  // Hiding comes last, so listeners still find the object active.
  if (_isbtnOffWhenMouseDown) gameObject()->SetActive(false);
}

void ObjectButton::Update() {
  const std::optional<Engine::Vector2> pressed = PressedPointer();
  Engine::Camera* camera = pressed ? Engine::Camera::main() : nullptr;
  if (!camera) return;
  Engine::RaycastHit hit;
  const Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector3(pressed->x, pressed->y, 0));
  // The collider must sit on this very object; a hit on a child's collider does not count.
  if (Engine::Physics::Raycast(ray, hit) && hit.collider() && hit.collider()->gameObject() == gameObject())
    OnMouseDown();
}

}  // namespace Plimora
