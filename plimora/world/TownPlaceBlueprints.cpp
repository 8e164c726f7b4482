/*
 * Builds the town's template objects from coloured boxes, colliders and components, and fits each
 * placed copy to its place data. Register ties every path in the shape table to a builder, and
 * ApplyFields later reads a node's fields into whichever components the made object carries. The
 * two halves meet through child names: the label and the board that a builder creates are found
 * again by the same constants. Stores need a fixed order: the shell comes before the wiring that
 * looks up its trigger, and the kind and the indoor blueprint are set before Init.
 */
#include "plimora/world/TownPlaceBlueprints.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/Blueprints.h"
#include "engine/input/TextUnits.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CameraFacing.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/FontModel.h"
#include "plimora/campus/ZurIduzProp.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/editing/FurnitureItem.h"
#include "plimora/editing/MiboGround.h"
#include "plimora/media/MediaRoomScene.h"
#include "plimora/session/SessionManager.h"
#include "plimora/world/AvatarShopInteraction.h"
#include "plimora/world/BenchInteraction.h"
#include "plimora/world/DialogNPCTalkInteraction.h"
#include "plimora/world/DownTownScene.h"
#include "plimora/world/MiboTownBarrierGate.h"
#include "plimora/world/MiboTownIndoor.h"
#include "plimora/world/MiboTogetherInteraction.h"
#include "plimora/world/MiboTownStore.h"
#include "plimora/world/SceneChangeArea.h"
#include "plimora/world/SpawnSetting.h"
#include "plimora/world/StudioMiboMIRT.h"
#include "plimora/world/TownIndoorBlueprints.h"
#include "plimora/world/WeatherSystem.h"

namespace Plimora {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

// One material per colour, shared by every piece of that kind.
std::shared_ptr<Engine::Material> PlaceMaterial(Color color) {
  // Tints a copy, because setting the colour on the default material itself would recolour
  // everything that uses it.
  auto material = std::make_shared<Engine::Material>(*Engine::Primitives::DefaultMaterial());
  material->SetColor(color);
  return material;
}

// A coloured box of the size, its base at the offset from the parent's origin.
GameObject* PlaceBox(const char* name, Engine::Transform* parent, Vector3 size, Vector3 base, Color color) {
  GameObject* box = GameObject::Create(name, parent);
  // The cube mesh is centred on its origin, so it is lifted by half its height to stand on the
  // base. The store's roof, 0.6 high with its base at 5, gets its centre at 5.3.
  box->transform()->SetLocalPosition({base.x, base.y + size.y / 2, base.z});
  // The size is the box's scale, so anything parented to the box is scaled with it, and its
  // offsets and sizes are fractions of the box.
  box->transform()->SetLocalScale(size);
  box->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Cube));
  box->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(PlaceMaterial(color));
  return box;
}

// Size and centre are in the object's own space: on a box from PlaceBox, a size of one already
// covers the whole box.
Engine::BoxCollider* PlaceCollider(GameObject& object, Vector3 size, Vector3 center, bool trigger) {
  auto* box = object.AddComponent<Engine::BoxCollider>();
  box->SetSize(size);
  box->SetCenter(center);
  box->SetIsTrigger(trigger);
  return box;
}

// Made without text. ApplyFields finds the label by this name directly under the root and fills it
// in, so it has to stay a direct child to be found.
Engine::TextMesh* PlaceLabel(Engine::Transform* parent, float height) {
  GameObject* label = GameObject::Create(TownPlaceBlueprints::kLabelName, parent);
  label->transform()->SetLocalPosition({0, height, 0});
  auto* text = label->AddComponent<Engine::TextMesh>();
  text->SetFontSize(8);
  text->SetAnchor(Engine::TextAnchor::MiddleCenter);
  text->SetColor(Color(0.1f, 0.1f, 0.1f));
  return text;
}

void DetectPlayer(TriggerArea& area) {
  // Assigns the whole tag list, so tags put on the area earlier are lost.
  area._isDetectingWithTags = true;
  area._tagsToDetect = {TriggerArea::kPlayerColliderTag};
}

