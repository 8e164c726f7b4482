/*
 * Turns the player's collisions into at most one score per platform between two calls of Init,
 * passing the start to the building and the points to the screen.
 */
#include "plimora/games/MiboPangObstacle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "plimora/games/MiboPang.h"
#include "plimora/games/MiboPangUI.h"

namespace Plimora {

// Defined here, where MiboPang and MiboPangUI are complete types; the header only declares them.
MiboPangObstacle::MiboPangObstacle(const MiboPangObstacle& other) = default;
MiboPangObstacle::~MiboPangObstacle() = default;

void MiboPangObstacle::Init(MiboPang* owner, MiboPangUI* screen) {
  _owner = owner;
  _mibopangUI = screen;
  _isStepped = false;
}

void MiboPangObstacle::OnCollisionEnter(const Engine::Collision& collision) {
  const Engine::GameObject* other = collision.gameObject();
  if (other && (other->CompareTag("Player") || other->CompareTag("PlayerCollider"))) OnStepped();
}

void MiboPangObstacle::OnStepped() {
  if (_isStepped) return;
  // The run starts before the score is added, so the first platform's points count in the run it
  // opens.
  if (_isFirstObstacle && _owner) _owner->OnStartGame();
  if (_mibopangUI) _mibopangUI->OnAddScore();
  _isStepped = true;
}

}  // namespace Plimora
