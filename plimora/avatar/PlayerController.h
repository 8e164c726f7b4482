// PlayerController: moves the local player. So far only the teleport the client root places the
// player with, and the tug-of-war flag the minigames set; walking, jumps and animation come with the
// avatar's own work. Lives on the player's object; owned by it; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Plimora {

class PlayerController : public Engine::Behaviour {
 public:
  bool isPlayingTugOfWar = false;

  PlayerController() = default;
  PlayerController(const PlayerController& other) = default;

  // Teleports the player (its avatar moves with it) to the pose; with moveWithPet the following pet
  // goes back beside it.
  void MovePosition(Engine::Vector3 position, Engine::Quaternion rotation, bool moveWithPet);
  void MovePosition(const Engine::Transform& target, bool moveWithPet);
};

}  // namespace Plimora
