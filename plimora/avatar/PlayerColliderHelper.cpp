/*
 * Each frame the shared player's controller gets its OnRoad flag from a sphere cast below the
 * capsule. The flag is written whether the cast succeeds or not, so leaving a road clears it.
 */
#include "plimora/avatar/PlayerColliderHelper.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"

namespace Plimora {

void PlayerColliderHelper::Awake() { playerCollider = GetComponent<Engine::CharacterController>(); }

bool PlayerColliderHelper::CheckOnRoad() const {
  if (!playerCollider) return false;
  Engine::RaycastHit hit;
  // Masks out the pet's layer, so a pet between the capsule and the ground cannot be the first
  // hit.
  const int notPet = ~Engine::LayerMask::GetMask("Pet");
  if (!Engine::Physics::SphereCast(playerCollider->bounds().center, playerCollider->radius(), Engine::Vector3::down(),
                                   hit, maxDistance, notPet))
    return false;
  return hit.collider() && hit.collider()->gameObject()->CompareTag("Road");
}

void PlayerColliderHelper::Update() {
  Client* client = Client::GetInstance();
  Player* player = client ? client->Player() : nullptr;
  if (player && player->playerController) player->playerController->OnRoad = CheckOnRoad();
}

}  // namespace Plimora
