// TempPlaneSpawnSetting: a temporary landing plane that is also a spawn point: while the player's
// collider (tag "PlayerCollider") touches it the screen is faded out, and faded in again when the
// contact ends. The object carries the collider the player lands on. Owned by its GameObject; main
// thread only.
#pragma once

#include "engine/physics/ICollisionHandler.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {

class TempPlaneSpawnSetting : public SpawnSetting, public Engine::ICollisionHandler {
 public:
  TempPlaneSpawnSetting() = default;
  TempPlaneSpawnSetting(const TempPlaneSpawnSetting& other) = default;

  // The player transform of the first landing plane in the loaded scenes; null when there is none.
  static Engine::Transform* SpawnSetting();

  void OnCollisionEnter(const Engine::Collision& collision) override;
  void OnCollisionExit(const Engine::Collision& collision) override;
};

}  // namespace Plimora
