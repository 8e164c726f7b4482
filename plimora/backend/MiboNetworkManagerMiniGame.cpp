// The minigame operations of the awaitable client: the bump race's and the jump game's best results,
// the jump game's friend ranking, and the farm harvest, all for the signed-in user.
#include <string>

#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/JsonReadException.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"
#include "plimora/backend/ProtectedFields.h"

namespace Plimora::Network {
namespace {

using namespace FormFields;

}  // namespace

Awaitable<ResGetBumpyraceHighScore> MiboNetworkManager::GetBumpyraceHighScore(OnErrorAction onError) {
  QueryParameters fields{OwnSeqNo()};
  co_return co_await Endpoint::Result<ResGetBumpyraceHighScore>(Path(NetworkAPI::GetBumpyraceHighScore),
                                                                std::move(fields), userData.accessToken(),
                                                                std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::SetBumpyraceHighScore(std::int32_t highScore, OptionalText timeString,
                                                             OnErrorAction onError) {
  QueryParameters fields{OwnSeqNo(), {"highScore", std::to_string(highScore)}, {"time", std::move(timeString)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetBumpyraceHighScore), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Awaitable<ResGetJumpupHighScore> MiboNetworkManager::GetJumpupHighScore(OnErrorAction onError) {
  QueryParameters fields{OwnSeqNo()};
  co_return co_await Endpoint::Result<ResGetJumpupHighScore>(Path(NetworkAPI::GetJumpupHighScore), std::move(fields),
                                                             userData.accessToken(), std::move(onError),
                                                             Refusal::Absorb);
}

Awaitable<std::vector<ResGetJumpupHighScoreFriend>> MiboNetworkManager::GetJumpupHighScoreFriend(
    OnErrorAction onError) {
  QueryParameters fields{OwnSeqNo()};
  co_return co_await Endpoint::Result<std::vector<ResGetJumpupHighScoreFriend>>(
      Path(NetworkAPI::GetJumpupHighScoreFriend), std::move(fields), userData.accessToken(), std::move(onError),
      Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::SetJumpupHighScore(std::int32_t highScore, OptionalText timeString,
                                                          OnErrorAction onError) {
  QueryParameters fields{OwnSeqNo(),
                         {"highScore", ProtectedFields::Aes(std::to_string(highScore), "SetJumpupHighScore"), true},
                         {"time", std::move(timeString)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetJumpupHighScore), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Engine::Task<std::int32_t> MiboNetworkManager::SetFarmHarvest(OnErrorAction onError) {
  QueryParameters fields{OwnSeqNo()};
  std::optional<PlimoraDataBase<FarmHarvestData>> reply = co_await Endpoint::Call<PlimoraDataBase<FarmHarvestData>>(
      Path(NetworkAPI::SetFarmHarvest), std::move(fields), userData.accessToken(), std::move(onError),
      Refusal::Absorb);
  if (!reply) co_return 0;
  if (!reply->result)
    throw JsonReadException(Engine::Status(Engine::StatusCode::MissingField, "$.result: the reply holds no harvest"));
  co_return reply->result->userHarvestCount;
}

}  // namespace Plimora::Network
