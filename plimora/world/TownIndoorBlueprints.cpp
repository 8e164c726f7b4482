/*
 * Registers the blueprints that the town's interiors are made of: single pieces such as rooms,
 * stairs, counters and NPCs, and one root for each kind of indoor. Building a root adds its indoor
 * component, loads the layout of the same name and lets the layout make the pieces. Each made
 * piece then goes through WireIndoorPiece, which ties it to the indoor or to the floor changer it
 * stands under. Pieces therefore know nothing of their indoor when built, and Register has to run
 * before a layout that names them is built.
 */
#include "plimora/world/TownIndoorBlueprints.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Blueprints.h"
#include "engine/assets/PlaceLayout.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "plimora/companions/QnAUIBlueprint.h"
#include "plimora/games/MiboShopIndoorChangeFloor.h"
#include "plimora/ui/PanelBlueprints.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/AvatarShopInteraction.h"
#include "plimora/world/CreatorMarketIndoor.h"
#include "plimora/world/CreatorMarketInteraction.h"
#include "plimora/world/CreatorMarketNPC.h"
#include "plimora/world/CreatorMarketNPCTalkInteraction.h"
#include "plimora/world/DialogNPCTalkContents.h"
#include "plimora/world/ESGInDoor.h"
#include "plimora/world/IndoorChangeFloorBase.h"
#include "plimora/world/IntoLobby.h"
#include "plimora/world/IntoTandem.h"
#include "plimora/world/IntoTivra.h"
#include "plimora/world/MiboTownIndoor.h"
#include "plimora/world/MiboTownScene.h"
#include "plimora/world/NQPlazaIndoor.h"
#include "plimora/world/NQPlazaIndoorUI.h"
#include "plimora/world/NQStaffNPCTalkInteraction.h"
#include "plimora/world/PlazaToLounge.h"
#include "plimora/world/ReadwellInNQPlazaNPCTalkInteraction.h"
#include "plimora/world/StepDonationBlueprints.h"
#include "plimora/world/StudioWallBlueprint.h"
#include "plimora/world/TempPlaneSpawnSetting.h"
#include "plimora/world/TownPlaceBlueprints.h"
#include "plimora/world/TrendShopInteraction.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

// Gives the different indoor classes one function type that returns the base, so that a plain
// table can hold them.
template <class TIndoor>
MiboTownIndoor* AddIndoorOf(GameObject& root) {
  return root.AddComponent<TIndoor>();
}

// The name is used three times: for the blueprint's path, for the layout to load and as the key of
// a replaced component.
struct IndoorKindSpec {
  const char* name;
  MiboTownIndoor* (*add)(GameObject&);
};

// Named as the space usage knows them, where it does.
constexpr IndoorKindSpec kIndoorKinds[] = {
    {"MiboShop", &AddIndoorOf<MiboTownIndoor>},        {"Beanhall", &AddIndoorOf<MiboTownIndoor>},
    {"NQPlaza", &AddIndoorOf<NQPlazaIndoor>},          {"PressCenter", &AddIndoorOf<MiboTownIndoor>},
    {"StudioLobby", &AddIndoorOf<IntoLobby>},          {"CreatorsMarket", &AddIndoorOf<CreatorMarketIndoor>},
    {"ESG_1F", &AddIndoorOf<ESGInDoor>},
    // The downtown's template shops.
    {"HomeInteriorShop", &AddIndoorOf<MiboTownIndoor>}, {"TownTemplateShop", &AddIndoorOf<MiboTownIndoor>},
};

// A floor with three walls, open toward -z where the way out is; the node's scale sizes it.
void BuildIndoorRoom(GameObject& root) {
  const Color wall(0.95f, 0.9f, 0.8f);
  // Box places a shape by its base, so a floor 0.2 thick set at -0.2 has its top at 0, where the
  // other pieces stand. The footprint is 1 by 1 with walls at 0.5 from the middle: a node scaled
  // 12 by 8 gives a room 12 wide and 8 deep.
  GameObject* floor = TownPlaceBlueprints::Box("Floor", root.transform(), {1, 0.2f, 1}, {0, -0.2f, 0}, Color(0.9f, 0.85f, 0.7f));
  TownPlaceBlueprints::Collider(*floor, Vector3::one(), Vector3::zero(), false);
  TownPlaceBlueprints::Box("BackWall", root.transform(), {1, 4, 0.03f}, {0, 0, 0.5f}, wall);
  TownPlaceBlueprints::Box("LeftWall", root.transform(), {0.03f, 4, 1}, {-0.5f, 0, 0}, wall);
  TownPlaceBlueprints::Box("RightWall", root.transform(), {0.03f, 4, 1}, {0.5f, 0, 0}, wall);
}

