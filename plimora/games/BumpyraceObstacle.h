// BumpyraceObstacle: a piece of the race course that acts on the player touching it: a Follow piece
// carries the player along while it is touched, a Stun piece knocks the player back from the point of
// contact. Only the player's own bodies count. Owned by its GameObject with its collider; main thread
// only.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ICollisionHandler.h"

namespace Plimora {

class Player;

class BumpyraceObstacle : public Engine::Behaviour, public Engine::ICollisionHandler {
 public:
  enum class ObstacleType : std::int32_t { Stun = 0, Follow = 1, Cnt = 2 };
  static constexpr float kStunStrength = 8.0f;

  // Set in the scene.
  ObstacleType _type = ObstacleType::Cnt;

  BumpyraceObstacle() = default;
  BumpyraceObstacle(const BumpyraceObstacle& other) = default;

  void OnCollisionEnter(const Engine::Collision& collision) override;
  void OnCollisionExit(const Engine::Collision& collision) override;

  // The player of a body tagged "Player" or "PlayerCollider", found on it or above it; else null.
  static Player* PlayerOf(Engine::GameObject* body);
};

}  // namespace Plimora
