// SessionPetController: the networked part of a user's pet in a shared session. The owner's pet
// follows and animates locally; this shares its pose, its four decorations, the animator states it
// sets and the hug and hide moments with the other clients, whose copies replay them. Owned by its
// GameObject (the pet template, beside Pet); main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/realtime/NetworkString.h"
#include "engine/realtime/NetworkedProperty.h"
#include "engine/realtime/RpcMethod.h"
#include "plimora/companions/PetManager.h"
#include "plimora/session/SessionController.h"

namespace Plimora {

class Pet;

class SessionPetController : public SessionController {
 public:
  // The block: after the base's pose, in this order.
  Engine::Networked<std::int32_t> Necklase{this, "Necklase"};
  Engine::Networked<std::int32_t> Cap{this, "Cap"};
  Engine::Networked<std::int32_t> Cloth{this, "Cloth"};
  Engine::Networked<std::int32_t> Shoes{this, "Shoes"};
  // The name of the animator state the pet set last (not a hash, whatever the name says).
  Engine::Networked<Engine::NetworkString<Engine::_16>> AnimationHash{
      this, "AnimationHash", {}, &SessionPetController::OnAnimationHashChanged};

  Engine::RpcMethod<SessionPetController> OnHugedRpc{this, Engine::RpcSources::StateAuthority,
                                                     Engine::RpcTargets::All, &SessionPetController::OnHuged};
  Engine::RpcMethod<SessionPetController> OnFinishHideRpc{this, Engine::RpcSources::StateAuthority,
                                                          Engine::RpcTargets::All, &SessionPetController::OnFinishHide};

  SessionPetController() = default;
  SessionPetController(const SessionPetController& other) = default;

  Plimora::Pet* Pet() const;
  // Puts the four networked decorations on the pet.
  void EquipItem();
  // Owner: the pet record's decorations into the networked values.
  void FetchItem();
  // Proxies: applies the decorations again when the owner changed them.
  void UpdateItem();

  void Spawned() override;
  void Despawned(Engine::NetworkRunner* runner, bool hasState) override;
  void FixedUpdateNetwork() override;

 private:
  void FetchAnimationHash(const std::string& name);
  Engine::Routine SetAnimationHash(std::string name);
  void OnAnimationHashChanged();
  void OnHuged();
  void OnFinishHide();
  void StopListening();

  Engine::Ref<Plimora::Pet> _pet;
  bool _hasApplied = false;
  PetDecorationInfo _applied;
  Engine::EventHandle _stateListener = 0, _hugListener = 0, _hideListener = 0;
};

}  // namespace Plimora
