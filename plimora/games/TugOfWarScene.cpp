#include "plimora/games/TugOfWarScene.h"

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "plimora/games/MinigameBlueprints.h"
#include "plimora/games/MinigamePlaceBlueprints.h"
#include "plimora/games/TugOfWarGame.h"

namespace Plimora {

void TugOfWarScene::Register() {
  MinigameBlueprints::Register();
  MinigamePlaceBlueprints::Register();
  Engine::SceneManager::Register(kSceneName, &BuildScene);
}

void TugOfWarScene::BuildScene(Engine::Scene) {
  Engine::GameObject* sun = Engine::Instantiate(Engine::Blueprints::Get(MinigamePlaceBlueprints::kSun));
  sun->transform()->SetPositionAndRotation({0, 30, 0}, Engine::Quaternion::Euler(50, -30, 0));
  // Made while the scene loads, so it hears the load's end and spawns this client's player.
  Engine::Instantiate(Engine::Blueprints::Get(TugOfWarGame::kBlueprintPath))->SetName("TugOfWarGame");
}

}  // namespace Plimora
