/*
 * Picks the spawn point from the client's team index; no client or no pick (-1) falls to the blue
 * point.
 */
#include "plimora/games/TugOfWarSpawnSetting.h"

#include "plimora/core/Client.h"

namespace Plimora {

Engine::Transform* TugOfWarSpawnSetting::PlayerSettingTransform() const {
  const Client* client = Client::GetInstance();
  const std::size_t point = client && client->MultiSessionTeamIndex() == 0 ? kRedPoint : kBluePoint;
  return point < _spawnPoints.size() ? _spawnPoints[point].get() : nullptr;
}

}  // namespace Plimora
