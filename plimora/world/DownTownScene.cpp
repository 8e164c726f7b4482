/*
 * Registers the downtown scene with its place blueprints and builds it under a single root from a
 * saved layout.
 */
#include "plimora/world/DownTownScene.h"

#include "engine/core/SceneManager.h"
#include "plimora/world/DownTown.h"
#include "plimora/world/MiboTownScene.h"
#include "plimora/world/SpaceOverlay.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {

void DownTownScene::Register() {
  TownPlaceBlueprints::Register();
  Engine::SceneManager::Register(kSceneName, &BuildScene);
}

void DownTownScene::BuildScene(Engine::Scene) {
  Engine::GameObject* root = Engine::GameObject::Create(kSceneName);
  // The root stays inactive while it is built, so DownTown wakes only when the overlay and the
  // layout's places are there.
  root->SetActive(false);
  root->AddComponent<DownTown>();
  root->AddComponent<SpaceOverlay>();
  if (std::optional<Engine::PlaceLayout> layout = MiboTownScene::LoadLayout(kLayout))
    layout->Build(root->transform(), &TownPlaceBlueprints::ApplyFields);
  root->SetActive(true);
}

}  // namespace Plimora
