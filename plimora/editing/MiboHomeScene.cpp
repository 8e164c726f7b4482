/*
 * Registers the home scene and builds it in code, object by object. Register names the layers and
 * registers the templates, and the scene manager later calls BuildScene, which looks some of them
 * up. Building runs from the parts to what joins them: the home root and shell builder, the canvas
 * with its panels, the furniture editor, the screen and door, and last the home manager, which is
 * handed the root, editor and builder. The editor and the manager stay inactive until their fields
 * are set.
 */
#include "plimora/editing/MiboHomeScene.h"

#include "engine/core/SceneManager.h"
#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "plimora/editing/HomeDecorateBlueprints.h"
#include "plimora/editing/DecoratedHomeBlueprints.h"
#include "plimora/editing/ThumbnailCapture.h"
#include "plimora/editing/HomeBlueprints.h"
#include "plimora/editing/HomeDecorateEditUI.h"
#include "plimora/editing/HomeManager.h"
#include "plimora/editing/HomeEditPropsController.h"
#include "plimora/editing/PlimoraDecorateEditUI.h"
#include "plimora/floorplan/TileAssembly.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/media/MediaRoomScene.h"
#include "plimora/media/MediaScreenBlueprints.h"
#include "plimora/social/MemoBlueprints.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {

void MiboHomeScene::Register() {
  // The editor picks walls and floors by these layer names.
  Engine::LayerMask::SetLayerName(TileAssembly::kFloorLayer, EditableObject::kFloorLayer);
  Engine::LayerMask::SetLayerName(TileAssembly::kWallLayer, EditableObject::kWallLayer);
  // Templates are registered before the scene, because BuildScene fetches the decorate panel by
  // name and needs it to be there.
  HomeBlueprints::Register();
  HomeDecorateBlueprints::Register();
  MediaScreenBlueprints::Register();
  Engine::SceneManager::Register(kSceneName, &BuildScene);
}

void MiboHomeScene::BuildScene(Engine::Scene) {
  Engine::GameObject* homeRoot = Engine::GameObject::Create(kHomeRoot);
  Engine::GameObject* system = Engine::GameObject::Create("HomeSystem");
  auto* builder = system->AddComponent<TileAssembly>();
  // The manager gets this same root further down, so the shell and the saved home share one
  // parent.
  builder->LoadParent = homeRoot;

  Engine::GameObject* canvas = Engine::GameObject::Create("HomeCanvas");
  canvas->AddComponent<Engine::Canvas>();
  auto* group = UI::HomeInteractionBtnGroup::BuildTemplate(
      *Engine::GameObject::Create("HomeBtnGroup", canvas->transform()), false);
  auto* root = Engine::Instantiate(Engine::Blueprints::Get(HomeDecorateBlueprints::kHomeDecorateEditUI),
                                   canvas->transform(), false);
  // DecorateUI hands out a more general panel type, while the editor needs this one. The cast
  // gives null if the template holds another kind of panel.
  auto* panel = dynamic_cast<HomeDecorateEditUI*>(root->GetComponent<PlimoraDecorateEditUI>()->DecorateUI());
  DecoratedHomeBlueprints::BuildDecoratedHomeSelectUI(
      *Engine::GameObject::Create("DecoratedHomeSelectUI", canvas->transform()));
  Engine::GameObject* capture = Engine::GameObject::Create("ThumbnailCapture");
  Engine::GameObject* thumbnailCamera = Engine::GameObject::Create("ThumbnailCamera", capture->transform());
  // Twelve up and twelve back with a 45 degree tilt: height and distance are equal, so the camera
  // looks straight at its parent's origin.
  thumbnailCamera->transform()->SetLocalPosition({0, 12, -12});
  thumbnailCamera->transform()->SetLocalRotation(Engine::Quaternion::Euler(45, 0, 0));
  capture->AddComponent<ThumbnailCapture>()->_thumbnailCam = thumbnailCamera->AddComponent<Engine::Camera>();
  // Left off once it is wired, so it does not draw along with the scene's main view.
  thumbnailCamera->SetActive(false);

  Engine::GameObject* editorObject = Engine::GameObject::Create("FurnitureEditor");
  // Kept inactive while the panel, button and missions are assigned, so the editor does not go
  // live half wired.
  editorObject->SetActive(false);
  auto* editor = editorObject->AddComponent<FurnitureEditor>();
  editor->_editUI = panel;
  // The group may lack an edit button; the editor's field then stays unset.
  if (group->_homeEditBtn) editor->_homeEditBtn = group->_homeEditBtn->gameObject();
  // What placing reports: more than five pieces decorate the home; a summer event item is the summer's.
  auto* decorated = editorObject->AddComponent<MissionInteraction>();
  decorated->challengeCode = static_cast<std::int32_t>(MissionChallengeCode::DECORATE_HOME);
  auto* summer = editorObject->AddComponent<MissionInteraction>();
  summer->seasonCode = static_cast<std::int32_t>(MissionSeasonCode::HOT_SUMMER);
  // The decorating challenge is element 0 and the summer season element 1; code that reads the
  // list by position depends on this order.
  editor->missionInteraction = {Engine::Ref<MissionInteraction>(decorated), Engine::Ref<MissionInteraction>(summer)};
  editorObject->SetActive(true);

  // The home's screen, facing the room from behind the spawn.
  Engine::GameObject* screens = Engine::GameObject::Create(kMediaScreensName);
  // The screen stands at z 3 and is turned by 180 degrees, so it faces back towards the middle of
  // the room.
  screens->transform()->SetPosition({0, 0.5f, 3});
  screens->transform()->SetRotation(Engine::Quaternion::Euler(0, 180, 0));
  MediaScreenBlueprints::MakeMediaScreen(screens->transform(), SpaceState::MiboHome, 1);

  // The door into the home's TV room.
  if (Engine::Blueprints::IsRegistered(TownPlaceBlueprints::kSceneChangeArea)) {
    // This node is filled in by hand so that ApplyFields can set the door up as it would one from
    // a place layout. The "scene" field is the door's target. Where the template is not
    // registered, the home simply has no such door.
    Engine::PlaceNode door;
    door.name = "ToMediaRoom";
    door.blueprint = TownPlaceBlueprints::kSceneChangeArea;
    door.fields.emplace("scene", MediaRoomScene::kSceneName);
    Engine::GameObject* made = Engine::Instantiate(Engine::Blueprints::Get(door.blueprint));
    made->SetName(door.name);
    made->transform()->SetPosition({3, 0, -3});
    TownPlaceBlueprints::ApplyFields(*made, door);
  }

  // Where a family home puts its calendar icon when the saved home holds none.
  Engine::GameObject::Create("CalendarDefaultSpawner")->transform()->SetPosition({-1, 0, 1});

  Engine::GameObject* managerObject = Engine::GameObject::Create("HomeManager");
  // Same pattern as the editor: the manager is switched on last, when the root, editor, builder
  // and memo list it works with all exist.
  managerObject->SetActive(false);
  auto* manager = managerObject->AddComponent<HomeManager>();
  manager->_homeRoot = homeRoot;
  manager->_furnitureEditor = editor;
  manager->_homeBuilder = builder;
  manager->_memoListUI = MemoBlueprints::BuildSpaceMemoList(canvas->transform());
  managerObject->SetActive(true);
}

}  // namespace Plimora
