// TugOfWarSpawnSetting: the spawn point of the tug-of-war scene: the first red slot for a client that
// picked red (team 0), the first blue slot otherwise. Placed in the scene; main thread only.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {

class TugOfWarSpawnSetting : public SpawnSetting {
 public:
  static constexpr std::size_t kRedPoint = 0;
  static constexpr std::size_t kBluePoint = 5;

  // Set in the scene, one per slot.
  std::vector<Engine::Ref<Engine::Transform>> _spawnPoints;

  TugOfWarSpawnSetting() = default;
  TugOfWarSpawnSetting(const TugOfWarSpawnSetting& other) = default;

  // Null when the scene has no point for the team.
  Engine::Transform* PlayerSettingTransform() const override;
};

}  // namespace Plimora
