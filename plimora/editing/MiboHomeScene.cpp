#include "plimora/editing/MiboHomeScene.h"

#include "engine/core/SceneManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "plimora/editing/HomeBlueprints.h"
#include "plimora/editing/HomeDecorateEditUI.h"
#include "plimora/editing/HomeManager.h"
#include "plimora/floorplan/TileAssembly.h"
#include "plimora/social/MemoBlueprints.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"

namespace Plimora {

void MiboHomeScene::Register() {
  // The editor picks walls and floors by these layer names.
  Engine::LayerMask::SetLayerName(TileAssembly::kFloorLayer, EditableObject::kFloorLayer);
  Engine::LayerMask::SetLayerName(TileAssembly::kWallLayer, EditableObject::kWallLayer);
  HomeBlueprints::Register();
  Engine::SceneManager::Register(kSceneName, &BuildScene);
}

void MiboHomeScene::BuildScene(Engine::Scene) {
  Engine::GameObject* homeRoot = Engine::GameObject::Create(kHomeRoot);
  Engine::GameObject* system = Engine::GameObject::Create("HomeSystem");
  auto* builder = system->AddComponent<TileAssembly>();
  builder->LoadParent = homeRoot;

  Engine::GameObject* canvas = Engine::GameObject::Create("HomeCanvas");
  canvas->AddComponent<Engine::Canvas>();
  auto* group = UI::HomeInteractionBtnGroup::BuildTemplate(
      *Engine::GameObject::Create("HomeBtnGroup", canvas->transform()), false);
  Engine::GameObject* panelObject = Engine::GameObject::Create("HomeDecorateEditUI", canvas->transform());
  panelObject->SetActive(false);
  auto* panel = panelObject->AddComponent<HomeDecorateEditUI>();
  Engine::GameObject* controls = Engine::GameObject::Create("HomeEditPropsController", canvas->transform());
  controls->SetActive(false);
  panel->_propsController = controls->AddComponent<HomeEditPropsController>();

  Engine::GameObject* editorObject = Engine::GameObject::Create("FurnitureEditor");
  editorObject->SetActive(false);
  auto* editor = editorObject->AddComponent<FurnitureEditor>();
  editor->_editUI = panel;
  if (group->_homeEditBtn) editor->_homeEditBtn = group->_homeEditBtn->gameObject();
  editorObject->SetActive(true);

  // Where a family home puts its calendar icon when the saved home holds none.
  Engine::GameObject::Create("CalendarDefaultSpawner")->transform()->SetPosition({-1, 0, 1});

  Engine::GameObject* managerObject = Engine::GameObject::Create("HomeManager");
  managerObject->SetActive(false);
  auto* manager = managerObject->AddComponent<HomeManager>();
  manager->_homeRoot = homeRoot;
  manager->_furnitureEditor = editor;
  manager->_homeBuilder = builder;
  manager->_memoListUI = MemoBlueprints::BuildSpaceMemoList(canvas->transform());
  managerObject->SetActive(true);
}

}  // namespace Plimora
