/*
 * Builds the studio's panels, room cells, scrolls and character outfits in code, and registers the
 * cells, scrolls and outfits under the paths they are requested by. Register also enters the
 * session controller in the network prefab table, and the cast as a data asset that is built on
 * request. One list of names drives the scrolls, the outfits and the cast collection, which keeps
 * their paths in step. MakeTandemCast takes its scrolls from the blueprint registry, so the
 * scrolls have to be registered before it runs.
 */
#include "plimora/world/StudioBlueprints.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/assets/DataAssetBuilders.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "plimora/avatar/AvatarCatalogue.h"
#include "plimora/avatar/AvatarCostumeSet.h"
#include "plimora/media/StudioMiboMIRTTivraUI.h"
#include "plimora/media/TivraShortsAvatarController.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/IndoorBase.h"
#include "plimora/world/OLULobbyUI.h"
#include "plimora/world/OLU_GotoTownOrOutUI.h"
#include "plimora/world/ScrollUI.h"
#include "plimora/world/SessionStudioMiboMIRTTandemController.h"
#include "plimora/world/Tandem.h"

namespace Plimora {

namespace {

// The position of a name matters as well as its text: MakeCastCostume uses the same index to pick
// a top colour. A name added here needs a colour added there, or the lookup runs past the table.
constexpr const char* kCast[] = {"Sera", "Luna", "Hana", "Jun", "Theo", "Minho"};

void BuildGoOutPair(Engine::GameObject& root) {
  // Both anchors and the pivot sit at the parent's bottom right corner, so the pair keeps its
  // distance from that corner whatever the parent's size.
  auto* rect = UI::UIBuild::Place(root, {280, 140}, {-143, 0}, {1, 0}, {1, 0});
  rect->SetPivot({1, 0});
  auto* pair = root.AddComponent<OLU_GotoTownOrOutUI>();
  // Centres at -70 and 70 with a width of 130 leave a gap of 10 between the two buttons.
  pair->goTownButton = UI::UIBuild::MakeButton("GoTownButton", rect, "타운으로", {130, 130}, {-70, 0});
  pair->goOutButton = UI::UIBuild::MakeButton("GoOutButton", rect, "나가기", {130, 130}, {70, 0});
}

void BuildController(Engine::GameObject& root) {
  root.AddComponent<Engine::NetworkObject>();
  root.AddComponent<SessionStudioMiboMIRTTandemController>();
}

// The character's name on a sheet the scroll camera looks at.
void BuildScroll(Engine::GameObject& root, const std::string& name) {
  // World space makes the sheet an object in the scene, which a camera can frame, instead of an
  // overlay on the screen.
  root.AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  UI::UIBuild::Place(root, {600, 900});
  UI::UIBuild::Fill(root, Engine::Color::white());
  UI::UIBuild::MakeLabel("Name", root.transform(), name, {560, 200}, 72);
}

// The studio's two places as the backend lists their rooms: the drama house's space and the Tandem
// studio's, each joined on its own scene.
constexpr std::int32_t kTivraSpaceSeqNo = 7;
constexpr std::int32_t kTandemSpaceSeqNo = 8;

// A room list under the panel; its cells come from their own template.
template <class TLobby>
TLobby* BuildLobby(Engine::GameObject& parent, const char* name, std::int32_t spaceSeqNo, const char* scene) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent.transform());
  // TLobby has to offer multiSessionData, _itemsRoot and _closeButton; any other type fails to
  // compile here.
  auto* lobby = object->AddComponent<TLobby>();
  auto data = std::make_shared<MultiSessionData>();
  data->SpaceSeqNo = spaceSeqNo;
  data->SceneName = scene;
  lobby->multiSessionData = std::move(data);
  // BuildLayout takes a further object by name, for which these lobbies have no field, so a local
  // variable stands in.
  Engine::GameObject* unused = nullptr;
  MultiSessionLobbyShared::BuildLayout(*object, lobby->_itemsRoot, lobby->_closeButton, unused);
  object->SetActive(false);  // shown by its entrance
  return lobby;
}

// The cell's picture with its label below, as a button.
template <class TCell>
TCell* BuildCell(Engine::GameObject& root) {
  UI::UIBuild::Place(root, {360, 300});
  UI::UIBuild::Fill(root, Engine::Color::white());
  auto* cell = root.AddComponent<TCell>();
  // The button sits on the root beside its background, so the whole cell can be pressed and not
  // just the picture.
  cell->button = root.AddComponent<Engine::Button>();
  cell->icon =
      UI::UIBuild::Child("Icon", root.transform(), {340, 200}, {0, 40})->gameObject()->AddComponent<Engine::Image>();
  cell->label = UI::UIBuild::MakeLabel("Label", root.transform(), "", {340, 50}, 28);
  return cell;
}

}  // namespace

