/*
 * Asks the backend for the item market's status and then for the furniture market's, storing each
 * as it arrives. A failed first ask does not stop the second.
 */
#include "plimora/world/CreatorMarketIndoor.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora {

Engine::Task<> CreatorMarketIndoor::LoadOpenState(Engine::Ref<CreatorMarketIndoor> self) {
  auto& backend = Network::MiboNetworkManager::Instance();
  std::optional<Network::AIServerStatus> item =
      co_await backend.GetServerStatus(Network::ServerSeqNos::CreatorItemMarket);
  // The indoor can be destroyed while an answer is awaited, so self is tested after each await;
  // without an answer the state stays as it was.
  if (item && self) {
    Engine::Debug::Log("CreatorItemMarket Server Status : " + std::string(MemberName(item->serverStatus())));
    self->itemState_ = item->serverStatus();
  }
  std::optional<Network::AIServerStatus> furniture =
      co_await backend.GetServerStatus(Network::ServerSeqNos::CreatorFurnitureMarket);
  if (furniture && self) {
    Engine::Debug::Log("CreatorFurnitureMarket Server Status : " + std::string(MemberName(furniture->serverStatus())));
    self->furnitureState_ = furniture->serverStatus();
  }
}

}  // namespace Plimora
