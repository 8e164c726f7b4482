#include "plimora/world/InteractionModule.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/core/Client.h"
#include "plimora/editing/Door.h"

namespace Plimora {

namespace {

// Where a tap was released this frame: the one finger lifted, or the mouse button let go.
std::optional<Engine::Vector2> ReleasedTap() {
  if (Engine::Input::touchCount() == 1) {
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    if (touch.phase == Engine::TouchPhase::Ended) return touch.position;
    return std::nullopt;
  }
  if (Engine::Input::touchCount() == 0 && Engine::Input::GetMouseButtonUp(0)) {
    const Engine::Vector3 mouse = Engine::Input::mousePosition();
    return Engine::Vector2(mouse.x, mouse.y);
  }
  return std::nullopt;
}

Door* DoorOf(const Engine::GameObject& hit) {
  if (Door* door = hit.GetComponentInParent<Door>()) return door;
  return hit.GetComponentInChildren<Door>();
}

}  // namespace

void InteractionModule::InteractDoor(const Engine::Ray& ray, bool /*canCallRpc*/) {
  std::vector<Engine::RaycastHit> hits = Engine::Physics::RaycastAll(ray);
  std::sort(hits.begin(), hits.end(),
            [](const Engine::RaycastHit& a, const Engine::RaycastHit& b) { return a.distance < b.distance; });
  for (const Engine::RaycastHit& hit : hits) {
    if (!hit.collider()) continue;
    if (Door* door = DoorOf(*hit.collider()->gameObject())) {
      door->Interact();
      return;
    }
  }
}

void InteractionModule::UpdateDoorInteraction() {
  if (_isPaused || Engine::SceneManager::GetActiveScene().name() != kDoorSceneName) return;
  const std::optional<Engine::Vector2> tap = ReleasedTap();
  if (!tap) return;
  Client* client = Client::GetInstance();
  Engine::Camera* camera = client && client->CameraController() ? client->CameraController()->camera() : nullptr;
  if (!camera) return;
  InteractDoor(camera->ScreenPointToRay(Engine::Vector3(tap->x, tap->y, 0)), true);
}

}  // namespace Plimora
