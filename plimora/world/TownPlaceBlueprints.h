// TownPlaceBlueprints: the templates the town and downtown layouts are made from ("Blueprints/Places/…"):
// ground, paths, the town editor's default buildings and roads, the enterable stores with their door,
// trigger and indoor, NPCs, benches, signs, the zone gates, spawn points, scene-change areas, the
// user's house, trees, lamps and the sun. Geometry is the engine's cube, coloured per kind. ApplyFields sets
// what a layout node's fields say on the object made from it. Register once at start; main thread.
#pragma once

#include <string_view>

#include "engine/assets/PlaceLayout.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class BoxCollider;
class TextMesh;
class Transform;
}  // namespace Engine

namespace Plimora {

class MiboTownStore;
class TriggerArea;

class TownPlaceBlueprints {
 public:
  static constexpr const char* kGround = "Blueprints/Places/Ground";
  // The layer "Floor" of the ground, the number the home's floor tiles have too: the town editor
  // and the guide mascot's summon look for the floor on it.
  static constexpr int kFloorLayer = 8;
  static constexpr const char* kPath = "Blueprints/Places/Path";
  static constexpr const char* kBuilding = "Blueprints/Places/Building";
  static constexpr const char* kRoad = "Blueprints/Places/Road";
  static constexpr const char* kStore = "Blueprints/Places/Store";
  // The studio hall's store, which takes a player coming back from the studio's places inside again.
  static constexpr const char* kStudioStore = "Blueprints/Places/StudioStore";
  static constexpr const char* kStoreIndoor = "Blueprints/Places/StoreIndoor";
  static constexpr const char* kNPC = "Blueprints/Places/NPC";
  // The NPC whose talk opens the together-room list.
  static constexpr const char* kTogetherNPC = "Blueprints/Places/TogetherNPC";
  static constexpr const char* kBench = "Blueprints/Places/Bench";
  static constexpr const char* kSign = "Blueprints/Places/Sign";
  static constexpr const char* kZoneGate = "Blueprints/Places/ZoneGate";
  static constexpr const char* kSpawnPoint = "Blueprints/Places/SpawnPoint";
  static constexpr const char* kSceneChangeArea = "Blueprints/Places/SceneChangeArea";
  static constexpr const char* kHouse = "Blueprints/Places/House";
  static constexpr const char* kTree = "Blueprints/Places/Tree";
  static constexpr const char* kLamp = "Blueprints/Places/Lamp";
  static constexpr const char* kSun = "Blueprints/Places/Sun";
  static constexpr const char* kWeather = "Blueprints/Places/Weather";
  static constexpr const char* kGroundPlot = "Blueprints/Places/GroundPlot";
  // The child of a sign or building that carries its shown text.
  static constexpr const char* kLabelName = "Label";
  // The child of a sign that its label is read on, and how wide it may grow for a long text.
  static constexpr const char* kBoardName = "Board";
  static constexpr float kMostBoardWidth = 5.0f;
  static constexpr float kBoardMargin = 0.15f;
  // The child of a spawn point the camera stands at.
  static constexpr const char* kCameraPointName = "CameraPoint";
  // A scene-change area into this scene goes to the user's own home.
  static constexpr const char* kHomeSceneName = "MiboHome";

  static void Register();
  // The pieces other places are built from too: a coloured box of the size with its base at the
  // offset, a box collider, a text label at the height, and a volume that hears the player only.
  static Engine::GameObject* Box(const char* name, Engine::Transform* parent, Engine::Vector3 size,
                                 Engine::Vector3 base, Engine::Color color);
  static Engine::BoxCollider* Collider(Engine::GameObject& object, Engine::Vector3 size, Engine::Vector3 center,
                                       bool trigger);
  static Engine::TextMesh* Label(Engine::Transform* parent, float height);
  static void DetectPlayer(TriggerArea& area);
  // An NPC's figure in those clothes, its name label and the range its interaction is offered in.
  static void NPCFigure(Engine::GameObject& root, Engine::Color clothes);
  // An enterable building whose store is a TStore (a MiboTownStore): body, roof, door, label, the
  // door's trigger, the spot outside the door and the indoor's root.
  template <class TStore>
  static void StoreOf(Engine::GameObject& root) {
    StoreShell(root);
    WireStore(root, *root.AddComponent<TStore>());
  }
  // Sets the node's fields on the made object: "template" (editor template path), "gate" (1..4),
  // "reward" (coins), "menu" (the category an avatar shop counter opens on), "scene" (target of a
  // scene-change area), "text" (a label), "talk" (NPC line), "indoor" (a store's indoor,
  // TownIndoorBlueprints) and "kind" (a store's indoor slot when its name is not a kind).
  static void ApplyFields(Engine::GameObject& made, const Engine::PlaceNode& node);
  // Fits the label's text on the object's board, when it has one: the board widens with the text up
  // to kMostBoardWidth (or its own width when wider), and a text still too long is set smaller.
  static void FitBoard(Engine::GameObject& made, Engine::TextMesh& label);
  // How wide the text stands at that font size, in world units before the object's scale.
  static float TextWidth(std::string_view text, float points);

 private:
  static void StoreShell(Engine::GameObject& root);
  static void WireStore(Engine::GameObject& root, MiboTownStore& store);
};

}  // namespace Plimora
