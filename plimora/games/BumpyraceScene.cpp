/*
 * Registers the builder of the race scene, which lays out the course first and then makes the race
 * root. The start barrier links the two: it is caught while the layout is built and handed to the
 * race screen afterwards. It stays null when the layout cannot be loaded or has no node of that
 * name.
 */
#include "plimora/games/BumpyraceScene.h"

#include <optional>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "plimora/games/BumpyraceGame.h"
#include "plimora/games/BumpyraceIngameUI.h"
#include "plimora/games/MinigameBlueprints.h"
#include "plimora/games/MinigamePlaceBlueprints.h"
#include "plimora/world/MiboTownScene.h"

namespace Plimora {

void BumpyraceScene::Register() {
  MinigameBlueprints::Register();
  MinigamePlaceBlueprints::Register();
  Engine::SceneManager::Register(kSceneName, &BuildScene);
}

void BumpyraceScene::BuildScene(Engine::Scene) {
  Engine::GameObject* course = Engine::GameObject::Create("BumpyraceCourse");
  Engine::GameObject* barrier = nullptr;
  if (std::optional<Engine::PlaceLayout> layout = MiboTownScene::LoadLayout(kLayout)) {
    layout->Build(course->transform(), [&](Engine::GameObject& made, const Engine::PlaceNode& node) {
      MinigamePlaceBlueprints::ApplyFields(made, node);
      // The pointer is overwritten on each match, so of several such nodes the last one built is
      // used.
      if (node.name == "StartBarrier") barrier = &made;
    });
  }
  // Made while the scene loads, so it hears the load's end and spawns this client's race player.
  Engine::GameObject* root = Engine::Instantiate(Engine::Blueprints::Get(BumpyraceGame::kBlueprintPath));
  root->SetName("BumpyraceGame");
  if (auto* game = root->GetComponent<BumpyraceGame>(); game && game->IngameUI) game->IngameUI->_startBarrier = barrier;
}

}  // namespace Plimora
