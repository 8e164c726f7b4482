// The tug of war's templates: the game root with its overlay and mission, and the networked player.
// The field (rope, sign, slots) is the scene's layout.
#include <string>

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

namespace Plimora {

namespace {

namespace TB = UI::UIBuild;

// Start value of the clock's Timer. The clock label's first text, "00:20", is a separate literal,
// so the two have to be changed together.
constexpr float kTugGameSeconds = 20;

// Makes a child object carrying a CanvasGroup and a NotificationPanel, with a label of the same
// size beneath it. Timer settings and the starting active state are left to the caller, which is
// why the countdown, logo and result panels each configure the returned panel differently.
UI::NotificationPanel* TugPanel(const std::string& name, Engine::Transform* parent, const std::string& text,
                                Engine::Vector2 size, Engine::Vector2 position, int fontSize) {
  Engine::RectTransform* rect = TB::Child(name, parent, size, position);
  rect->gameObject()->AddComponent<Engine::CanvasGroup>();
  TB::MakeLabel("Text", rect, text, size, fontSize);
  return rect->gameObject()->AddComponent<UI::NotificationPanel>();
}

// Builds the widgets under the object and stores those the screen component needs in its fields,
// while button input travels back to the component through the listeners.
void BuildTugScreen(Engine::GameObject& object) {
  GamesBlueprints::BuildOverlayCanvas(object);
  auto* screen = object.AddComponent<TugOfWarIngameUI>();
  // The click listeners capture this Ref instead of the raw pointer and test it first, so a click
  // that finds no screen is dropped.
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
  // The index names the panels in display order, not by their digit: Count0 reads "3", Count1 "2"
  // and Count2 "1". They share one position, and each has a timer of 1.
  int i = 0;
  for (const char* number : {"3", "2", "1"}) {
    UI::NotificationPanel* panel = TugPanel("Count" + std::to_string(i++), countdown, number, {300, 300}, {}, 200);
    panel->SetUseTimer(true);
    panel->SetTimer(1);
  }
  screen->_countdownRoot = countdown;
  Engine::RectTransform* touch = TB::StretchChild("TouchButtons", root);
  // Both buttons, at x -700 and 700, call the same OnTouch, so the side a player presses makes no
  // difference.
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
  // The countdown flag makes this the value the clock runs down from, 20 here, rather than one it
  // counts up from.
  timer->_startTime = kTugGameSeconds;
  timer->_isCountdownTimer = true;
  screen->_timer = timer;
  screen->_logoPanel = TugPanel("Logo", root, "TUG OF WAR", {900, 200}, {0, 200}, 120);
  screen->_logoPanel->SetUseTimer(true);
  screen->_logoPanel->SetTimer(2);
  // The two result popups share size and position and start inactive, so neither covers the field
  // until one is activated. Unlike the logo, they get no timer here.
  screen->_winPopup = TugPanel("WinPopup", root, "WIN!", {700, 260}, {0, 150}, 140);
  screen->_winPopup->gameObject()->SetActive(false);
  screen->_losePopup = TugPanel("LosePopup", root, "LOSE", {700, 260}, {0, 150}, 140);
  screen->_losePopup->gameObject()->SetActive(false);
  TB::MakeButton("CloseButton", root, "", {110, 110}, {880, 470})->onClick.AddPersistentListener([self] {
    if (self) self->OnExitMinigame(true);
  });
}

}  // namespace

void MinigameBlueprints::BuildTugOfWarGame(Engine::GameObject& root) {
  auto* game = root.AddComponent<TugOfWarGame>();
  auto* mission = root.AddComponent<MissionInteraction>();
  // Only the challenge code is set. The daily and season codes keep their default 0, so
  // FindMissionSeqNumber passes over both and returns this one; setting either of them would take
  // precedence.
  mission->challengeCode = MissionChallengeSeqCode::PARTICIPATE_TUG_OF_WAR;
  game->_mission = mission;
  Engine::GameObject* screen = Engine::GameObject::Create("TugOfWarIngameUI", root.transform());
  BuildTugScreen(*screen);
  game->IngameUI = screen->GetComponent<TugOfWarIngameUI>();
}

// The game's blueprint is registered under its path on each call, while the player's steps are
// guarded so that a repeated call skips what is already there.
void MinigameBlueprints::RegisterTugOfWar() {
  Engine::Blueprints::Register(TugOfWarGame::kBlueprintPath, &BuildTugOfWarGame);
  const char* player = SessionTugOfWarPlayerController::kBlueprintPath;
  if (!Engine::NetworkPrefabTable::Find(player)) {
    // The blueprint has to exist before the next step, because the network table is given what
    // Blueprints::Get returns for the same path.
    if (!Engine::Blueprints::IsRegistered(player))
      Engine::Blueprints::Register(player, [](Engine::GameObject& root) {
        root.AddComponent<Engine::NetworkObject>();
        root.AddComponent<SessionTugOfWarPlayerController>();
      });
    Engine::NetworkPrefabTable::Register(player, Engine::Blueprints::Get(player));
  }
}

}  // namespace Plimora