// A default object of the town editor: the model inside its edit box, solid.
void BuildEditable(GameObject& root, Vector3 size, Color color) {
  root.AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
  PlaceBox("Model", root.transform(), size, Vector3::zero(), color);
  // The edit box is a child of the unscaled root, not of the scaled model, so it takes the real
  // size and is raised by half the height to match the model.
  GameObject* edit = GameObject::Create(EditableObject::kEditColliderName, root.transform());
  PlaceCollider(*edit, size, {0, size.y / 2, 0}, false);
  auto* editable = root.AddComponent<EditableObject>();
  editable->_data = std::make_shared<FurnitureItem>();
  editable->_data->IsSolid = true;
}

void BuildStoreShell(GameObject& root) {
  PlaceBox("Body", root.transform(), {8, 5, 6}, {0, 0, 0}, Color(0.85f, 0.55f, 0.35f));
  PlaceBox("Roof", root.transform(), {9, 0.6f, 7}, {0, 5, 0}, Color(0.55f, 0.2f, 0.2f));
  PlaceBox("Door", root.transform(), {1.6f, 2.4f, 0.2f}, {0, 0, -3.05f}, Color(0.35f, 0.2f, 0.1f));
  PlaceLabel(root.transform(), 6.2f);
  // The trigger reaches from z -4.35 to -2.85, so it covers the door's front and the ground just
  // before it.
  PlaceCollider(root, {2, 2.5f, 1.5f}, {0, 1.25f, -3.6f}, true);
}

// Expects the shell to be built already: the collider it takes is the door trigger that
// BuildStoreShell put on the root, the only box collider there at that point.
void WireStoreShell(GameObject& root, MiboTownStore& store) {
  store.enterTriggerCollider = root.GetComponent<Engine::BoxCollider>();
  DetectPlayer(store);
  GameObject* outdoor = GameObject::Create(MiboTownIndoor::kOutdoorSpawnPoint, root.transform());
  // More than a metre beyond the trigger's outer edge at -4.35, so a player set down here is not
  // standing in the doorway that leads back in.
  outdoor->transform()->SetLocalPosition({0, 0, -5.5f});
  outdoor->transform()->SetLocalEulerAngles({0, 180, 0});
  store._outdoorSpawnPoint = outdoor->transform();
  store._indoorBlueprint = Engine::Blueprints::Get(TownPlaceBlueprints::kStoreIndoor);
  // Placed at the store's own slot far below the town once the store knows its kind.
  store._indoorTransform = GameObject::Create("IndoorRoot", root.transform())->transform();
}

// A store named after an indoor kind has that kind's slot.
TownIndoors IndoorKindNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, TownIndoors> kinds[] = {
      {"MiboShop", TownIndoors::MiboShop},         {"MiboBeans", TownIndoors::MiboBeans},
      {"NQPlaza", TownIndoors::NQPlaza},           {"RozezoDaviDuva", TownIndoors::RozezoDaviDuva},
      {"EventHall", TownIndoors::EventHall},       {"MiboPang", TownIndoors::MiboPang},
      {"KidsLand", TownIndoors::KidsLand},         {"StudioMiboMIRT", TownIndoors::StudioMiboMIRT},
      {"ZIV", TownIndoors::ZIV},                   {"MiboPhoto", TownIndoors::MiboPhoto},
      {"MiboSpace", TownIndoors::MiboSpace},       {"MiboGarden", TownIndoors::MiboGarden},
      {"CreatorsMarket", TownIndoors::CreatorsMarket}};
  // Names have to match exactly, including case. Anything else gives Unknown.
  for (const auto& [named, kind] : kinds)
    if (named == name) return kind;
  return TownIndoors::Unknown;
}

