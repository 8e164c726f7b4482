/*
 * Turns the campus's areas into loadable scenes. Register hands the blueprints and one scene
 * builder per area to the engine; BuildScene then makes the area's root, lets its layout place the
 * blueprints and wires each placed object by its node's fields. The template builders and the
 * wiring are tied by child names and component types, not by pointers. A parent's node has to be
 * wired before its desks and screens, which look for the workspace or meeting room above them,
 * while links between modules wait until the whole layout is built.
 */
#include "plimora/campus/ZurIduzScene.h"

#include <array>
#include <charconv>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "plimora/avatar/Player.h"
#include "plimora/campus/CafeMenuBtn.h"
#include "plimora/campus/CafeMarlowCalendarUI.h"
#include "plimora/campus/CafeMarlowInteraction.h"
#include "plimora/campus/CafeteriaCanvas.h"
#include "plimora/campus/ReservationUIManager.h"
#include "plimora/campus/TeamScheduleCalendarUI.h"
#include "plimora/campus/FeedBackBtn.h"
#include "plimora/campus/PlimoraUICafeMarlowCanelFailedPopup.h"
#include "plimora/campus/PlimoraUICafeMarlowReservationPopup.h"
#include "plimora/campus/RndPlay.h"
#include "plimora/campus/ChangeSeatCanvas.h"
#include "plimora/campus/ChangeSeatPop.h"
#include "plimora/campus/ZurIduzBotBtn.h"
#include "plimora/campus/ZurIduzBusinessCenter.h"
#include "plimora/campus/OrgMemoCell.h"
#include "plimora/campus/MemberProfileCell.h"
#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/campus/ZurIduzDesk.h"
#include "plimora/campus/ZurIduzElevator.h"
#include "plimora/campus/ZuRIduzMediaScreen.h"
#include "plimora/campus/ZurIduzFloors.h"
#include "plimora/campus/ZurIduzMeetingRoom.h"
#include "plimora/campus/ZurIduzModuleKinds.h"
#include "plimora/campus/ZurIduzNaviUI.h"
#include "plimora/campus/ZurIduzNextwing.h"
#include "plimora/campus/ZurIduzOutside.h"
#include "plimora/campus/SecretRoomCanvas.h"
#include "plimora/campus/SessionSecretLobbyController.h"
#include "plimora/campus/ZurIduzSecretLobby.h"
#include "plimora/campus/ZurIduzSecretRoom.h"
#include "plimora/campus/ZurIduzSecurityGate.h"
#include "plimora/campus/ZurIduzStreamingModule.h"
#include "plimora/campus/ZurIduzTownHall.h"
#include "plimora/campus/ZurIduzWorkSpace.h"
#include "plimora/campus/ZurIduz_Ev.h"
#include "plimora/campus/ZurIduz_bot.h"
#include "plimora/campus/ZurIduz_tp_point.h"
#include "plimora/media/MediaScreenBlueprints.h"
#include "plimora/world/MiboTownScene.h"
#include "plimora/world/SpaceOverlay.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using Place = TownPlaceBlueprints;

// Ties an area to the name that layouts use for it in "moveTo" and to the path of its own layout.
struct AreaEntry {
  ParkArea area;
  const char* field;
  const char* layout;
};

// Register makes a scene for each row here, so an area without a row has no scene, no layout and
// no name a portal could use.
constexpr std::array<AreaEntry, 8> kAreas = {{
    {ParkArea::Outside, "Outside", "Layouts/ZurIduz/Outside"},
    {ParkArea::F1, "F1", "Layouts/ZurIduz/1F"},
    {ParkArea::F2, "F2", "Layouts/ZurIduz/2F"},
    {ParkArea::F3, "F3", "Layouts/ZurIduz/3F"},
    {ParkArea::F4, "F4", "Layouts/ZurIduz/4F"},
    {ParkArea::F5, "F5", "Layouts/ZurIduz/5F"},
    {ParkArea::BusinessCenter, "BusinessCenter", "Layouts/ZurIduz/BusinessCenter"},
    {ParkArea::SecretRoom, "SecretRoom", "Layouts/ZurIduz/SecretLobby"},
}};

