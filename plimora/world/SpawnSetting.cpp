/*
 * Makes a spawn point at run time from a root and two children, one for the player's pose and one
 * for the camera, and turns the camera on request.
 */
#include "plimora/world/SpawnSetting.h"

#include "engine/core/GameObject.h"

namespace Plimora {

void SpawnSetting::SetCameraRotation(float x, float y, float z) {
  if (Engine::Transform* camera = _cameraSettingTransform.get()) camera->SetEulerAngles({x, y, z});
}

SpawnSetting* SpawnSetting::CreateSpawnSetting(Engine::Vector3 playerPos, Engine::Quaternion playerRotate) {
  Engine::GameObject* root = Engine::GameObject::Create("RuntimeCreateSpawn");
  Engine::GameObject* player = Engine::GameObject::Create("RuntimeCreatedSetting", root->transform());
  // The pose is in world space; the root is at the origin, so the local pose is the same.
  player->transform()->SetPositionAndRotation(playerPos, playerRotate);
  Engine::GameObject* camera = Engine::GameObject::Create("RuntimeCreatedCameraSetting", root->transform());
  camera->transform()->SetRotation(Engine::Quaternion::Euler(0, 135, 0));
  auto* setting = root->AddComponent<SpawnSetting>();
  // The component only refers to the children; without these two lines its getters would return
  // null.
  setting->_playerSettingTransform = player->transform();
  setting->_cameraSettingTransform = camera->transform();
  return setting;
}

}  // namespace Plimora