// The inside of a store: a floor, three walls, a counter, the way out at the open side.
void BuildStoreIndoor(GameObject& root) {
  PlaceBox("Floor", root.transform(), {12, 0.2f, 10}, {0, -0.2f, 0}, Color(0.9f, 0.85f, 0.7f));
  // Takes the first child, so the floor has to stay the first piece built. Its unit collider is
  // stretched by the floor's scale to 12 by 0.2 by 10, with the top at height 0.
  PlaceCollider(*root.transform()->GetChild(0)->gameObject(), Vector3::one(), Vector3::zero(), false);
  PlaceBox("BackWall", root.transform(), {12, 4, 0.3f}, {0, 0, 5}, Color(0.95f, 0.9f, 0.8f));
  PlaceBox("LeftWall", root.transform(), {0.3f, 4, 10}, {-6, 0, 0}, Color(0.95f, 0.9f, 0.8f));
  PlaceBox("RightWall", root.transform(), {0.3f, 4, 10}, {6, 0, 0}, Color(0.95f, 0.9f, 0.8f));
  PlaceBox("Counter", root.transform(), {4, 1, 1}, {0, 0, 3}, Color(0.5f, 0.3f, 0.15f));
  auto* indoor = root.AddComponent<MiboTownIndoor>();
  GameObject* spawn = GameObject::Create("SpawnPoint", root.transform());
  spawn->transform()->SetLocalPosition({0, 0, -1});
  indoor->_spawnPoint = spawn->transform();
  // On the floor, by its open side: a player walking out stands on it until the exit takes it.
  GameObject* exit = GameObject::Create("Exit", root.transform());
  // The exit trigger spans z -4.7 to -3.7, well clear of the spawn point at -1, so arriving does
  // not count as leaving.
  exit->transform()->SetLocalPosition({0, 0, -4.2f});
  PlaceCollider(*exit, {3, 2.5f, 1}, {0, 1.25f, 0}, true);
  indoor->_exitTriggerCollider = exit;
}

// A figure with its name over it and the range in which its interaction is offered.
void BuildNPCFigure(GameObject& root, Color clothes) {
  PlaceBox("Body", root.transform(), {0.6f, 1.1f, 0.4f}, {0, 0.5f, 0}, clothes);
  PlaceBox("Head", root.transform(), {0.5f, 0.5f, 0.5f}, {0, 1.6f, 0}, Color(1.0f, 0.85f, 0.7f));
  PlaceBox("Legs", root.transform(), {0.5f, 0.5f, 0.35f}, {0, 0, 0}, Color(0.2f, 0.2f, 0.3f));
  // A figure faces its visitors: a label fixed to it would read mirrored to them.
  PlaceLabel(root.transform(), 2.4f)->gameObject()->AddComponent<Engine::CameraFacing>();
  PlaceCollider(root, {3, 2, 3}, {0, 1, 0}, true);
}

void BuildNPC(GameObject& root) {
  BuildNPCFigure(root, Color(0.3f, 0.5f, 0.9f));
  root.AddComponent<DialogNPCTalkInteraction>();
}

void BuildBench(GameObject& root) {
  PlaceBox("Seat", root.transform(), {2, 0.15f, 0.6f}, {0, 0.45f, 0}, Color(0.6f, 0.4f, 0.2f));
  PlaceBox("Back", root.transform(), {2, 0.6f, 0.1f}, {0, 0.6f, 0.3f}, Color(0.6f, 0.4f, 0.2f));
  // A separate point for the player, so the sitting place can move without moving the seat's box.
  GameObject* seat = GameObject::Create("PlayerPosition", root.transform());
  seat->transform()->SetLocalPosition({0, 0.5f, 0});
  PlaceCollider(root, {3, 2, 2.5f}, {0, 1, 0}, true);
  root.AddComponent<BenchInteraction>()->_playerPosition = seat->transform();
}

void BuildSign(GameObject& root) {
  PlaceBox("Post", root.transform(), {0.15f, 1.6f, 0.15f}, {0, 0, 0}, Color(0.4f, 0.4f, 0.4f));
  PlaceBox(TownPlaceBlueprints::kBoardName, root.transform(), {1.6f, 0.8f, 0.1f}, {0, 1.6f, 0}, Color(0.2f, 0.55f, 0.3f));
  // On the board's face, the side a text is read from: inside the board it is hidden.
  PlaceLabel(root.transform(), 2.0f)->transform()->SetLocalPosition({0, 2.0f, -0.06f});
}