// A new area needs a case here as well as its row in kAreas, because BuildScene wires the whole
// layout into the component returned.
ZurIduz* AddArea(GameObject& root, ParkArea area) {
  switch (area) {
    case ParkArea::Outside: return root.AddComponent<ZurIduzOutside>();
    case ParkArea::F1: return root.AddComponent<ZurIduz1F>();
    case ParkArea::F2: return root.AddComponent<ZurIduz2F>();
    case ParkArea::F3: return root.AddComponent<ZurIduz3F>();
    case ParkArea::F4: return root.AddComponent<ZurIduz4F>();
    case ParkArea::F5: return root.AddComponent<ZurIduz5F>();
    case ParkArea::BusinessCenter: return root.AddComponent<ZurIduzBusinessCenter>();
    case ParkArea::SecretRoom: return root.AddComponent<ZurIduzSecretLobby>();
  }
  return nullptr;
}

// A glowing pad on the floor with its sign: stairs, doors and portals between the areas.
void BuildPortal(GameObject& root) {
  // The template knows no destination; WirePortal gives each placed portal its own from the node.
  // The trigger covers the pad's full 2.4 by 2.4 and reaches from the floor to 2.5, so walking
  // onto the pad is enough.
  Place::Box("Pad", root.transform(), {2.4f, 0.05f, 2.4f}, Vector3::zero(), Color(0.25f, 0.75f, 0.95f, 0.8f));
  Place::Box("Frame", root.transform(), {2.6f, 0.3f, 0.2f}, {0, 2.8f, 1.2f}, Color(0.15f, 0.3f, 0.55f));
  Place::Label(root.transform(), 3.4f);
  Place::Collider(root, {2.4f, 2.5f, 2.4f}, {0, 1.25f, 0}, true);
  Place::DetectPlayer(*root.AddComponent<TriggerArea>());
}

void BuildWall(GameObject& root) {
  // At unit size a scale reads directly as the wall's dimensions. The collider's centre half a
  // unit up makes it span y 0 to 1, and it is solid, not a trigger.
  Place::Box("Body", root.transform(), Vector3::one(), Vector3::zero(), Color(0.86f, 0.87f, 0.9f));
  Place::Collider(root, Vector3::one(), {0, 0.5f, 0}, false);
}

// The campus screen: the media screen's panel with the controls on its root.
void BuildMediaScreen(GameObject& root) {
  // The callback chooses which screen class the shared builder puts on the panel.
  MediaScreenBlueprints::BuildScreen(root, [](GameObject& object) -> MediaScreenBase* {
    return object.AddComponent<ZuRIduzMediaScreen>();
  });
  // The screen is found again by the names the shared builder uses, panel first. The control goes
  // on the root because WireMediaScreen looks for it on the placed object itself; if either name
  // is not found, its screen is null.
  Engine::Transform* panel = root.transform()->Find(MediaScreenBlueprints::kPanelName);
  Engine::Transform* screen = panel ? panel->Find(MediaScreenBlueprints::kScreenName) : nullptr;
  root.AddComponent<MediaControlInteraction>()->mediaScreen = screen ? screen->GetComponent<MediaScreenBase>() : nullptr;
}

// A trigger pad of a module's door, coloured by its way.
TriggerArea* ModuleDoorPad(const char* name, Engine::Transform* parent, float z, Color color) {
  // The pad is found again by its name: WireModule looks it up under the zone and attaches the
  // handler there, so the template itself carries none.
  GameObject* pad = GameObject::Create(name, parent);
  pad->transform()->SetLocalPosition({0, 0, z});
  Place::Box("Pad", pad->transform(), {2.4f, 0.05f, 2.4f}, Vector3::zero(), color);
  Place::Collider(*pad, {2.4f, 2.5f, 2.4f}, {0, 1.25f, 0}, true);
  auto* area = pad->AddComponent<TriggerArea>();
  Place::DetectPlayer(*area);
  return area;
}

// The spot's own transform is the player's pose, so moving or turning the spot is all it takes to
// change where the player stands.
SpawnSetting* ModuleSpot(const char* name, Engine::Transform* parent, float z) {
  GameObject* spot = GameObject::Create(name, parent);
  spot->transform()->SetLocalPosition({0, 0, z});
  auto* spawn = spot->AddComponent<SpawnSetting>();
  spawn->_playerSettingTransform = spot->transform();
  return spawn;
}

