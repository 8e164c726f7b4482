// CreatorMarketNPC: an NPC of the creator market, of the item or the furniture market, that tells its
// interactions whether its market's backend service is open. So far the market states are set from
// outside (None until then); the market indoor that asks the backend comes with the themed places.
// Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "plimora/world/ServerStatusCodes.h"

namespace Plimora {

class CreatorMarketNPC : public Engine::Behaviour {
 public:
  enum class CreatorMarketTypes : std::int32_t { Furniture = 0, Item = 1 };

  // Set on the object.
  CreatorMarketTypes creatorMarketType = CreatorMarketTypes::Furniture;

  // The states the market indoor loads.
  ServerStatusCodes itemMarketState = ServerStatusCodes::None;
  ServerStatusCodes furnitureMarketState = ServerStatusCodes::None;

  // The state of this NPC's market; None for a type outside the two.
  ServerStatusCodes GetServerStatusCode() const {
    switch (creatorMarketType) {
      case CreatorMarketTypes::Item: return itemMarketState;
      case CreatorMarketTypes::Furniture: return furnitureMarketState;
    }
    return ServerStatusCodes::None;
  }
};

}  // namespace Plimora