std::shared_ptr<Engine::RuntimeAnimatorController> GateEffectController() {
  // Held weakly, so all gate effects share one controller while something uses it, and it goes
  // away with its last user. The next gate then makes a new one.
  static std::weak_ptr<Engine::RuntimeAnimatorController> shared;
  if (auto live = shared.lock()) return live;
  auto made = std::make_shared<Engine::RuntimeAnimatorController>("BarrierGateFX");
  for (const char* trigger : {"CloudeStart", "fade"})
    made->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
  shared = made;
  return made;
}

// A box with an animator on the shared gate controller. The triggers declared there are available
// to every effect, whichever of them it is sent.
Engine::Animator* GateEffect(const char* name, Engine::Transform* parent, Vector3 size, Vector3 base, Color color) {
  auto* animator = PlaceBox(name, parent, size, base, color)->AddComponent<Engine::Animator>();
  animator->SetRuntimeAnimatorController(GateEffectController());
  return animator;
}

// A zone's gate: the trigger where the zone is bought, the wall that keeps the player out, the cloud
// over the locked zone, the lock and the bridge that opening shows.
void BuildZoneGate(GameObject& root) {
  PlaceCollider(root, {6, 3, 2}, {0, 1.5f, 0}, true);
  auto* gate = root.AddComponent<MiboTownBarrierGate>();
  DetectPlayer(*gate);
  GameObject* wall = GameObject::Create("Wall", root.transform());
  gate->_wallCollider = PlaceCollider(*wall, {8, 4, 0.5f}, {0, 2, 1.5f}, false);
  gate->_cloudeFX = GateEffect("Cloud", root.transform(), {10, 2, 8}, {0, 3, 6}, Color(0.95f, 0.95f, 1.0f, 0.8f));
  // Children of the cloud, so its scale of 10, 2 and 8 applies: each puff comes out 4 wide, 1.2
  // high and 3.2 deep. Its local height of 0.8 becomes 1.6 above the cloud's centre at 4, which
  // rests it on the cloud's top at 5.
  for (const char* puff : {"Puff1", "Puff2"})
    GateEffect(puff, gate->_cloudeFX->transform(), {0.4f, 0.6f, 0.4f}, {0, 0.5f, 0}, Color(1, 1, 1, 0.8f));
  gate->_lockersFX = {GateEffect("Lock", root.transform(), {1, 1.2f, 0.4f}, {0, 0.5f, 0}, Color(0.9f, 0.75f, 0.1f))};
  gate->_bridgeFX = {GateEffect("Bridge", root.transform(), {3, 0.2f, 6}, {0, 0, 3}, Color(0.6f, 0.45f, 0.3f))};
}

// The root itself marks where the player goes. The camera point is a child at the same spot until
// something moves it, and it follows the root when the root is placed.
void BuildSpawnPoint(GameObject& root) {
  auto* spawn = root.AddComponent<SpawnSetting>();
  spawn->_playerSettingTransform = root.transform();
  GameObject* camera = GameObject::Create(TownPlaceBlueprints::kCameraPointName, root.transform());
  spawn->_cameraSettingTransform = camera->transform();
}

void BuildSceneChangeArea(GameObject& root) {
  PlaceBox("Marker", root.transform(), {3, 0.05f, 3}, Vector3::zero(), Color(0.3f, 0.8f, 1.0f, 0.7f));
  PlaceCollider(root, {3, 2.5f, 3}, {0, 1.25f, 0}, true);
  DetectPlayer(*root.AddComponent<SceneChangeArea>());
}

void BuildHouse(GameObject& root) {
  PlaceBox("Body", root.transform(), {5, 3.5f, 5}, Vector3::zero(), Color(0.98f, 0.95f, 0.85f));
  PlaceBox("Roof", root.transform(), {6, 1.2f, 6}, {0, 3.5f, 0}, Color(0.2f, 0.35f, 0.75f));
  PlaceBox("Door", root.transform(), {1.2f, 2, 0.2f}, {0, 0, -2.55f}, Color(0.35f, 0.2f, 0.1f));
  PlaceCollider(root, {5, 3.5f, 5}, {0, 1.75f, 0}, false);
}