// A module's zone: its carpet and sign, the entrance pad outside, the exit pad inside, where the
// player stands after entering and after leaving. Its kind is added by the layout's field "kind".
void BuildModuleZone(GameObject& root) {
  Place::Box("Carpet", root.transform(), {9, 0.02f, 7.5f}, {0, 0.01f, 2.4f}, Color(0.55f, 0.62f, 0.72f));
  Place::Label(root.transform(), 3.2f);
  // These four names are what WireModule searches for; a child under another name would leave the
  // module without that pad or spot.
  ModuleDoorPad(ZurIduzScene::kEntranceName, root.transform(), -6, Color(0.3f, 0.85f, 0.45f, 0.8f));
  ModuleDoorPad(ZurIduzScene::kExitName, root.transform(), -4, Color(0.95f, 0.55f, 0.3f, 0.8f));
  // The spots keep clear of the pads, which reach 1.2 either way: the exit pad ends at z -2.8 and
  // the player enters at -1.2; the entrance pad begins at -7.2 and the player leaves at -8.5.
  // Standing on a pad on arrival would trigger it at once.
  ModuleSpot(ZurIduzScene::kEnterSpawnName, root.transform(), -1.2f);
  ModuleSpot(ZurIduzScene::kExitSpawnName, root.transform(), -8.5f);
}

// The elevator's avatar preview: a preview player and the camera that films it, far below the places.
void BuildElevatorPreview(GameObject& root) {
  root.transform()->SetPosition({0, -200, 0});
  GameObject* stage = GameObject::Create("PreviewPlayer", root.transform());
  stage->AddComponent<Plimora::Player>()->SetIsPreviewPlayer(true);
  GameObject* lens = GameObject::Create("PreviewCamera", root.transform());
  lens->transform()->SetLocalPosition({0, 1, 3});
  // Half a turn makes the camera at z 3 look back at the player at the origin. The 5 degree tilt
  // lowers the view by about 0.26 over that distance, from height 1 to about 0.74.
  lens->transform()->SetLocalRotation(Engine::Quaternion::Euler(5, 180, 0));
  lens->AddComponent<Engine::Camera>();
}

// A portal naming an unknown area is reported and gets no handler, so it stands there but leads
// nowhere; the rest of the layout goes on.
void WirePortal(GameObject& made, const Engine::PlaceNode& node, ZurIduz& park) {
  const std::optional<ParkArea> target = ZurIduzScene::AreaOfField(node.Field("moveTo"));
  auto* trigger = made.GetComponent<TriggerArea>();
  if (!trigger) return;
  if (!target) {
    Engine::Debug::LogError("ZurIduzScene: the portal " + node.name + " names no area \"" +
                            std::string(node.Field("moveTo")) + "\"");
    return;
  }
  // The handler outlives this call, so it takes the area by value and the park as a Ref that it
  // tests, and keeps nothing of the node.
  trigger->OnTriggerEnterEvent.Add([self = Engine::Ref<ZurIduz>(&park), area = *target] {
    if (self) self->MoveToParkArea(area);
  });
}

// No kind at all means a plain module, while an unknown kind gives null for the caller to report.
// "SecretRoom" is not listed because WireModule builds it separately from the node.
ZurIduzModule* AddModuleKind(GameObject& made, std::string_view kind) {
  if (kind == "WorkSpace") return made.AddComponent<ZurIduzWorkSpace>();
  if (kind == "Cafe") return made.AddComponent<ZurIduzCafe>();
  if (kind == "Garden") return made.AddComponent<ZurIduzGarden>();
  if (kind == "Restaurant") return made.AddComponent<ZurIduzRestaurant>();
  if (kind == "MeetingRoom") return made.AddComponent<ZurIduzMeetingRoom>();
  if (kind == "TownHall") return made.AddComponent<ZurIduzTownHall>();
  if (kind == "Nextwing") return made.AddComponent<ZurIduzNextwing>();
  if (kind.empty()) return made.AddComponent<ZurIduzModule>();
  return nullptr;
}

// Null when the child is missing as well as when it has no such component, so callers need a
// single check.
template <class T>
T* ChildComponent(GameObject& made, const char* name) {
  Engine::Transform* child = made.transform()->Find(name);
  return child ? child->GetComponent<T>() : nullptr;
}