void StudioBlueprints::BuildOLULobbyUI(Engine::GameObject& root) {
  UI::UIBuild::Stretch(root);
  auto* panel = root.AddComponent<OLULobbyUI>();
  // The space number and the scene name travel together in the lobby's session data, so a change
  // to one of them has to keep the pair matched.
  panel->tivraLobbyUI = BuildLobby<TivraLobbyUI>(root, "TivraLobbyUI", kTivraSpaceSeqNo, "Tivra");
  panel->tandemLobbyUI = BuildLobby<TandemLobbyUI>(root, "TandemLobbyUI", kTandemSpaceSeqNo, "Tandem");
}

void StudioBlueprints::BuildStudioMiboMIRTTivraUI(Engine::GameObject& root) {
  UI::UIBuild::Stretch(root);
  auto* panel = root.AddComponent<StudioMiboMIRTTivraUI>();
  Engine::GameObject* shorts = UI::UIBuild::StretchChild("TivraShortsUI", root.transform())->gameObject();
  // Switched off before its template is built, so the sub-panel is never visible half made and
  // stays hidden until it is activated. The photo zone below follows the same order.
  shorts->SetActive(false);
  TivraShortsUI::BuildTemplate(*shorts);
  // BuildTemplate puts the component on the object it is given, so the reference is fetched from
  // there afterwards.
  panel->tivraShorts = shorts->GetComponent<TivraShortsUI>();
  Engine::GameObject* zone = UI::UIBuild::StretchChild("PhotoZone", root.transform())->gameObject();
  zone->SetActive(false);
  PhotoZone::BuildTemplate(*zone);
  panel->photoZone = zone->GetComponent<PhotoZone>();
}

// The scroll camera draws the scroll over the whole screen: the panel frames it, clear in the middle,
// and takes the taps meant for the studio behind. Nothing on it is pressed: the scroll goes by itself.
void StudioBlueprints::BuildScrollUI(Engine::GameObject& root) {
  UI::UIBuild::Stretch(root);
  // Zero alpha leaves the fill invisible, yet it is still an image that receives taps; without it
  // they would reach the studio.
  UI::UIBuild::Fill(root, Engine::Color(0, 0, 0, 0));
  root.AddComponent<ScrollUI>();
  constexpr float kEdge = 28;
  const Engine::Color gold(0.76f, 0.58f, 0.24f);
  // A size of 0 along an axis whose anchors run from 0 to 1 stretches the bar over that whole
  // side. The offset of half the thickness, 14 of 28, moves the bar inward so that its outer side
  // lies on the screen's edge.
  const struct {
    const char* name;
    Engine::Vector2 size, position, anchorMin, anchorMax;
  } edges[] = {
      {"Top", {0, kEdge}, {0, -kEdge / 2}, {0, 1}, {1, 1}},
      {"Bottom", {0, kEdge}, {0, kEdge / 2}, {0, 0}, {1, 0}},
      {"Left", {kEdge, 0}, {kEdge / 2, 0}, {0, 0}, {0, 1}},
      {"Right", {kEdge, 0}, {-kEdge / 2, 0}, {1, 0}, {1, 1}},
  };
  for (const auto& edge : edges) {
    Engine::RectTransform* bar =
        UI::UIBuild::Child(edge.name, root.transform(), edge.size, edge.position, edge.anchorMin, edge.anchorMax);
    UI::UIBuild::Fill(*bar->gameObject(), gold);
  }
}

void StudioBlueprints::BuildTivraRoomCell(Engine::GameObject& root) { BuildCell<TivraRoomCellUI>(root); }

void StudioBlueprints::BuildTandemRoomCell(Engine::GameObject& root) {
  auto* cell = BuildCell<TandemRoomCellUI>(root);
  // Moves the label up from the place BuildCell gave it, since the team buttons need the bottom of
  // the cell. They are 60 high and centred at -110, so they cover -140 to -80.
  cell->label->transform()->SetLocalPosition({0, 40, 0});
  const Engine::Ref<TandemRoomCellUI> self(cell);
  // The button and count parameters are references to the cell's own fields, so each call fills in
  // one team's pair.
  auto team = [&](const char* name, float x, std::int32_t index, Engine::Ref<Engine::Button>& button,
                  Engine::Ref<Engine::Text>& count) {
    button = UI::UIBuild::MakeButton(name, root.transform(), "", {160, 60}, {x, -110});
    count = UI::UIBuild::MakeLabel("Count", button->transform(), "0/0", {150, 50}, 28);
    // Both values are captured by copy, because index is gone once this helper returns while the
    // listener runs at a later press.
    button->onClick.AddPersistentListener([self, index] {
      if (self) self->OnSelectTeam(index);
    });
  };
  // The third argument is the team number handed to OnSelectTeam: 0 for red, 1 for blue.
  team("RedTeamButton", -90, 0, cell->_redTeamButton, cell->_redTeamPlayersCount);
  team("BlueTeamButton", 90, 1, cell->_blueTeamButton, cell->_blueTeamPlayersCount);
}