void BuildGroundPlot(GameObject& root) {
  // Being an editable too, a plot also gets its own data record and template path in ApplyFields.
  BuildEditable(root, {6, 0.1f, 6}, Color(0.75f, 0.65f, 0.45f));
  root.AddComponent<MiboGround>();
}

// A slab of one by one whose top is at height 0, for the visible surface and the collider alike,
// so scaling the placed root sizes both and keeps the walking height.
void BuildGround(GameObject& root) {
  PlaceBox("Surface", root.transform(), {1, 0.2f, 1}, {0, -0.2f, 0}, Color(0.45f, 0.72f, 0.35f));
  PlaceCollider(root, {1, 0.2f, 1}, {0, -0.1f, 0}, false);
  // The layer goes on the root because the collider is there. The visible surface is a separate
  // child.
  root.SetLayer(TownPlaceBlueprints::kFloorLayer);
}

// A plain function pointer keeps the table constexpr. Lambdas fit in it only while they capture
// nothing.
struct Shape {
  const char* path;
  void (*build)(GameObject&);
};

constexpr Shape kPlaceShapes[] = {
    {TownPlaceBlueprints::kGround, &BuildGround},
    {TownPlaceBlueprints::kPath,
     [](GameObject& r) { PlaceBox("Surface", r.transform(), {1, 0.02f, 1}, Vector3::zero(), Color(0.85f, 0.8f, 0.65f)); }},
    {TownPlaceBlueprints::kBuilding, [](GameObject& r) { BuildEditable(r, {6, 7, 6}, Color(0.7f, 0.72f, 0.8f)); }},
    {TownPlaceBlueprints::kRoad, [](GameObject& r) { BuildEditable(r, {4, 0.05f, 4}, Color(0.3f, 0.3f, 0.33f)); }},
    {TownPlaceBlueprints::kStore, &TownPlaceBlueprints::StoreOf<MiboTownStore>},
    {TownPlaceBlueprints::kStudioStore, &TownPlaceBlueprints::StoreOf<StudioMiboMIRT>},
    {TownPlaceBlueprints::kStoreIndoor, &BuildStoreIndoor},
    {TownPlaceBlueprints::kNPC, &BuildNPC},
    {TownPlaceBlueprints::kTogetherNPC,
     [](GameObject& r) {
       BuildNPCFigure(r, Color(0.95f, 0.6f, 0.2f));
       r.AddComponent<MiboTogetherInteraction>();
     }},
    {TownPlaceBlueprints::kBench, &BuildBench},
    {TownPlaceBlueprints::kSign, &BuildSign},
    {TownPlaceBlueprints::kZoneGate, &BuildZoneGate},
    {TownPlaceBlueprints::kSpawnPoint, &BuildSpawnPoint},
    {TownPlaceBlueprints::kSceneChangeArea, &BuildSceneChangeArea},
    {TownPlaceBlueprints::kHouse, &BuildHouse},
    {TownPlaceBlueprints::kGroundPlot, &BuildGroundPlot},
    {TownPlaceBlueprints::kTree,
     [](GameObject& r) {
       PlaceBox("Trunk", r.transform(), {0.4f, 1.5f, 0.4f}, Vector3::zero(), Color(0.45f, 0.3f, 0.15f));
       PlaceBox("Crown", r.transform(), {2, 2, 2}, {0, 1.5f, 0}, Color(0.2f, 0.55f, 0.2f));
     }},
    {TownPlaceBlueprints::kLamp,
     [](GameObject& r) {
       PlaceBox("Pole", r.transform(), {0.15f, 3, 0.15f}, Vector3::zero(), Color(0.25f, 0.25f, 0.25f));
       PlaceBox("Light", r.transform(), {0.5f, 0.4f, 0.5f}, {0, 3, 0}, Color(1.0f, 0.95f, 0.6f));
     }},
    {TownPlaceBlueprints::kSun,
     [](GameObject& r) {
       auto* sun = r.AddComponent<Engine::Light>();
       sun->SetType(Engine::LightType::Directional);
       sun->SetColor(Color(1.0f, 0.97f, 0.9f));
     }},
    {TownPlaceBlueprints::kWeather, [](GameObject& r) { r.AddComponent<WeatherSystem>(); }},
};

