/*
 * Registers the blueprints and the builder of the county town, which makes the town from its
 * layout when the scene loads.
 */
#include "plimora/world/HarlinPromotionTownScene.h"

#include "engine/core/SceneManager.h"
#include "plimora/editing/TownDecorateBlueprints.h"
#include "plimora/education/RoadEducationTownScene.h"
#include "plimora/world/HarlinPlaceBlueprints.h"
#include "plimora/world/HarlinPromotionTown.h"

namespace Plimora {

void HarlinPromotionTownScene::Register() {
  HarlinPlaceBlueprints::Register();
  TownDecorateBlueprints::Register();
  Engine::SceneManager::Register(kSceneName, &BuildScene);
}

void HarlinPromotionTownScene::BuildScene(Engine::Scene) {
  Engine::GameObject* root = RoadEducationTownScene::BuildTown(kSceneName, kLayout, &HarlinPlaceBlueprints::ApplyFields);
  root->AddComponent<HarlinPromotionTown>();
  // Activated last, so that the town component is already on the root when the root wakes.
  root->SetActive(true);
}

}  // namespace Plimora
