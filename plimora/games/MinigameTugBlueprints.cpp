// The tug of war's templates: the game root with its overlay, the rope and sign, the ten slots and
// spawn points, and the networked player.
#include <string>

#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "engine/ui/CanvasGroup.h"
#include "plimora/games/GamesBlueprints.h"
#include "plimora/games/MinigameBlueprints.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/games/SessionTugOfWarPlayerController.h"
#include "plimora/games/Timer.h"
#include "plimora/games/TugOfWarGame.h"
#include "plimora/games/TugOfWarIngameUI.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {

namespace {

namespace TB = UI::UIBuild;

constexpr float kTugGameSeconds = 20;

UI::NotificationPanel* TugPanel(const std::string& name, Engine::Transform* parent, const std::string& text,
                                Engine::Vector2 size, Engine::Vector2 position, int fontSize) {
  Engine::RectTransform* rect = TB::Child(name, parent, size, position);
  rect->gameObject()->AddComponent<Engine::CanvasGroup>();
  TB::MakeLabel("Text", rect, text, size, fontSize);
  return rect->gameObject()->AddComponent<UI::NotificationPanel>();
}

// A coloured box centred at the point.
Engine::GameObject* TugBox(const char* name, Engine::Transform* parent, Engine::Vector3 size, Engine::Vector3 at,
                           Engine::Color color) {
  return TownPlaceBlueprints::Box(name, parent, size, {at.x, at.y - size.y / 2, at.z}, color);
}

std::shared_ptr<Engine::RuntimeAnimatorController> RopeController() {
  auto rope = std::make_shared<Engine::RuntimeAnimatorController>("TugOfWarRope");
  for (const char* trigger : {"Start", "Win_R", "Win_L"})
    rope->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
  rope->AddParameter("Blend", Engine::AnimatorControllerParameterType::Float);
  return rope;
}

void BuildTugScreen(Engine::GameObject& object) {
  GamesBlueprints::BuildOverlayCanvas(object);
  auto* screen = object.AddComponent<TugOfWarIngameUI>();
  const Engine::Ref<TugOfWarIngameUI> self(screen);
  Engine::Transform* root = object.transform();
  screen->_playersCount = TB::MakeLabel("PlayersCount", root, "0/10", {240, 80}, 44);
  screen->_playersCount->transform()->SetLocalPosition({-820, 470, 0});
  screen->_readyButton = TB::MakeButton("ReadyButton", root, "준비", {320, 120}, {0, -380});
  screen->_readyButton->onClick.AddPersistentListener([self] {
    if (self) self->OnReady();
  });
  Engine::GameObject* waiting = TB::MakeLabel("WaitingImage", root, "준비 완료!", {400, 100}, 48)->gameObject();
  screen->_waitingImage = waiting;
  Engine::RectTransform* countdown = TB::StretchChild("Countdown", root);
  int i = 0;
  for (const char* number : {"3", "2", "1"}) {
    UI::NotificationPanel* panel = TugPanel("Count" + std::to_string(i++), countdown, number, {300, 300}, {}, 200);
    panel->SetUseTimer(true);
    panel->SetTimer(1);
  }
  screen->_countdownRoot = countdown;
  Engine::RectTransform* touch = TB::StretchChild("TouchButtons", root);
  for (const auto& [name, x] : {std::pair{"TouchLeft", -700.0f}, std::pair{"TouchRight", 700.0f}})
    TB::MakeButton(name, touch, "당겨!", {360, 360}, {x, -300})->onClick.AddPersistentListener([self] {
      if (self) self->OnTouch();
    });
  screen->_touchButtons = touch->gameObject();
  Engine::RectTransform* clock = TB::Child("Timer", root, {320, 90}, {0, 470});
  TB::Fill(*clock->gameObject(), Engine::Color(0, 0, 0, 0.5f));
  clock->gameObject()->AddComponent<UI::NotificationPanel>();
  TB::MakeLabel("Text", clock, "00:20", {320, 90}, 56);
  auto* timer = clock->gameObject()->AddComponent<Timer>();
  timer->_startTime = kTugGameSeconds;
  timer->_isCountdownTimer = true;
  screen->_timer = timer;
  screen->_logoPanel = TugPanel("Logo", root, "TUG OF WAR", {900, 200}, {0, 200}, 120);
  screen->_logoPanel->SetUseTimer(true);
  screen->_logoPanel->SetTimer(2);
  screen->_winPopup = TugPanel("WinPopup", root, "WIN!", {700, 260}, {0, 150}, 140);
  screen->_winPopup->gameObject()->SetActive(false);
  screen->_losePopup = TugPanel("LosePopup", root, "LOSE", {700, 260}, {0, 150}, 140);
  screen->_losePopup->gameObject()->SetActive(false);
  TB::MakeButton("CloseButton", root, "", {110, 110}, {880, 470})->onClick.AddPersistentListener([self] {
    if (self) self->OnExitMinigame(true);
  });
}

void BuildTugField(TugOfWarGame& game, Engine::Transform* root) {
  TugBox("Ground", root, {30, 0.2f, 12}, {0, -0.1f, 0}, Engine::Color(0.55f, 0.75f, 0.45f));
  TugBox("RedSide", root, {12, 0.05f, 8}, {-8, 0.02f, 0}, Engine::Color(0.9f, 0.35f, 0.3f));
  TugBox("BlueSide", root, {12, 0.05f, 8}, {8, 0.02f, 0}, Engine::Color(0.35f, 0.5f, 0.95f));
  Engine::GameObject* rope = TugBox("Rope", root, {22, 0.15f, 0.15f}, {0, 1, 0}, Engine::Color(0.75f, 0.6f, 0.35f));
  auto* animator = rope->AddComponent<Engine::Animator>();
  animator->SetRuntimeAnimatorController(RopeController());
  game._ropeAnimator = animator;
  game._signObject = TugBox("Sign", root, {1.2f, 1.2f, 0.1f}, {0, 3, 0}, Engine::Color(1, 0.85f, 0.2f));
  for (int slot = 0; slot < TugOfWarGame::MAX_PLAYERS_COUNT; ++slot) {
    const bool red = slot < TugOfWarGame::kTeamSlots;
    const float x = (red ? -3.0f : 3.0f) - (red ? 1.8f : -1.8f) * static_cast<float>(slot % TugOfWarGame::kTeamSlots);
    Engine::GameObject* parent = Engine::GameObject::Create("Slot" + std::to_string(slot), root);
    parent->transform()->SetLocalPosition({x, 0, 0});
    game.PlayerParentsTransform.emplace_back(parent->transform());
    Engine::GameObject* point = Engine::GameObject::Create("SpawnPoint", parent->transform());
    point->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, red ? 90.0f : -90.0f, 0));
    game._spawnPoints.emplace_back(point->transform());
  }
}

}  // namespace

