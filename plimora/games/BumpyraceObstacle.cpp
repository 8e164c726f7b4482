/*
 * Makes an obstacle act on a player who touches it: one type carries the player along as its child
 * until contact ends, the other pushes the player off.
 */
#include "plimora/games/BumpyraceObstacle.h"

#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"

namespace Plimora {

Player* BumpyraceObstacle::PlayerOf(Engine::GameObject* body) {
  if (!body || !(body->CompareTag("Player") || body->CompareTag("PlayerCollider"))) return nullptr;
  // The collider may sit below the player's own object, so the search climbs through the parents.
  for (Engine::Transform* at = body->transform(); at; at = at->parent())
    if (auto* player = at->gameObject()->GetComponent<Player>()) return player;
  return nullptr;
}

void BumpyraceObstacle::OnCollisionEnter(const Engine::Collision& collision) {
  Player* player = PlayerOf(collision.gameObject());
  if (!player) return;
  switch (_type) {
    case ObstacleType::Follow:
      player->transform()->SetParent(transform(), true);
      break;
    case ObstacleType::Stun: {
      if (collision.contactCount() == 0 || !player->playerController) break;
      Engine::Vector3 push = -collision.GetContact(0).normal;
      // Flattened, so the push has no upward or downward part.
      push.y = 0;
      player->playerController->Hit(push * kStunStrength);
      break;
    }
    default:
      break;
  }
}

void BumpyraceObstacle::OnCollisionExit(const Engine::Collision& collision) {
  if (_type != ObstacleType::Follow) return;
  // Keeps the world pose, so the player doesn't jump when let go.
  if (Player* player = PlayerOf(collision.gameObject())) player->transform()->SetParent(nullptr, true);
}

}  // namespace Plimora
