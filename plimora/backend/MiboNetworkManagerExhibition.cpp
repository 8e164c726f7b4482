// The exhibition room operations of the awaitable client: one room's exhibits and its board threads,
// both read from the same reply.
#include <string>

#include "plimora/backend/Endpoint.h"
#include "plimora/backend/JsonReadException.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"

namespace Plimora::Network {
namespace {

QueryParameters RoomFields(ExhibitionType type) {
  return {{"exhibitionRoomSeqNo", std::to_string(static_cast<std::int32_t>(type))}};
}

// The screens read a list out of the room, so a 200 reply without one is a fault of the reply that
// the awaiting caller must see, not an empty room.
Engine::Task<std::optional<ExhibitionRoom>> FetchRoom(ExhibitionType type, std::optional<std::string> accessToken,
                                                      OnErrorAction onError) {
  std::optional<PlimoraDataBase<ExhibitionRoom>> reply = co_await Endpoint::Call<PlimoraDataBase<ExhibitionRoom>>(
      std::string(NetworkAPI::GetExhibitionRoom), RoomFields(type), std::move(accessToken), std::move(onError),
      Refusal::Absorb);
  if (!reply) co_return std::nullopt;
  if (!reply->result) {
    throw JsonReadException(Engine::Status(Engine::StatusCode::MissingField, "$.result: the reply holds no room"));
  }
  co_return std::move(reply->result);
}

}  // namespace

Awaitable<std::vector<ExhibitionRoomInfo>> MiboNetworkManager::GetExhibitionRoom(ExhibitionType type,
                                                                                 OnErrorAction onError) {
  std::optional<ExhibitionRoom> room = co_await FetchRoom(type, userData.accessToken(), std::move(onError));
  if (!room) co_return std::nullopt;
  co_return std::move(room->exhibitionRoomMediaAssetList);
}

Awaitable<std::vector<ExhibitionRoomBoard>> MiboNetworkManager::GetExhibitionRoomBoardList(ExhibitionType type,
                                                                                           OnErrorAction onError) {
  std::optional<ExhibitionRoom> room = co_await FetchRoom(type, userData.accessToken(), std::move(onError));
  if (!room) co_return std::nullopt;
  co_return std::move(room->exhibitionRoomBoardList);
}

}  // namespace Plimora::Network
