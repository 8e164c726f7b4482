// CreatorMarketNPC: an NPC of the creator market, of the item or the furniture market, that tells its
// interactions whether its market's backend service is open, as the market indoor it stands in has
// loaded it. Owned by its GameObject, below the indoor; main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/world/CreatorMarketIndoor.h"
#include "plimora/world/ServerStatusCodes.h"

namespace Plimora {

class CreatorMarketNPC : public Engine::Behaviour {
 public:
  enum class CreatorMarketTypes : std::int32_t { Furniture = 0, Item = 1 };

  // Set on the object.
  CreatorMarketTypes creatorMarketType = CreatorMarketTypes::Furniture;

  CreatorMarketNPC() = default;
  CreatorMarketNPC(const CreatorMarketNPC& other)
      : Engine::Behaviour(other), creatorMarketType(other.creatorMarketType) {}

  CreatorMarketIndoor* Indoor() const { return creatorMarketIndoor.get(); }

  // The state of this NPC's market; None outside a market indoor and for a type outside the two.
  ServerStatusCodes GetServerStatusCode() {
    // An NPC placed before its indoor was set up finds it on the first question.
    if (!creatorMarketIndoor) creatorMarketIndoor = gameObject()->GetComponentInParent<CreatorMarketIndoor>(true);
    if (!creatorMarketIndoor) return ServerStatusCodes::None;
    switch (creatorMarketType) {
      case CreatorMarketTypes::Item: return creatorMarketIndoor->CreatorItemMarketServerState();
      case CreatorMarketTypes::Furniture: return creatorMarketIndoor->CreatorFurnitureMarketServerState();
    }
    return ServerStatusCodes::None;
  }

  void Awake() override { creatorMarketIndoor = gameObject()->GetComponentInParent<CreatorMarketIndoor>(true); }

 private:
  Engine::Ref<CreatorMarketIndoor> creatorMarketIndoor;
};

}  // namespace Plimora
