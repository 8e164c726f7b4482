// The town's farm and jump-game buildings: a house with a door the player walks through, and the
// interior made when the player first enters (the farm's soils, the jump game's platforms and goal).
#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "plimora/games/FarmBlueprints.h"
#include "plimora/games/MiboFarm.h"
#include "plimora/games/MiboFarmTreeManager.h"
#include "plimora/games/MiboPang.h"
#include "plimora/games/MinigamePlaceBlueprints.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/games/Soil.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/TownPlaceBlueprints.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using TP = TownPlaceBlueprints;

// The house, its door volume and the pose the player comes out at.
void BuildGameHouse(GameObject& root, MiboTownStore& store, const char* title, Color wall, const char* indoor) {
  TP::Box("Body", root.transform(), {8, 5, 6}, {0, 0, 0}, wall);
  TP::Box("Roof", root.transform(), {9, 0.6f, 7}, {0, 5, 0}, Color(0.3f, 0.45f, 0.25f));
  TP::Box("Door", root.transform(), {1.6f, 2.4f, 0.2f}, {0, 0, -3.05f}, Color(0.35f, 0.2f, 0.1f));
  TP::Label(root.transform(), 6.2f)->SetText(title);
  store.enterTriggerCollider = TP::Collider(root, {2, 2.5f, 1.5f}, {0, 1.25f, -3.6f}, true);
  TP::DetectPlayer(store);
  GameObject* outdoor = GameObject::Create(MiboTownIndoor::kOutdoorSpawnPoint, root.transform());
  outdoor->transform()->SetLocalPosition({0, 0, -5.5f});
  outdoor->transform()->SetLocalEulerAngles({0, 180, 0});
  store._outdoorSpawnPoint = outdoor->transform();
  store._indoorBlueprint = Engine::Blueprints::Get(indoor);
  store._indoorTransform = GameObject::Create("IndoorRoot", root.transform())->transform();
}

// A floor, walls and the way out; the spawn point at the open side.
MiboTownIndoor* BuildGameRoom(GameObject& root, Vector3 size, Color floor) {
  TP::Box("Floor", root.transform(), {size.x, 0.2f, size.z}, {0, -0.2f, 0}, floor);
  TP::Collider(*root.transform()->GetChild(0)->gameObject(), Vector3::one(), Vector3::zero(), false);
  TP::Box("BackWall", root.transform(), {size.x, size.y, 0.3f}, {0, 0, size.z / 2}, Color(0.95f, 0.9f, 0.8f));
  auto* indoor = root.AddComponent<MiboTownIndoor>();
  GameObject* spawn = GameObject::Create("SpawnPoint", root.transform());
  spawn->transform()->SetLocalPosition({0, 0, -size.z / 2 + 2});
  indoor->_spawnPoint = spawn->transform();
  GameObject* exit = GameObject::Create("Exit", root.transform());
  exit->transform()->SetLocalPosition({0, 0, -size.z / 2 + 0.6f});
  TP::Collider(*exit, {3, 2.5f, 1}, {0, 1.25f, 0}, true);
  indoor->_exitTriggerCollider = exit;
  return indoor;
}

void BuildFarmHouse(GameObject& root) {
  auto* farm = root.AddComponent<MiboFarm>();
  BuildGameHouse(root, *farm, "W 농장", Color(0.8f, 0.7f, 0.45f), MinigamePlaceBlueprints::kMiboFarmIndoor);
}

// The farm's soils in a row under the registry, each with its free-plot sign and its reach.
void BuildFarmIndoor(GameObject& root) {
  BuildGameRoom(root, {16, 4, 12}, Color(0.55f, 0.75f, 0.4f));
  GameObject* registryObject = GameObject::Create(MiboFarmTreeManager::kObjectName, root.transform());
  for (int i = 0; i < MinigamePlaceBlueprints::kFarmSoils; ++i) {
    GameObject* plot = GameObject::Create("Soil" + std::to_string(i), registryObject->transform());
    plot->transform()->SetLocalPosition({-4.5f + 3.0f * float(i), 0, 2});
    TP::Box("Earth", plot->transform(), {2, 0.2f, 2}, Vector3::zero(), Color(0.45f, 0.3f, 0.2f));
    auto* soil = plot->AddComponent<Soil>();
    soil->_sign = TP::Box("Sign", plot->transform(), {0.2f, 0.8f, 0.2f}, {0.8f, 0, -0.8f}, Color(0.9f, 0.9f, 0.3f));
    soil->_collider = TP::Collider(*plot, {2.4f, 2, 2.4f}, {0, 1, 0}, true);
  }
  FarmBlueprints::BuildScreens(root, *registryObject->AddComponent<MiboFarmTreeManager>());
}

void BuildJumpHouse(GameObject& root) {
  auto* game = root.AddComponent<MiboPang>();
  game->missionInteraction = root.AddComponent<MissionInteraction>();
  game->missionInteraction->challengeCode = static_cast<std::int32_t>(MissionChallengeCode::GOAL_JUMP_UP);
  BuildGameHouse(root, *game, "MIBO PANG", Color(0.45f, 0.6f, 0.9f), MinigamePlaceBlueprints::kMiboPangIndoor);
}

// A panel that opens with its text and closes by itself a few seconds later.
UI::NotificationPanel* JumpNotice(const char* name, Engine::Transform* parent, const char* text, Engine::Vector2 at) {
  Engine::RectTransform* box = UI::UIBuild::Child(name, parent, {760, 160}, at);
  UI::UIBuild::Fill(*box->gameObject(), Color(1, 1, 1, 0.9f));
  UI::UIBuild::MakeLabel("Text", box, text, {740, 150}, 44);
  auto* panel = box->gameObject()->AddComponent<UI::NotificationPanel>();
  panel->SetUseTimer(true);
  panel->SetTimer(3);
  box->gameObject()->SetActive(false);
  return panel;
}

