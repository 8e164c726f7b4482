// Player: the local player: its avatar, its pet, its controller and its interaction module, and
// whether it is inside a store. So far only what the client root reads; movement and the pet's
// loading come with the avatar's own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Plimora {

class Avatar;
class InteractionModule;
class Pet;
class PlayerController;

class Player : public Engine::Behaviour {
 public:
  // Set on the template, or by whoever builds the avatar and the pet.
  Engine::Ref<Avatar> avatar;
  Engine::Ref<Pet> pet;
  Engine::Ref<PlayerController> playerController;
  Engine::Ref<InteractionModule> interactionModule;

  Player() = default;
  Player(const Player& other) = default;

  bool IsInStore() const { return _isInStore; }
  void OnEnterStore() { _isInStore = true; }
  void OnExitStore() { _isInStore = false; }

 private:
  bool _isInStore = false;
};

}  // namespace Plimora
