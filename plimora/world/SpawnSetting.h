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
  Engine::Ref<Engine::Transform> _playerSettingTransform;
  Engine::Ref<Engine::Transform> _cameraSettingTransform;

  SpawnSetting() = default;
  SpawnSetting(const SpawnSetting& other) = default;

  // Const for its readers; a variant may pick its transform on the first read.
  virtual Engine::Transform* PlayerSettingTransform() const { return _playerSettingTransform.get(); }
  Engine::Transform* CameraSettingTransform() const { return _cameraSettingTransform.get(); }
  // World Euler angles in degrees; nothing without a camera transform.
  void SetCameraRotation(float x, float y, float z);

  // A new root "RuntimeCreateSpawn" at the origin holding the player pose ("RuntimeCreatedSetting")
  // and a camera turned 135 degrees about the vertical axis ("RuntimeCreatedCameraSetting"). Not
  // named like a scene's default spawn, so a later scene-default lookup never finds it.
  static SpawnSetting* CreateSpawnSetting(Engine::Vector3 playerPos, Engine::Quaternion playerRotate);
};

}  // namespace Plimora
