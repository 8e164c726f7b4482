// SpawnSetting: a spawn point: where the player stands and how the camera looks when the client
// root places them there. Placed in scenes (the object "SpawnSetting") or made at run time. Owned
// by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Plimora {

class SpawnSetting : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Transform> playerSettingTransform;
  Engine::Ref<Engine::Transform> cameraSettingTransform;

  SpawnSetting() = default;
  SpawnSetting(const SpawnSetting& other) = default;

  virtual Engine::Transform* PlayerSettingTransform() const { return playerSettingTransform.get(); }

  // A new spawn point object with the player at the pose and the camera turned 135 degrees about
  // the vertical axis.
  static SpawnSetting* CreateSpawnSetting(Engine::Vector3 playerPos, Engine::Quaternion playerRotate);
};

}  // namespace Plimora
