// The lobby operations of the awaitable client.
#include "plimora/backend/Endpoint.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"

namespace Plimora::Network {

Engine::Task<std::optional<ResGetLobbyInfo>> MiboNetworkManager::GetLobbyInfo(OnErrorAction onError) {
  std::optional<PlimoraDataBase<ResGetLobbyInfo>> reply = co_await Endpoint::Call<PlimoraDataBase<ResGetLobbyInfo>>(
      std::string(NetworkAPI::GetLobbyInfo), std::nullopt, userData.accessToken(), std::move(onError), Refusal::Absorb);
  if (!reply) co_return std::nullopt;
  co_return std::move(reply->result);
}

}  // namespace Plimora::Network