// Reads leading digits and ignores what follows, so "12a" gives 12. A missing field, text that
// does not start with a number, such as "+3", or a value too large for 32 bits gives the fallback.
std::int32_t FieldNumber(const Engine::PlaceNode& node, std::string_view key, std::int32_t fallback) {
  const std::string_view text = node.Field(key);
  std::int32_t value = fallback;
  if (text.empty() || std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
    return fallback;
  return value;
}

}  // namespace

GameObject* TownPlaceBlueprints::Box(const char* name, Engine::Transform* parent, Vector3 size, Vector3 base,
                                     Color color) {
  return PlaceBox(name, parent, size, base, color);
}

Engine::BoxCollider* TownPlaceBlueprints::Collider(GameObject& object, Vector3 size, Vector3 center, bool trigger) {
  return PlaceCollider(object, size, center, trigger);
}

Engine::TextMesh* TownPlaceBlueprints::Label(Engine::Transform* parent, float height) { return PlaceLabel(parent, height); }

// The qualified name is needed: a bare DetectPlayer here would find this member first and call
// itself without end.
void TownPlaceBlueprints::DetectPlayer(TriggerArea& area) { Plimora::DetectPlayer(area); }

void TownPlaceBlueprints::NPCFigure(GameObject& root, Color clothes) { BuildNPCFigure(root, clothes); }

void TownPlaceBlueprints::StoreShell(GameObject& root) { BuildStoreShell(root); }

void TownPlaceBlueprints::WireStore(GameObject& root, MiboTownStore& store) { WireStoreShell(root, store); }

void TownPlaceBlueprints::Register() {
  // Gives the layer number used by the ground the name that the editor's code knows it by.
  Engine::LayerMask::SetLayerName(kFloorLayer, EditableObject::kFloorLayer);
  for (const Shape& shape : kPlaceShapes) Engine::Blueprints::Register(shape.path, shape.build);
  Engine::Blueprints::Register(ZurIduzProp::kTemplate, &ZurIduzProp::BuildTemplate);
}

