// AreaSpawnSetting: a spawn point that scatters arrivals over a disc of `radius` around its own
// object: the first read draws one point and keeps it, later arrivals reuse it. Owned by its
// GameObject; main thread only.
#pragma once

#include "plimora/world/SpawnSetting.h"

namespace Plimora {

class AreaSpawnSetting : public SpawnSetting {
 public:
  // Set on the template.
  float radius = 0;
  // The child "SpawnPoint" chosen on the first read; mutable because readers hold the setting const.
  mutable Engine::Ref<Engine::Transform> spawnTransform;

  AreaSpawnSetting() = default;
  AreaSpawnSetting(const AreaSpawnSetting& other) = default;

  Engine::Transform* PlayerSettingTransform() const override;
};

}  // namespace Plimora
