#include "plimora/avatar/PlayerController.h"

#include "engine/core/GameObject.h"
#include "plimora/avatar/Player.h"
#include "plimora/companions/Pet.h"

namespace Plimora {

void PlayerController::MovePosition(Engine::Vector3 position, Engine::Quaternion rotation, bool moveWithPet) {
  transform()->SetPositionAndRotation(position, rotation);
  if (!moveWithPet) return;
  if (auto* player = GetComponent<Player>(); player && player->pet) player->pet->InitPetTransform();
}

void PlayerController::MovePosition(const Engine::Transform& target, bool moveWithPet) {
  MovePosition(target.position(), target.rotation(), moveWithPet);
}

}  // namespace Plimora
