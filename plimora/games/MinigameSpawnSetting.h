// MinigameSpawnSetting: the spawn points of a minigame scene: each player stands at the point of its
// id in the running session, and any other id at the last point. Placed in the scene; main thread
// only.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {

class MinigameSpawnSetting : public SpawnSetting {
 public:
  // Set in the scene.
  std::vector<Engine::Ref<Engine::Transform>> _spawnPoints;

  MinigameSpawnSetting() = default;
  MinigameSpawnSetting(const MinigameSpawnSetting& other) = default;

  Engine::Transform* PlayerSettingTransform() const override;
  // The point for a player id; null without points.
  Engine::Transform* SpawnPointFor(int playerId) const;
};

}  // namespace Plimora