// Returns null for an unknown kind, and the zone then stays as scenery: its pads get no handlers
// and the park does not list it.
ZurIduzModule* WireModule(GameObject& made, const Engine::PlaceNode& node, ZurIduz& park) {
  ZurIduzModule* module = node.Field("kind") == "SecretRoom" ? ZurIduzSecretRoom::Build(made, node)
                                                             : AddModuleKind(made, node.Field("kind"));
  if (!module) {
    Engine::Debug::LogError("ZurIduzScene: the module " + node.name + " is of no kind \"" +
                            std::string(node.Field("kind")) + "\"");
    return nullptr;
  }
  module->_owner = &park;
  // The texts are copied because the layout they come from is gone once BuildScene returns, while
  // the module lives on.
  module->_key = std::string(node.Field("key"));
  module->_floorNo = std::string(node.Field("floorNo"));
  module->_moduleNo = std::string(node.Field("moduleNo"));
  module->_addSessionName = std::string(node.Field("addSessionName"));
  // Just the exact value N switches the session off; a node without the field connects.
  module->_shouldConnectSession = node.Field("connect", "Y") != "N";
  module->_entranceArea = ChildComponent<TriggerArea>(made, ZurIduzScene::kEntranceName);
  module->_exitArea = ChildComponent<TriggerArea>(made, ZurIduzScene::kExitName);
  module->_enterSpawn = ChildComponent<SpawnSetting>(made, ZurIduzScene::kEnterSpawnName);
  module->_exitSpawn = ChildComponent<SpawnSetting>(made, ZurIduzScene::kExitSpawnName);
  Engine::Ref<ZurIduzModule> self(module);
  // Either pad may be missing; the module then simply has no way in or no way out by walking.
  if (module->_entranceArea)
    module->_entranceArea->OnTriggerEnterEvent.Add([self] {
      if (self) self->OnTriggerEntranceArea();
    });
  if (module->_exitArea)
    module->_exitArea->OnTriggerEnterEvent.Add([self] {
      if (self) self->OnTriggerExitArea();
    });
  park._hasModules.emplace_back(module);
  // The centre holds a single workspace, so with several in its layout the one wired last is kept.
  if (auto* centre = dynamic_cast<ZurIduzBusinessCenter*>(&park))
    if (auto* workSpace = dynamic_cast<ZurIduzWorkSpace*>(module)) centre->_workSpace = workSpace;
  return module;
}

// A number a node's field gives; the fallback when it gives none.
std::int32_t FieldNumber(std::string_view text, std::int32_t fallback = 0) {
  // from_chars leaves the value alone when it cannot convert, which is how the fallback survives:
  // "" and "x4" give the fallback, as does a number too large for 32 bits, while "4F" gives 4.
  std::int32_t value = fallback;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// A desk under a workspace's node is that workspace's, numbered by its field "desk", on the
// workspace's floor and module.
void WireDesk(GameObject& made, const Engine::PlaceNode& node) {
  auto* desk = made.GetComponent<ZurIduzDesk>();
  if (!desk) return;
  // Passing the current index as fallback keeps the template's number when the node gives none.
  desk->_info.DeskIdx = FieldNumber(node.Field("desk"), desk->_info.DeskIdx);
  Engine::Transform* parent = made.transform()->parent();
  // A desk elsewhere keeps its number but joins no workspace. Under a workspace, the floor and
  // module texts are read here, so WireModule must have filled them in before; "3" then becomes
  // floor 3.
  auto* workSpace = parent ? parent->GetComponent<ZurIduzWorkSpace>() : nullptr;
  if (!workSpace) return;
  desk->_info.FloorIdx = FieldNumber(workSpace->_floorNo, desk->_info.FloorIdx);
  desk->_info.ModuleIdx = FieldNumber(workSpace->_moduleNo, desk->_info.ModuleIdx);
  workSpace->_desks.emplace_back(desk);
}

// A screen takes its slot; under a meeting room's node it is one of the room's.
void WireMediaScreen(GameObject& made, const Engine::PlaceNode& node) {
  // A field left out counts as 0, so a screen placed without them gets slot 0 in space state 0.
  MediaScreenBlueprints::SetSlot(made, static_cast<SpaceState>(FieldNumber(node.Field("spaceState"))),
                                 FieldNumber(node.Field("screenNo")));
  Engine::Transform* parent = made.transform()->parent();
  auto* room = parent ? parent->GetComponent<ZurIduzMeetingRoom>() : nullptr;
  // The list takes the control on the screen's root, not the screen, and takes nothing unless the
  // parent is a meeting room.
  if (auto* control = made.GetComponent<MediaControlInteraction>(); room && control)
    room->_meetingRoomMedia.emplace_back(control);
}

void WireFeedBack(GameObject& made, const Engine::PlaceNode& node) {
  if (auto* point = made.GetComponent<FeedBackBtn>()) point->_feedBackTarget = FeedBackBtn::TargetNamed(node.Field("target"));
}

// Parents are named by node: resolved once every module is made.
void WireParents(const std::map<std::string, ZurIduzModule*>& modules,
                 const std::vector<std::pair<ZurIduzModule*, std::string>>& parents) {
  // An unknown parent costs just that one link: the module is reported, keeps its parent unset,
  // and the loop goes on with the others.
  for (const auto& [module, parent] : parents) {
    auto found = modules.find(parent);
    if (found == modules.end()) {
      Engine::Debug::LogError("ZurIduzScene: the module " + module->gameObject()->name() + " names no parent \"" +
                              parent + "\"");
      continue;
    }
    module->_parentModule = found->second;
  }
}

// Just the outdoor area leads back to town; in another area a node of this name is left without a
// handler.
void WireTownWarp(GameObject& made, ZurIduz& park) {
  auto* outside = dynamic_cast<ZurIduzOutside*>(&park);
  auto* warp = made.GetComponent<SceneChangeArea>();
  if (!outside || !warp) return;
  outside->_townWarpArea = warp;
  warp->OnTriggerEnterEvent.Add([self = Engine::Ref<ZurIduzOutside>(outside)] {
    if (self) self->MoveToTown();
  });
}

}  // namespace