// On the floor by the open side: a player walking out stands on it until the exit takes it.
void BuildIndoorWayOut(GameObject& root) {
  TownPlaceBlueprints::Box("Mat", root.transform(), {3, 0.03f, 1}, Vector3::zero(), Color(0.35f, 0.2f, 0.1f));
  // A trigger, so the player walks into it and is not stopped. Its centre is at half its height,
  // which makes it reach from the ground to 2.5.
  TownPlaceBlueprints::Collider(root, {3, 2.5f, 1}, {0, 1.25f, 0}, true);
}

// The place's name across the top of the screen while the player is inside.
void BuildIndoorCanvas(GameObject& root) {
  UI::UIBuild::Place(root, {700, 90}, {0, -70}, {0.5f, 1}, {0.5f, 1});
  UI::UIBuild::Fill(root, Color(1, 1, 1, 0.85f));
  // Left empty here: WireIndoorPiece finds the label by this name and writes the text from the
  // layout.
  UI::UIBuild::MakeLabel(TownIndoorBlueprints::kTitleName, root.transform(), "", {680, 80}, 40)
      ->SetColor(Color(0.15f, 0.15f, 0.2f));
}

// A trigger of the player: entering calls the action on the changer the stairs stand under.
void BuildIndoorStairs(GameObject& root) {
  // Each step stands on the ground and is 0.25 taller than the one before: heights 0.25, 0.5, 0.75
  // and 1 at z 0, 0.5, 1 and 1.5.
  for (int step = 0; step < 4; ++step)
    TownPlaceBlueprints::Box("Step", root.transform(), {2, 0.25f * (step + 1), 0.5f}, {0, 0, 0.5f * step},
                             Color(0.6f, 0.5f, 0.4f));
  // Reaches from z -0.25 to 1.75, which is just the depth of the four steps.
  TownPlaceBlueprints::Collider(root, {2, 2.5f, 2}, {0, 1.25f, 0.75f}, true);
  // What happens on entering is added later by WireIndoorPiece, because the changer above the
  // stairs is not known here.
  TownPlaceBlueprints::DetectPlayer(*root.AddComponent<TriggerArea>());
}

// Solid, so that a player who lands on it stands; a spawn point as well.
void BuildIndoorLandingPlane(GameObject& root) {
  TownPlaceBlueprints::Box("Plane", root.transform(), {3, 0.05f, 3}, Vector3::zero(), Color(0.75f, 0.8f, 0.95f));
  // The collider's top is at 0, so a player stands at the height of the root, which is also the
  // spawn point below.
  TownPlaceBlueprints::Collider(root, {3, 0.1f, 3}, {0, -0.05f, 0}, false);
  auto* spawn = root.AddComponent<TempPlaneSpawnSetting>();
  spawn->_playerSettingTransform = root.transform();
}

void BuildCounter(GameObject& root) {
  TownPlaceBlueprints::Box("Counter", root.transform(), {4, 1, 1}, Vector3::zero(), Color(0.5f, 0.3f, 0.15f));
  TownPlaceBlueprints::Collider(root, {4, 1, 1}, {0, 0.5f, 0}, false);
}

// The counter, and in front of it the range where the player is offered the shop's "Buy".
template <class TShop>
void BuildShopCounter(GameObject& root) {
  BuildCounter(root);
  // A child of its own keeps the trigger and the shop component apart from the counter's solid
  // collider.
  GameObject* range = GameObject::Create("Buy", root.transform());
  // Reaches from z -2 to -0.5, so it begins right at the front face of the counter, which is 1
  // deep.
  TownPlaceBlueprints::Collider(*range, {4, 2, 1.5f}, {0, 1, -1.25f}, true);
  range->AddComponent<TShop>();
}