// Each block acts only if the object has the component concerned, so one function serves all
// templates, and a field that means nothing to an object is simply not read.
void TownPlaceBlueprints::ApplyFields(Engine::GameObject& made, const Engine::PlaceNode& node) {
  if (auto* editable = made.GetComponent<EditableObject>(); editable && editable->_data) {
    // Own data per object: the template shares one record between its copies.
    editable->_data = std::make_shared<FurnitureItem>(*editable->_data);
    editable->_data->BlueprintPath = std::string(node.Field("template"));
  }
  if (auto* counter = made.GetComponentInChildren<AvatarShopInteraction>(true))
    counter->_shopMenuIdx = FieldNumber(node, "menu", 0);
  if (auto* gate = made.GetComponent<MiboTownBarrierGate>()) {
    // The data counts gates from 1 and the enum from 0. A field of 3 becomes 2, a missing one
    // counts as gate 1 and becomes 0, and 9 is held to 4 and becomes 3, so the cast stays within
    // four values.
    const std::int32_t number = std::clamp(FieldNumber(node, "gate", 1), 1, 4);
    gate->_barrierGateNo = static_cast<MiboTownBarrierGate::BarrierGateNo>(number - 1);
    gate->rewardMCoin = FieldNumber(node, "reward", 0);
  }
  // Without talk text the component keeps whatever content it already has, even if the node names
  // an action.
  if (auto* talk = made.GetComponent<DialogNPCTalkInteraction>(); talk && !node.Field("talk").empty()) {
    auto contents = std::make_shared<DialogNPCTalkContents>();
    contents->npcName = node.name;
    contents->talkContents.push_back({{std::string(node.Field("talk"))}});
    contents->actionButtonText = std::string(node.Field("action"));
    talk->_talkContent = std::move(contents);
  }
  if (auto* store = made.GetComponent<MiboTownStore>()) {
    // The node's own name stands in when it has no kind, so a store called "MiboBeans" needs no
    // extra field.
    store->_indoorType = IndoorKindNamed(node.Field("kind", node.name));
    if (const std::string_view indoor = node.Field("indoor"); !indoor.empty())
      store->_indoorBlueprint = Engine::Blueprints::Get(TownIndoorBlueprints::PathOf(indoor));
    // Comes after the kind and the indoor blueprint, so that Init sees this store's values and not
    // the template's.
    store->Init();
    // The player walking through the door goes in.
    store->OnTriggerEnterEvent.Add([self = Engine::Ref<MiboTownStore>(store)] {
      if (self) self->OnGoInsideStore();
    });
  }
  if (auto* area = made.GetComponent<SceneChangeArea>(); area && !node.Field("scene").empty()) {
    Engine::Ref<SceneChangeArea> self(area);
    // Copied into a string because the field is only a view, and the listener runs long after the
    // node may be gone.
    const std::string scene(node.Field("scene"));
    area->OnTriggerEnterEvent.Add([self, scene] {
      if (!self) return;
      // The special scenes are told apart first, since they are entered through the home handler
      // or a session. Any other name falls through to a plain scene move.
      if (scene == kHomeSceneName) {
        self->OnSingleHomeTriggerEnter();
      } else if (scene == DownTownScene::kSceneName) {
        // The downtown is a shared place: walking in enters its session, as the lobby's start does.
        if (!SceneChangeArea::IsFading()) SessionManager::Instance()->GoToWTown();
      } else if (scene == MediaRoomScene::kSceneName) {
        // A home's TV room is the host's session, as the home's own scene-change button enters it.
        if (!SceneChangeArea::IsFading()) SessionManager::Instance()->GoToMediaRoom();
      } else {
        self->MoveToScene(scene);
      }
    });
  }
  if (Engine::Transform* label = made.transform()->Find(kLabelName)) {
    auto* text = label->GetComponent<Engine::TextMesh>();
    // Set before FitBoard, which measures the label's current text.
    text->SetText(std::string(node.Field("text", node.name)));
    FitBoard(made, *text);
  }
}

void TownPlaceBlueprints::FitBoard(GameObject& made, Engine::TextMesh& label) {
  Engine::Transform* board = made.transform()->Find(kBoardName);
  // Only signs have a board, so other labelled objects keep their font size.
  if (!board) return;
  const Vector3 size = board->localScale();
  const float points = static_cast<float>(label.fontSize() > 0 ? label.fontSize() : Engine::TextMesh::kDefaultFontSize);
  const float width = TextWidth(label.text(), points);
  // A board already wider than the limit keeps its width. This also keeps the clamp's lower bound
  // from exceeding its upper one, which std::clamp does not allow.
  const float widest = std::max(size.x, kMostBoardWidth);
  const float boardWidth = std::clamp(width + 2 * kBoardMargin, size.x, widest);
  // Only the width changes. The label is the board's sibling, not its child, so the text is not
  // stretched along with it.
  board->SetLocalScale({boardWidth, size.y, size.z});
  const float room = boardWidth - 2 * kBoardMargin;
  // Reached when even the widest board is too narrow. The size shrinks in proportion and is
  // rounded down so the text does not end up too wide: at 8 points, text half as wide again as the
  // room gives 5.33 and so 5. It stops at 1 point.
  if (width > room) label.SetFontSize(std::max(1, static_cast<int>(std::floor(points * room / width))));
}

// Sums over decoded characters rather than bytes, so a Korean letter counts once. The advances are
// in points, and the last step turns the sum into the world units that the board's scale uses.
float TownPlaceBlueprints::TextWidth(std::string_view text, float points) {
  // The fixed-advance model is no narrower than the font's glyphs: what fits by it fits drawn.
  float width = 0;
  for (char32_t c : Engine::TextUnits::Decode(text)) width += Engine::FontModel::Advance(c, points);
  return width * Engine::TextMesh::kUnitsPerPoint;
}

}  // namespace Plimora