// An empty path stands for an area without a row.
std::string ZurIduzScene::LayoutOf(ParkArea area) {
  for (const AreaEntry& entry : kAreas)
    if (entry.area == area) return entry.layout;
  return {};
}

// The match is exact and case-sensitive: "F1" is found, "f1" and "1F" are not.
std::optional<ParkArea> ZurIduzScene::AreaOfField(std::string_view name) {
  for (const AreaEntry& entry : kAreas)
    if (name == entry.field) return entry.area;
  return std::nullopt;
}

// Has to run before a campus scene is built, since BuildScene and the layouts ask for these
// templates by name.
void ZurIduzScene::Register() {
  TownPlaceBlueprints::Register();
  ZurIduzStreamingModule::RegisterPushes();
  Engine::Blueprints::Register(kPortal, &BuildPortal);
  Engine::Blueprints::Register(kWall, &BuildWall);
  Engine::Blueprints::Register(kDesk, &ZurIduzDesk::BuildTemplate);
  Engine::Blueprints::Register(kModule, &BuildModuleZone);
  Engine::Blueprints::Register(kMediaScreen, &BuildMediaScreen);
  Engine::Blueprints::Register(ZurIduzStreamingModule::kTemplate, &ZurIduzStreamingModule::BuildTemplate);
  Engine::Blueprints::Register(ZurIduzTownHall::kDefaultScreenTemplate, &ZurIduzTownHall::BuildDefaultScreen);
  ZurIduzNextwing::RegisterBlueprints();
  Engine::Blueprints::Register(ZurIduzNaviUI::kTemplate, &ZurIduzNaviUI::BuildTemplate);
  Engine::Blueprints::Register(ZurIduz_tp_point::kTemplate, &ZurIduz_tp_point::BuildTemplate);
  Engine::Blueprints::Register(ZurIduzSecurityGate::kTemplate, &ZurIduzSecurityGate::BuildTemplate);
  Engine::Blueprints::Register(ZurIduzElevator::kPreviewTemplate, &BuildElevatorPreview);
  Engine::Blueprints::Register(ZurIduz_Ev::kTemplate, &ZurIduz_Ev::BuildTemplate);
  Engine::Blueprints::Register(ZurIduz_bot::kTemplate, &ZurIduz_bot::BuildTemplate);
  Engine::Blueprints::Register(ZurIduzCanvas::kTemplate, &ZurIduzCanvas::BuildTemplate);
  Engine::Blueprints::Register(OrgMemoCell::kTemplate, &OrgMemoCell::BuildTemplate);
  Engine::Blueprints::Register(MemberProfileCell::kTemplate, &MemberProfileCell::BuildTemplate);
  ChangeSeatPop::RegisterTemplate();
  ChangeSeatCanvas::RegisterPushes();
  Engine::Blueprints::Register(ZurIduzBotBtn::kTemplate, &ZurIduzBotBtn::BuildTemplate);
  Engine::Blueprints::Register(CafeMenuBtn::kTemplate, &CafeMenuBtn::BuildTemplate);
  CafeteriaCanvas::RegisterTemplates();
  TeamScheduleCalendarUI::RegisterTemplates();
  ReservationUIManager::RegisterTemplates();
  Engine::Blueprints::Register(FeedBackBtn::kTemplate, &FeedBackBtn::BuildTemplate);
  SecretRoomCanvas::RegisterTemplates();
  SessionSecretLobbyController::Register();
  PlimoraUICafeMarlowReservationPopup::RegisterTemplate();
  PlimoraUICafeMarlowCanelFailedPopup::RegisterTemplate();
  Engine::Blueprints::Register(CafeMarlowCalendarUI::kTemplate, &CafeMarlowCalendarUI::BuildTemplate);
  Engine::Blueprints::Register(CafeMarlowInteraction::kTemplate, &CafeMarlowInteraction::BuildTemplate);
  Engine::Blueprints::Register(RndPlay::kTemplate, &RndPlay::BuildTemplate);
  // Each callback holds its own area by value, so one BuildScene serves all rows and the scene
  // argument is not needed.
  for (const AreaEntry& entry : kAreas)
    Engine::SceneManager::Register(std::string(ParkAreaNamesOf(entry.area).scene),
                                   [area = entry.area](Engine::Scene) { BuildScene(area); });
}