// The run's screen: the building finds it in the interior; what it shows goes onto the town's canvas
// while the player is inside: a two-minute clock, the player's card with the score, the start and
// finish notices and the way out.
void BuildJumpScreen(GameObject& root, MiboTownIndoor& indoor) {
  auto* screen = GameObject::Create("MiboPangUI", root.transform())->AddComponent<MiboPangUI>();
  Engine::RectTransform* canvas = UI::UIBuild::StretchChild("MiboPangCanvas", screen->transform());
  indoor._childCanvases.emplace_back(canvas);
  Engine::RectTransform* clock = UI::UIBuild::Child("Timer", canvas, {300, 100}, {0, -70}, {0.5f, 1}, {0.5f, 1});
  UI::UIBuild::Fill(*clock->gameObject(), Color(1, 1, 1, 0.85f));
  clock->gameObject()->AddComponent<UI::NotificationPanel>();
  UI::UIBuild::MakeLabel("Text", clock, "", {280, 90}, 48);
  screen->_timer = clock->gameObject()->AddComponent<Timer>();
  screen->_timer->_startTime = MinigamePlaceBlueprints::kJumpSeconds;
  Engine::RectTransform* card = UI::UIBuild::Child("PlayerCard", canvas, {420, 110}, {230, -80}, {0, 1}, {0, 1});
  UI::UIBuild::Fill(*card->gameObject(), Color(1, 1, 1, 0.85f));
  screen->_playerUI = card->gameObject()->AddComponent<MiboPangRankUI>();
  Engine::RectTransform* badge = UI::UIBuild::Child("RankImage", card, {80, 80}, {-160, 0});
  screen->_playerUI->_rankImage = UI::UIBuild::Fill(*badge->gameObject(), Color(1, 0.8f, 0.3f));
  screen->_playerUI->_nickname = UI::UIBuild::MakeLabel("Nickname", card, "", {220, 80}, 32);
  screen->_playerUI->_nickname->rectTransform()->SetAnchoredPosition({-10, 0});
  screen->_playerUI->_scoreText = UI::UIBuild::MakeLabel("Score", card, "0", {100, 80}, 40);
  screen->_playerUI->_scoreText->rectTransform()->SetAnchoredPosition({150, 0});
  card->gameObject()->SetActive(false);
  screen->_startPanel = JumpNotice("StartPanel", canvas, "첫 발판을 밟으면 시작해요!", {0, 200});
  screen->_finishPanel = JumpNotice("FinishPanel", canvas, "게임 종료!", {0, 200});
  // Below the card, clear of the town overlay's corners.
  screen->_exitButton = UI::UIBuild::MakeButton("ExitButton", canvas, "나가기", {200, 100});
  Engine::RectTransform::Of(screen->_exitButton->transform())->SetPlacement({0, 1}, {0, 1}, {200, 100}, {120, -200});
  screen->_exitButton->onClick.AddPersistentListener([self = Engine::Ref<MiboPangUI>(screen)] {
    if (self) self->OnExitButtonClicked();
  });
  screen->_exitButton->gameObject()->SetActive(false);
}

// Platforms rising towards the back wall; the first one starts the clock.
void BuildJumpIndoor(GameObject& root) {
  MiboTownIndoor* indoor = BuildGameRoom(root, {14, 12, 20}, Color(0.85f, 0.85f, 0.95f));
  GameObject* platforms = GameObject::Create("Obstacles", root.transform());
  for (int i = 0; i < MinigamePlaceBlueprints::kJumpPlatforms; ++i) {
    GameObject* step = GameObject::Create("Step" + std::to_string(i), platforms->transform());
    step->transform()->SetLocalPosition({(i % 2 ? 1.5f : -1.5f), 0.6f * float(i), -4.0f + 2.2f * float(i)});
    TP::Box("Platform", step->transform(), {2, 0.3f, 2}, Vector3::zero(), Color(1, 0.55f, 0.3f));
    TP::Collider(*step, {2, 0.3f, 2}, {0, 0.15f, 0}, false);
    step->AddComponent<MiboPangObstacle>()->_isFirstObstacle = i == 0;
  }
  const float top = 0.6f * float(MinigamePlaceBlueprints::kJumpPlatforms);
  GameObject* goal = GameObject::Create(MiboPang::kGoalName, root.transform());
  goal->transform()->SetLocalPosition({0, top, 8});
  GameObject* flag = TP::Box("Flag", goal->transform(), {2.5f, 0.3f, 2.5f}, Vector3::zero(), Color(0.3f, 0.85f, 0.4f));
  TP::Collider(*flag, Vector3::one(), Vector3::zero(), false);
  // The volume above the flag is the goal's own, which the building finds by name.
  TP::Collider(*goal, {2.5f, 2, 2.5f}, {0, 1.3f, 0}, true);
  TP::DetectPlayer(*goal->AddComponent<TriggerArea>());
  BuildJumpScreen(root, *indoor);
}

}  // namespace

void MinigamePlaceBlueprints::RegisterTownBuildings() {
  // Interiors first: the houses take them when they are built.
  Engine::Blueprints::Register(kMiboFarmIndoor, &BuildFarmIndoor);
  Engine::Blueprints::Register(kMiboPangIndoor, &BuildJumpIndoor);
  Engine::Blueprints::Register(kMiboFarm, &BuildFarmHouse);
  Engine::Blueprints::Register(kMiboPang, &BuildJumpHouse);
}

}  // namespace Plimora
