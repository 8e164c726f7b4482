/*
 * Builds the education town so that the editor wakes before the town that hands it the file.
 * BuildTown fills an inactive root from the layout, notes the editable objects as the editor's
 * defaults and activates the editor; BuildScene, which the scene manager calls, then activates the
 * root.
 */
#include "plimora/education/RoadEducationTownScene.h"

#include <string>

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/editing/TownDecorateBlueprints.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/world/MiboTownScene.h"
#include "plimora/world/SpaceOverlay.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {

void RoadEducationTownScene::Register() {
  TownPlaceBlueprints::Register();
  TownDecorateBlueprints::Register();
  Engine::SceneManager::Register(kSceneName, &BuildScene);
}

void RoadEducationTownScene::BuildScene(Engine::Scene) { BuildTown(kSceneName, kLayout)->SetActive(true); }

Engine::GameObject* RoadEducationTownScene::BuildTown(
    const char* rootName, const char* layoutPath,
    const std::function<void(Engine::GameObject&, const Engine::PlaceNode&)>& onBuilt) {
  Engine::GameObject* canvas = Engine::GameObject::Create(std::string(rootName) + "Canvas");
  canvas->AddComponent<Engine::Canvas>();
  canvas->AddComponent<SpaceOverlay>();
  MiboTownEditor* editor = MiboTownScene::BuildEditor();
  Engine::GameObject* editorObject = editor->gameObject();

  // The editor wakes first: the town hands it the town file when it starts.
  Engine::GameObject* root = Engine::GameObject::Create(rootName);
  // Inactive from the start, so the music path is set before the town wakes.
  root->SetActive(false);
  root->AddComponent<RoadEducationTown>()->bgmSoundPath = kMusic;
  // Without a readable layout the root is still returned, holding the town but no places.
  if (std::optional<Engine::PlaceLayout> layout = MiboTownScene::LoadLayout(layoutPath)) {
    layout->Build(root->transform(), [&](Engine::GameObject& made, const Engine::PlaceNode& node) {
      TownPlaceBlueprints::ApplyFields(made, node);
      // The defaults are collected while the editor is still inactive, so it wakes with the list
      // complete.
      if (auto* editable = made.GetComponent<EditableObject>()) editor->_defaultObjects.emplace_back(editable);
      if (onBuilt) onBuilt(made, node);
    });
  }
  editorObject->SetActive(true);
  return root;
}

}  // namespace Plimora
