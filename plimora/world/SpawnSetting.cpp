#include "plimora/world/SpawnSetting.h"

#include "engine/core/GameObject.h"

namespace Plimora {

SpawnSetting* SpawnSetting::CreateSpawnSetting(Engine::Vector3 playerPos, Engine::Quaternion playerRotate) {
  Engine::GameObject* root = Engine::GameObject::Create("SpawnSetting");
  Engine::GameObject* player = Engine::GameObject::Create("PlayerSetting", root->transform());
  player->transform()->SetPositionAndRotation(playerPos, playerRotate);
  Engine::GameObject* camera = Engine::GameObject::Create("CameraSetting", root->transform());
  camera->transform()->SetRotation(Engine::Quaternion::Euler(0, 135, 0));
  auto* setting = root->AddComponent<SpawnSetting>();
  setting->playerSettingTransform = player->transform();
  setting->cameraSettingTransform = camera->transform();
  return setting;
}

}  // namespace Plimora
