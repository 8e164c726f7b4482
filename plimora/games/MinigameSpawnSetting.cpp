/*
 * Looks up the local player's id in the running session and maps it to a spawn point.
 */
#include "plimora/games/MinigameSpawnSetting.h"

#include "engine/realtime/NetworkRunner.h"
#include "plimora/session/SessionManager.h"
#include "plimora/session/SessionRunner.h"

namespace Plimora {

Engine::Transform* MinigameSpawnSetting::SpawnPointFor(int playerId) const {
  if (_spawnPoints.empty()) return nullptr;
  const int count = static_cast<int>(_spawnPoints.size());
  // With four points, id 2 gets index 2, while 7 and -1 both get index 3.
  const int index = playerId < 0 || playerId >= count ? count - 1 : playerId;
  return _spawnPoints[static_cast<std::size_t>(index)].get();
}

Engine::Transform* MinigameSpawnSetting::PlayerSettingTransform() const {
  // Stays -1 when there is no session manager or runner, which selects the last point.
  int playerId = -1;
  if (SessionManager* sessions = SessionManager::GetInstance())
    if (SessionRunner* runner = sessions->SRunner())
      if (runner->Runner()) playerId = runner->Runner()->LocalPlayer().PlayerId();
  return SpawnPointFor(playerId);
}

}  // namespace Plimora
