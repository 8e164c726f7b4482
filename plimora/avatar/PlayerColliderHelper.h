// PlayerColliderHelper: tells the local player's controller each frame whether the player stands on
// a road (a sphere of the capsule's radius cast down from the capsule's centre meets an object
// tagged "Road" first); on roads the player rides a car. Lives on the player's capsule object;
// owned by it; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"

namespace Plimora {

class PlayerColliderHelper : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::CharacterController> playerCollider;
  float maxDistance = 5;

  PlayerColliderHelper() = default;
  PlayerColliderHelper(const PlayerColliderHelper& other) = default;

  bool CheckOnRoad() const;

  void Awake() override;
  void Update() override;
};

}  // namespace Plimora