// The posts leave an opening from -1.3 to 1.3, and the trigger is just as wide at 2.6. The
// lintel's 3.4 spans the posts' outer edges. The entrance component goes on the object that has
// the trigger.
template <class TEntrance>
void BuildStudioEntrance(GameObject& root, Color color) {
  TownPlaceBlueprints::Box("LeftPost", root.transform(), {0.4f, 3, 0.4f}, {-1.5f, 0, 0}, color);
  TownPlaceBlueprints::Box("RightPost", root.transform(), {0.4f, 3, 0.4f}, {1.5f, 0, 0}, color);
  TownPlaceBlueprints::Box("Lintel", root.transform(), {3.4f, 0.5f, 0.4f}, {0, 3, 0}, color);
  TownPlaceBlueprints::Label(root.transform(), 4);
  TownPlaceBlueprints::Collider(root, {2.6f, 2.5f, 1.5f}, {0, 1.25f, 0}, true);
  root.AddComponent<TEntrance>();
}

// A market's NPC: its talk tells whether its market is open, its "Buy" opens the market's shop while it is.
void BuildCreatorMarketNPC(GameObject& root) {
  TownPlaceBlueprints::NPCFigure(root, Color(0.55f, 0.35f, 0.75f));
  root.AddComponent<CreatorMarketNPC>();
  // Talk and shop get separate children, each with its own trigger and interaction.
  for (const char* part : {"Talk", "Shop"}) {
    GameObject* child = GameObject::Create(part, root.transform());
    TownPlaceBlueprints::Collider(*child, {3, 2, 3}, {0, 1, 0}, true);
    // Compares the text: two char pointers compared directly could differ for equal words.
    if (part == std::string_view("Talk")) {
      child->AddComponent<CreatorMarketNPCTalkInteraction>();
    } else {
      child->AddComponent<CreatorMarketInteraction>();
    }
  }
}

// Makes a talk of a single line, spoken under the node's name, from the given field.
std::shared_ptr<DialogNPCTalkContents> MarketTalk(const Engine::PlaceNode& node, std::string_view field) {
  auto talk = std::make_shared<DialogNPCTalkContents>();
  talk->npcName = node.name;
  talk->talkContents.push_back({{std::string(node.Field(field))}});
  return talk;
}

// "market" names the NPC's market ("Item", else the furniture market), "opened" and "closed" its talks.
void WireCreatorMarketNPC(GameObject& made, const Engine::PlaceNode& node) {
  // Called for each piece of a layout, so a piece without a market NPC simply ends here.
  auto* npc = made.GetComponent<CreatorMarketNPC>();
  if (!npc) return;
  npc->creatorMarketType = node.Field("market") == "Item" ? CreatorMarketNPC::CreatorMarketTypes::Item
                                                          : CreatorMarketNPC::CreatorMarketTypes::Furniture;
  // The opened talk comes first and the closed one second, and this order has to stay. The search
  // includes inactive children.
  if (auto* talk = made.GetComponentInChildren<CreatorMarketNPCTalkInteraction>(true))
    talk->_talkContents = {MarketTalk(node, "opened"), MarketTalk(node, "closed")};
}