// Builds one area from an inactive root to the finished scene. The navigation display comes last
// and outside the root, for the areas from F1 to BusinessCenter in the enum's order; an area
// inserted between those two would get one as well.
void ZurIduzScene::BuildScene(ParkArea area) {
  GameObject* root = GameObject::Create("ZurIduz");
  // Kept inactive while it is filled, so that components do not start before their fields, owner
  // and handlers are set.
  root->SetActive(false);
  ZurIduz* park = AddArea(*root, area);
  root->AddComponent<SpaceOverlay>();
  const std::string layoutPath = LayoutOf(area);
  std::map<std::string, ZurIduzModule*> modules;
  std::vector<std::pair<ZurIduzModule*, std::string>> parents;
  // If the layout does not load, the area still comes up, with its component and overlay but
  // without places.
  if (std::optional<Engine::PlaceLayout> layout = MiboTownScene::LoadLayout(layoutPath.c_str())) {
    layout->Build(root->transform(), [&](GameObject& made, const Engine::PlaceNode& node) {
      // The general fields go on first, and the wiring for each blueprint works on the object
      // after that.
      Place::ApplyFields(made, node);
      if (node.blueprint == kPortal) WirePortal(made, node, *park);
      if (node.blueprint == kDesk) WireDesk(made, node);
      if (node.blueprint == kMediaScreen) WireMediaScreen(made, node);
      // These two are offered each placed object, whatever its blueprint, and so stand before the
      // return that lets only modules pass.
      ZurIduzTownHall::WireChild(made, node.blueprint);
      ZurIduzNextwing::WireChild(made);
      if (node.blueprint == FeedBackBtn::kTemplate) WireFeedBack(made, node);
      if (node.name == kTownWarpName) WireTownWarp(made, *park);
      if (node.blueprint != kModule) return;
      ZurIduzModule* module = WireModule(made, node, *park);
      if (!module) return;
      // Names serve as keys for the parent links: if two modules share one, the later replaces the
      // earlier as a possible parent.
      modules[node.name] = module;
      // Only the name is noted, since the parent may stand further down in the layout and not
      // exist yet.
      if (!node.Field("parent").empty()) parents.emplace_back(module, std::string(node.Field("parent")));
    });
  }
  // Placed between the build and the activation: by now all modules are in the map, and none has
  // started without its parent.
  WireParents(modules, parents);
  root->SetActive(true);
  // The floors and the business centre show where they are; Start lights it.
  if (area >= ParkArea::F1 && area <= ParkArea::BusinessCenter)
    if (GameObject* made = Engine::Instantiate(Engine::Blueprints::Get(ZurIduzNaviUI::kTemplate)))
      made->GetComponent<ZurIduzNaviUI>()->_area = area;
}

}  // namespace Plimora