namespace {

// The character's outfit: the body's hair, top and bottoms in the character's own colours.
std::shared_ptr<AvatarCostumeSet> MakeCastCostume(std::size_t index) {
  static const Engine::Color kTops[] = {{0.9f, 0.3f, 0.45f}, {0.95f, 0.6f, 0.2f}, {0.75f, 0.35f, 0.85f},
                                        {0.2f, 0.5f, 0.9f},  {0.2f, 0.7f, 0.55f}, {0.35f, 0.35f, 0.75f}};
  // Index 1 gives the name TandemLuna, so the items are TandemLunaHair, TandemLunaTop and
  // TandemLunaBottoms. Only the top's colour depends on the index.
  const std::string name = std::string("Tandem") + kCast[index];
  auto set = std::make_shared<AvatarCostumeSet>();
  set->hair = AvatarCatalogue::PaintedItem(name + "Hair", AvatarFigure::HairBoxes(), Engine::Color(0.15f, 0.1f, 0.08f));
  set->top = AvatarCatalogue::PaintedItem(name + "Top", AvatarFigure::TopBoxes(), kTops[index]);
  set->bottom = AvatarCatalogue::PaintedItem(name + "Bottoms", AvatarFigure::BottomBoxes(), Engine::Color(0.2f, 0.2f, 0.25f));
  return set;
}

}  // namespace

void StudioBlueprints::Register() {
  PhotoZone::Register();
  TivraShortsAvatarController::RegisterBlueprint();
  Engine::Blueprints::Register(TivraRoomCellUI::TivraRoomCell, &BuildTivraRoomCell);
  Engine::Blueprints::Register(TandemRoomCellUI::TandemRoomCell, &BuildTandemRoomCell);
  Engine::Blueprints::Register(IndoorBase::OLU_GotoTownOrOut, &BuildGoOutPair);
  const char* controller = Tandem::SessionStudioMiboMIRTTandemController;
  // A second call to Register finds the controller in the table and skips this block. The inner
  // test keeps a blueprint already registered under that path, and it has to come before Get,
  // which reads the blueprint back for the table.
  if (!Engine::NetworkPrefabTable::Find(controller)) {
    if (!Engine::Blueprints::IsRegistered(controller)) Engine::Blueprints::Register(controller, &BuildController);
    Engine::NetworkPrefabTable::Register(controller, Engine::Blueprints::Get(controller));
  }
  for (const char* name : kCast) {
    // The lambda copies the pointer, which refers to a string literal, so it stays valid for as
    // long as the builder is kept.
    Engine::Blueprints::Register(kScrollFolder + std::string(name),
                                 [name](Engine::GameObject& root) { BuildScroll(root, name); });
  }
  // Registered as a builder, so the collection is put together when asked for and not here.
  Engine::DataAssetBuilders::Register(TandemCostumeSetCollection::kPath, [] { return MakeTandemCast(); });
  for (std::size_t i = 0; i < std::size(kCast); ++i) {
    // The path after kFolder, such as "Tandem/Luna", has to equal the one MakeTandemCast writes
    // into its entry. The index is captured by copy, as the loop variable changes and then ends.
    Engine::DataAssetBuilders::Register(std::string(AvatarCostumeSet::kFolder) + "Tandem/" + kCast[i],
                                        [i] { return MakeCastCostume(i); });
  }
}

std::shared_ptr<TandemCostumeSetCollection> StudioBlueprints::MakeTandemCast() {
  auto cast = std::make_shared<TandemCostumeSetCollection>();
  for (const char* name : kCast) {
    // Each entry holds the character's name, the outfit's path below the costume folder and the
    // scroll's blueprint. For Hana the path is "Tandem/Hana".
    cast->tandemCostumeSets.push_back(
        {name, std::string("Tandem/") + name, Engine::Blueprints::Get(kScrollFolder + std::string(name))});
  }
  return cast;
}

}  // namespace Plimora