// The named piece of a made indoor's layout tells the indoor where it stands.
void WireIndoorPiece(MiboTownIndoor& indoor, GameObject& made, const Engine::PlaceNode& node) {
  TownPlaceBlueprints::ApplyFields(made, node);
  // The cast gives null for the other indoors, so step donation screens are wired in an ESGInDoor
  // only.
  if (auto* floor = dynamic_cast<ESGInDoor*>(&indoor)) StepDonationBlueprints::WireScreen(*floor, made, node);
  WireCreatorMarketNPC(made, node);
  // A later spawn point or way out in the same layout replaces the earlier one, while canvases add
  // up in a list.
  if (node.blueprint == TownIndoorBlueprints::kSpawnPoint) indoor._spawnPoint = made.transform();
  if (node.blueprint == TownIndoorBlueprints::kWayOut) indoor._exitTriggerCollider = &made;
  if (node.blueprint == TownIndoorBlueprints::kCanvas) {
    // Without a text field the title shows the node's own name.
    if (Engine::Transform* title = made.transform()->Find(TownIndoorBlueprints::kTitleName))
      title->GetComponent<Engine::Text>()->SetText(std::string(node.Field("text", node.name)));
    indoor._childCanvases.emplace_back(made.GetComponent<Engine::RectTransform>());
  }
  // Looks at the direct parent alone: a floor spawn or stairs placed deeper, or outside a changer,
  // stays unwired.
  auto* changer = made.transform()->parent() ? made.transform()->parent()->GetComponent<IndoorChangeFloorBase>() : nullptr;
  if (!changer) return;
  // Anything but "2", a missing field included, means the first floor.
  const bool second = node.Field("floor") == "2";
  if (node.blueprint == TownIndoorBlueprints::kFloorSpawn) {
    if (second) {
      changer->SetSecondFloorSpawn(made.transform());
    } else {
      changer->SetFirstFloorSpawn(made.transform());
    }
  }
  // For stairs the floor is where they lead: with "2" entering them calls MoveToSecondFloor. The
  // handler holds a Ref because the stairs' event may still fire when the changer is gone.
  if (auto* stairs = made.GetComponent<TriggerArea>(); stairs && node.blueprint == TownIndoorBlueprints::kStairs) {
    stairs->OnTriggerEnterEvent.Add([self = Engine::Ref<IndoorChangeFloorBase>(changer), second] {
      if (!self) return;
      if (second) {
        self->MoveToSecondFloor();
      } else {
        self->MoveToFirstFloor();
      }
    });
  }
}

// Created on first use, so a replacement can be set before Register has run.
std::map<std::string, TownIndoorBlueprints::IndoorAdder>& IndoorComponents() {
  static std::map<std::string, TownIndoorBlueprints::IndoorAdder> components;
  return components;
}

// The replacement is looked up when the root is built, not when it is registered, so one set after
// Register still counts.
void BuildIndoorOfKind(GameObject& root, const IndoorKindSpec& kind) {
  const auto replaced = IndoorComponents().find(kind.name);
  MiboTownIndoor* indoor = replaced != IndoorComponents().end() ? replaced->second(root) : kind.add(root);
  TownIndoorBlueprints::BuildIndoor(root, *indoor, kind.name);
}

struct IndoorPieceShape {
  const char* path;
  void (*build)(GameObject&);
};