void MinigameBlueprints::BuildTugOfWarGame(Engine::GameObject& root) {
  auto* game = root.AddComponent<TugOfWarGame>();
  auto* mission = root.AddComponent<MissionInteraction>();
  mission->challengeCode = MissionChallengeSeqCode::PARTICIPATE_TUG_OF_WAR;
  game->_mission = mission;
  BuildTugField(*game, root.transform());
  Engine::GameObject* screen = Engine::GameObject::Create("TugOfWarIngameUI", root.transform());
  BuildTugScreen(*screen);
  game->IngameUI = screen->GetComponent<TugOfWarIngameUI>();
}

void MinigameBlueprints::RegisterTugOfWar() {
  Engine::Blueprints::Register(TugOfWarGame::kBlueprintPath, &BuildTugOfWarGame);
  const char* player = SessionTugOfWarPlayerController::kBlueprintPath;
  if (!Engine::NetworkPrefabTable::Find(player)) {
    if (!Engine::Blueprints::IsRegistered(player))
      Engine::Blueprints::Register(player, [](Engine::GameObject& root) {
        root.AddComponent<Engine::NetworkObject>();
        root.AddComponent<SessionTugOfWarPlayerController>();
      });
    Engine::NetworkPrefabTable::Register(player, Engine::Blueprints::Get(player));
  }
}

}  // namespace Plimora
