/*
 * Builds the drama house scene from a layout file. Register makes the blueprints and the scene
 * builder known by name; BuildScene then creates the house under an inactive root, and a callback
 * on each layout node gathers the spawn point, the sets and the doors. The doors are joined to
 * their sets after the layout is done, and only then is the root activated. A set's node name
 * serves as its key throughout: a door's "set" field must match it, and the house picks the usage
 * code by it.
 */
#include "plimora/world/TivraScene.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "plimora/games/MissionGiver.h"
#include "plimora/world/IndoorChangeFloorInstant.h"
#include "plimora/world/MiboTownScene.h"
#include "plimora/world/SpaceOverlay.h"
#include "plimora/world/TalkBoardPlaceBlueprints.h"
#include "plimora/world/Tivra.h"
#include "plimora/world/TownIndoorBlueprints.h"
#include "plimora/world/TownPlaceBlueprints.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

// A stage with its backdrop and name; the player lands in front of it.
void BuildTivraDramaSet(GameObject& root) {
  TownPlaceBlueprints::Box("Stage", root.transform(), {10, 0.3f, 6}, Vector3::zero(), Color(0.55f, 0.35f, 0.25f));
  // Found by name under the root, so the stage box must already have been made.
  TownPlaceBlueprints::Collider(*root.transform()->Find("Stage")->gameObject(), Vector3::one(), Vector3::zero(), false);
  TownPlaceBlueprints::Box("Backdrop", root.transform(), {10, 5, 0.2f}, {0, 0.3f, 3}, Color(0.85f, 0.75f, 0.55f));
  TownPlaceBlueprints::Box("CurtainLeft", root.transform(), {1, 5, 0.3f}, {-4.6f, 0.3f, 2.6f}, Color(0.7f, 0.1f, 0.15f));
  TownPlaceBlueprints::Box("CurtainRight", root.transform(), {1, 5, 0.3f}, {4.6f, 0.3f, 2.6f}, Color(0.7f, 0.1f, 0.15f));
  TownPlaceBlueprints::Label(root.transform(), 6);
  // BuildScene finds this child by the same name; a set without it would not be entered in the map
  // of sets.
  GameObject* spawn = GameObject::Create(TivraScene::kSetSpawnName, root.transform());
  spawn->transform()->SetLocalPosition({0, 0, -4.5f});
}

// A gate in the lobby's wall: walking through it enters the set it names.
void BuildTivraDramaSetDoor(GameObject& root) {
  const Color frame(0.75f, 0.3f, 0.45f);
  TownPlaceBlueprints::Box("LeftPost", root.transform(), {0.3f, 3, 0.3f}, {-1.2f, 0, 0}, frame);
  TownPlaceBlueprints::Box("RightPost", root.transform(), {0.3f, 3, 0.3f}, {1.2f, 0, 0}, frame);
  // The posts stand 2.4 apart between centres and are 0.3 wide, so 2.7 spans them from outer edge
  // to outer edge.
  TownPlaceBlueprints::Box("Lintel", root.transform(), {2.7f, 0.4f, 0.3f}, {0, 3, 0}, frame);
  TownPlaceBlueprints::Box("Glow", root.transform(), {2.1f, 2.9f, 0.05f}, {0, 0, 0.1f}, Color(1, 0.9f, 0.6f, 0.6f));
  TownPlaceBlueprints::Label(root.transform(), 3.8f);
  // 2 wide within the 2.1 gap between the posts; centred at 1.25 with a height of 2.5, it starts
  // at the ground.
  TownPlaceBlueprints::Collider(root, {2, 2.5f, 1}, {0, 1.25f, 0}, true);
  TownPlaceBlueprints::DetectPlayer(*root.AddComponent<TriggerArea>());
}

// The doors' sets are looked up once every node is made: a door may come before its set.
void WireTivraDoors(Tivra& house, const std::vector<std::pair<TriggerArea*, std::string>>& doors,
                    const std::map<std::string, Engine::Transform*>& sets) {
  for (const auto& [door, set] : doors) {
    auto found = sets.find(set);
    if (found == sets.end()) {
      // A door with an unknown set is logged and left without a handler; the other doors are still
      // wired.
      Engine::Debug::LogError("TivraScene: the door " + door->gameObject()->name() + " names no set \"" + set + "\"");
      continue;
    }
    // The handler outlives this call and the caller's local lists, so it holds its own copy of the
    // set name, and references to the house and anchor that it tests on each entry.
    door->OnTriggerEnterEvent.Add(
        [self = Engine::Ref<Tivra>(&house), anchor = Engine::Ref<Engine::Transform>(found->second), set = set] {
          if (!self || !anchor) return;
          // For a set named "Osgard" this reports usage "2119" and adds the lobby as back position
          // before the move begins. The move is not awaited, so the handler returns while it is
          // still running.
          self->OnGoDramaSetPlace(set);
          IndoorChangeFloorInstant::MoveTo(anchor.get()).Forget();
        });
  }
}

}  // namespace

void TivraScene::Register() {
  // The layout's nodes refer to blueprints by name, so these must be registered before the scene
  // is built.
  TownPlaceBlueprints::Register();
  TownIndoorBlueprints::Register();
  TalkBoardPlaceBlueprints::Register();
  Engine::Blueprints::Register(kDramaSet, &BuildTivraDramaSet);
  Engine::Blueprints::Register(kDramaSetDoor, &BuildTivraDramaSetDoor);
  Engine::SceneManager::Register(kSceneName, &BuildScene);
}

void TivraScene::BuildScene(Engine::Scene) {
  GameObject* root = GameObject::Create(kSceneName);
  // Kept inactive while building, so the house doesn't start before its MissionGiver, spawn point
  // and doors are in place; Tivra::Start looks for the giver on this same object.
  root->SetActive(false);
  auto* house = root->AddComponent<Tivra>();
  root->AddComponent<MissionGiver>();
  root->AddComponent<SpaceOverlay>();
  std::vector<std::pair<TriggerArea*, std::string>> doors;
  std::map<std::string, Engine::Transform*> sets;
  // If no layout can be loaded, the house still starts, with no sets, doors or spawn point.
  if (std::optional<Engine::PlaceLayout> layout = MiboTownScene::LoadLayout(kLayout)) {
    layout->Build(root->transform(), [&](GameObject& made, const Engine::PlaceNode& node) {
      TownPlaceBlueprints::ApplyFields(made, node);
      if (node.name == kSpawnSettingName) house->spawnPoint = made.transform();
      // Keyed by node name, so with two sets of one name the later replaces the earlier.
      if (node.blueprint == kDramaSet)
        if (Engine::Transform* anchor = made.transform()->Find(kSetSpawnName)) sets[node.name] = anchor;
      if (node.blueprint == kDramaSetDoor)
        if (auto* door = made.GetComponent<TriggerArea>()) doors.emplace_back(door, std::string(node.Field("set")));
    });
  }
  WireTivraDoors(*house, doors, sets);
  root->SetActive(true);
}

}  // namespace Plimora