// The spawn points build nothing: they are bare nodes whose transform WireIndoorPiece hands on. A
// new piece needs an entry here to be registered, and a branch there if the indoor has to know
// about it.
constexpr IndoorPieceShape kIndoorPieces[] = {
    {TownIndoorBlueprints::kRoom, &BuildIndoorRoom},
    {TownIndoorBlueprints::kSpawnPoint, [](GameObject&) {}},
    {TownIndoorBlueprints::kWayOut, &BuildIndoorWayOut},
    {TownIndoorBlueprints::kCanvas, &BuildIndoorCanvas},
    {TownIndoorBlueprints::kCounter, &BuildCounter},
    {TownIndoorBlueprints::kAvatarShopCounter, &BuildShopCounter<AvatarShopInteraction>},
    {TownIndoorBlueprints::kTrendShopCounter, &BuildShopCounter<TrendShopInteraction>},
    {TownIndoorBlueprints::kShelf,
     [](GameObject& r) {
       TownPlaceBlueprints::Box("Shelf", r.transform(), {3, 2.2f, 0.6f}, Vector3::zero(), Color(0.7f, 0.55f, 0.35f));
       TownPlaceBlueprints::Box("Goods", r.transform(), {2.6f, 0.4f, 0.5f}, {0, 1.2f, 0}, Color(0.3f, 0.6f, 0.8f));
       TownPlaceBlueprints::Collider(r, {3, 2.2f, 0.6f}, {0, 1.1f, 0}, false);
     }},
    {TownIndoorBlueprints::kFloorChanger, [](GameObject& r) { r.AddComponent<IndoorChangeFloorBase>(); }},
    {TownIndoorBlueprints::kPlazaToLounge, [](GameObject& r) { r.AddComponent<PlazaToLounge>(); }},
    {TownIndoorBlueprints::kMiboShopFloors, [](GameObject& r) { r.AddComponent<MiboShopIndoorChangeFloor>(); }},
    {TownIndoorBlueprints::kFloorSpawn, [](GameObject&) {}},
    {TownIndoorBlueprints::kStairs, &BuildIndoorStairs},
    {TownIndoorBlueprints::kLandingPlane, &BuildIndoorLandingPlane},
    {TownIndoorBlueprints::kCreatorMarketNPC, &BuildCreatorMarketNPC},
    {TownIndoorBlueprints::kNQStaffNPC,
     [](GameObject& r) {
       TownPlaceBlueprints::NPCFigure(r, Color(0.3f, 0.65f, 0.6f));
       r.AddComponent<NQStaffNPCTalkInteraction>();
     }},
    {TownIndoorBlueprints::kReadwellNPC,
     [](GameObject& r) {
       TownPlaceBlueprints::NPCFigure(r, Color(0.85f, 0.45f, 0.3f));
       r.AddComponent<ReadwellInNQPlazaNPCTalkInteraction>();
     }},
    {TownIndoorBlueprints::kIntoTivra, [](GameObject& r) { BuildStudioEntrance<IntoTivra>(r, Color(0.75f, 0.3f, 0.45f)); }},
    {TownIndoorBlueprints::kIntoTandem, [](GameObject& r) { BuildStudioEntrance<IntoTandem>(r, Color(0.3f, 0.45f, 0.8f)); }},
};

}  // namespace

// A second call for the same indoor replaces the first. Indoors already built keep the component
// they have.
void TownIndoorBlueprints::SetIndoorComponent(std::string indoor, IndoorAdder add) {
  IndoorComponents()[std::move(indoor)] = add;
}

void TownIndoorBlueprints::BuildNQPlazaIndoorUI(GameObject& root) {
  UI::UIBuild::Stretch(root);
  auto* panel = root.AddComponent<NQPlazaIndoorUI>();
  auto part = [&root](const char* name) { return UI::UIBuild::Child(name, root.transform(), {1000, 800})->gameObject(); };
  panel->nqPlazaQna = QnAUIBlueprint::BuildShippedNQPlaza(*part("NQPlazaQnA"));
  panel->readwellQna = QnAUIBlueprint::BuildShippedReadwell(*part("ReadwellQnA"));
}

// The indoor component has to be on the root already, as the pieces are wired to it while the
// layout builds. The layout's path is the folder followed by the name.
void TownIndoorBlueprints::BuildIndoor(GameObject& root, MiboTownIndoor& indoor, std::string_view name,
                                       const PieceWiring& wireMore) {
  const std::string path = kLayoutFolder + std::string(name);
  std::optional<Engine::PlaceLayout> layout = MiboTownScene::LoadLayout(path.c_str());
  // Without a layout the root keeps its indoor component but gets no pieces.
  if (!layout) return;
  layout->Build(root.transform(), [&](GameObject& made, const Engine::PlaceNode& node) {
    WireIndoorPiece(indoor, made, node);
    // Runs after the shared wiring, so a caller can add to it or override it. An empty function is
    // skipped.
    if (wireMore) wireMore(made, node);
  });
}

void TownIndoorBlueprints::Register() {
  StepDonationBlueprints::Register();
  StudioWallBlueprint::Register();
  UI::PanelBlueprints::RegisterPanel(kNQPlazaIndoorUI, &BuildNQPlazaIndoorUI);
  for (const IndoorPieceShape& piece : kIndoorPieces) Engine::Blueprints::Register(piece.path, piece.build);
  // Each blueprint keeps a reference to its table entry. This holds because the table is static
  // and outlives the registration; a local copy of the entry would not.
  for (const IndoorKindSpec& kind : kIndoorKinds)
    Engine::Blueprints::Register(PathOf(kind.name), [&kind](GameObject& root) { BuildIndoorOfKind(root, kind); });
}

}  // namespace Plimora
