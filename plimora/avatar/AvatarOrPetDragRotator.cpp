/*
 * Picks a target with a ray from the main camera when a drag begins, turns it on each drag event
 * and lets it go at the end. Between those events the target is held in a Ref and checked again
 * before it is turned.
 */
#include "plimora/avatar/AvatarOrPetDragRotator.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/Player.h"
#include "plimora/companions/Pet.h"

namespace Plimora {

bool AvatarOrPetDragRotator::IsHitPlayerOrPet(Engine::Vector2 screenPoint, Player*& player, Pet*& pet) const {
  player = nullptr;
  pet = nullptr;
  Engine::Camera* camera = Engine::Camera::main();
  if (!isActiveAndEnabled() || !camera) return false;
  const Engine::Vector3 origin = camera->transform()->position();
  // A point one unit in front of the camera gives the ray its direction; its length is kRayLength.
  const Engine::Vector3 through = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1});
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(origin, (through - origin).normalized(), hit, kRayLength) || !hit.collider())
    return false;
  Engine::GameObject* hitObject = hit.collider()->gameObject();
  // A player without a current avatar is passed over, and the same object is then searched for a
  // pet.
  if (Player* found = hitObject->GetComponentInChildren<Player>(); found && found->CurrentAvatar()) {
    player = found;
    return true;
  }
  pet = hitObject->GetComponentInChildren<Pet>();
  return pet != nullptr;
}

void AvatarOrPetDragRotator::OnBeginDrag(Engine::PointerEventData& eventData) {
  if (Engine::Input::touchCount() > 1) return;
  Player* player = nullptr;
  Pet* pet = nullptr;
  if (!IsHitPlayerOrPet(eventData.position, player, pet)) return;
  _dragTarget = player ? player->CurrentAvatar()->gameObject() : pet->gameObject();
  _objectDraging = true;
}

void AvatarOrPetDragRotator::OnDrag(Engine::PointerEventData& eventData) {
  Engine::GameObject* target = _dragTarget.get();
  if (!target) return;
  // Moving 3 to the right in a frame of 0.02 s gives 3 * 0.02 * -10 = -0.6 degrees.
  const float degrees = eventData.delta.x * Engine::Time::deltaTime() * -ROTATE_SPEED;
  target->transform()->Rotate(Engine::Vector3::up(), degrees, Engine::Space::Self);
}

void AvatarOrPetDragRotator::OnEndDrag(Engine::PointerEventData& /*eventData*/) {
  _dragTarget = nullptr;
  _objectDraging = false;
}

}  // namespace Plimora
