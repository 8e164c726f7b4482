// The race's templates: the race root with its overlay, the rank entry, the networked race player
// and the top-ranking popup.
#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/games/BumpyraceGame.h"
#include "plimora/games/BumpyraceIngameUI.h"
#include "plimora/games/BumpyraceRankUI.h"
#include "plimora/games/GamesBlueprints.h"
#include "plimora/games/MinigameBlueprints.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/games/PlimoraUITopRankingPopup.h"
#include "plimora/games/SessionMinigamePlayerController.h"
#include "plimora/games/Timer.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UISkin.h"

namespace Plimora {

namespace {

namespace RB = UI::UIBuild;

// Length of each of the two rank picture lists; the names count from 1, so index 9 holds the
// picture of rank 10.
constexpr int kRaceRankSprites = 10;

// A panel of the screen that opens and closes with the notification movement.
UI::NotificationPanel* RacePanel(const std::string& name, Engine::Transform* parent, const std::string& text,
                                 Engine::Vector2 size, Engine::Vector2 position, int fontSize) {
  Engine::RectTransform* rect = RB::Child(name, parent, size, position);
  rect->gameObject()->AddComponent<Engine::CanvasGroup>();
  RB::MakeLabel("Text", rect, text, size, fontSize);
  // No timer is set here: a caller that wants the panel to close by itself sets one on the
  // returned panel, as the countdown, logo and finish panels do.
  return rect->gameObject()->AddComponent<UI::NotificationPanel>();
}

// Stores the clock in the screen's _timer, so the screen component has to exist before this runs.
void BuildRaceTimer(BumpyraceIngameUI& screen, Engine::Transform* parent) {
  Engine::RectTransform* rect = RB::Child("Timer", parent, {320, 90}, {0, 470});
  RB::Fill(*rect->gameObject(), Engine::Color(0, 0, 0, 0.5f));
  rect->gameObject()->AddComponent<UI::NotificationPanel>();
  RB::MakeLabel("Text", rect, "00:00", {320, 90}, 56);
  auto* timer = rect->gameObject()->AddComponent<Timer>();
  timer->_isCountdownTimer = false;
  timer->_startTime = -1;  // counts up for as long as the race runs
  screen._timer = timer;
}

// Adds the screen component first, then builds the children under the same object and stores in
// its fields the parts the screen needs to reach. The mission component sits on that object too,
// with its challenge code set here.
void BuildRaceScreen(Engine::GameObject& object) {
  GamesBlueprints::BuildOverlayCanvas(object);
  auto* screen = object.AddComponent<BumpyraceIngameUI>();
  auto* mission = object.AddComponent<MissionInteraction>();
  mission->challengeCode = MissionChallengeSeqCode::SUCCESS_FIRST_LETSRUN;
  screen->_mission = mission;
  Engine::Transform* root = object.transform();
  screen->_playersCount = RB::MakeLabel("PlayersCount", root, "0/10", {240, 80}, 44);
  screen->_playersCount->transform()->SetLocalPosition({-820, 470, 0});
  Engine::Button* ready = RB::MakeButton("ReadyButton", root, "준비", {320, 120}, {0, -380});
  // The handler holds a Ref and tests it before the call, so a click without a live screen does
  // nothing.
  ready->onClick.AddPersistentListener([self = Engine::Ref<BumpyraceIngameUI>(screen)] {
    if (self) self->OnReady();
  });
  screen->_readyButton = ready;
  // A text label in spite of its name; the screen keeps its game object, which starts hidden.
  Engine::GameObject* waiting = RB::MakeLabel("WaitingImage", root, "준비 완료!", {400, 100}, 48)->gameObject();
  waiting->SetActive(false);
  screen->_waitingImage = waiting;
  Engine::Text* waitingText = RB::MakeLabel("WaitingText", root, "", {1400, 140}, 40);
  waitingText->transform()->SetLocalPosition({0, 300, 0});
  waitingText->gameObject()->SetActive(false);
  screen->_waitingText = waitingText;
  Engine::RectTransform* countdown = RB::StretchChild("Countdown", root);
  int i = 0;
  // Count0 shows 3, Count1 shows 2 and Count2 shows 1, stacked at the same spot with a timer of 1
  // each. The screen is given just their parent, so keep the children in countdown order.
  for (const char* number : {"3", "2", "1"}) {
    UI::NotificationPanel* panel = RacePanel("Count" + std::to_string(i++), countdown, number, {300, 300}, {}, 200);
    panel->SetUseTimer(true);
    panel->SetTimer(1);
  }
  screen->_countdownRoot = countdown;
  BuildRaceTimer(*screen, root);
  Engine::RectTransform* players = RB::Child("Players", root, {420, 760}, {-730, -20});
  // The column is as wide as the 420 by 70 entry of BuildBumpyraceRankUI, and ten such entries
  // take 10 * 70 + 9 * 6 = 754 of its 760 height. With force expand off, a shorter list is not
  // spread over the spare height.
  auto* column = players->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  column->SetSpacing(6);
  column->SetChildForceExpandHeight(false);
  screen->_playersRoot = players;
  screen->_logoPanel = RacePanel("Logo", root, "LET'S RUN", {900, 200}, {0, 200}, 120);
  screen->_logoPanel->SetUseTimer(true);
  screen->_logoPanel->SetTimer(2);
  screen->_finishPopup = RacePanel("FinishPopup", root, "FINISH!", {800, 260}, {0, 150}, 140);
  screen->_finishPopup->SetUseTimer(true);
  screen->_finishPopup->SetTimer(3);
  // Unlike the logo, which is left active, the finish text must not show when the race opens.
  screen->_finishPopup->gameObject()->SetActive(false);
  Engine::Button* exit = RB::MakeButton("CloseButton", root, "", {110, 110}, {880, 470});
  exit->onClick.AddPersistentListener([self = Engine::Ref<BumpyraceIngameUI>(screen)] {
    if (self) self->OnExitMinigame();
  });
}

}  // namespace

// Puts the game on the root and its screen on a child, then links the two through IngameUI. The
// lookup by GetComponent works because BuildRaceScreen has already added the component.
void MinigameBlueprints::BuildBumpyraceGame(Engine::GameObject& root) {
  auto* game = root.AddComponent<BumpyraceGame>();
  Engine::GameObject* screen = Engine::GameObject::Create("BumpyraceIngameUI", root.transform());
  BuildRaceScreen(*screen);
  game->IngameUI = screen->GetComponent<BumpyraceIngameUI>();
}

// Builds one row of the ranking: rank picture, profile, nickname and score from left to right.
// Nickname and score hold placeholder texts, and the rank picture gets no sprite here, just the
// lists to choose from.
void MinigameBlueprints::BuildBumpyraceRankUI(Engine::GameObject& root) {
  RB::Place(root, {420, 70});
  auto* entry = root.AddComponent<BumpyraceRankUI>();
  entry->_background = RB::Fill(root, Engine::Color::white());
  entry->_backgroundSprites = {std::string(UI::UISkin::kButtonFrame), std::string(UI::UISkin::kPanelFrame)};
  // Both lists grow together, so one index means the same rank in each: index 0 gives MyRank1 and
  // Rank1, index 9 gives MyRank10 and Rank10.
  for (int rank = 0; rank < kRaceRankSprites; ++rank) {
    entry->_myRankSprites.push_back(UI::UISkin::IconPath("MyRank" + std::to_string(rank + 1)));
    entry->_otherRankSprites.push_back(UI::UISkin::IconPath("Rank" + std::to_string(rank + 1)));
  }
  entry->_rankImage = RB::Child("Rank", root.transform(), {60, 60}, {-170, 0})->gameObject()->AddComponent<Engine::Image>();
  // A RawImage shows a texture directly, while the rank picture beside it is an Image that works
  // with sprites.
  entry->_profile =
      RB::Child("Profile", root.transform(), {60, 60}, {-105, 0})->gameObject()->AddComponent<Engine::RawImage>();
  entry->_nickname = RB::MakeLabel("Nickname", root.transform(), "", {200, 60}, 30);
  entry->_nickname->transform()->SetLocalPosition({30, 0, 0});
  entry->_score = RB::MakeLabel("Score", root.transform(), "0", {90, 60}, 30);
  entry->_score->transform()->SetLocalPosition({165, 0, 0});
}

void MinigameBlueprints::BuildSessionMinigamePlayerController(Engine::GameObject& root) {
  root.AddComponent<Engine::NetworkObject>();
  root.AddComponent<SessionMinigamePlayerController>();
}

// Registers the race, the rank entry and the popup on each call; the networked player is guarded
// and goes into the prefab table once.
void MinigameBlueprints::RegisterRace() {
  Engine::Blueprints::Register(BumpyraceGame::kBlueprintPath, &BuildBumpyraceGame);
  Engine::Blueprints::Register(BumpyraceRankUI::kBlueprintPath, &BuildBumpyraceRankUI);
  UI::UIBlueprints::AddLocalPopup(PlimoraUITopRankingPopup::kPopupPath, &PlimoraUITopRankingPopup::BuildTemplate);
  const char* player = SessionMinigamePlayerController::kBlueprintPath;
  if (!Engine::NetworkPrefabTable::Find(player)) {
    // The blueprint may already be registered while the prefab table still lacks it; the existing
    // one is then reused instead of being registered again.
    if (!Engine::Blueprints::IsRegistered(player))
      Engine::Blueprints::Register(player, &BuildSessionMinigamePlayerController);
    // Has to follow the registration above, since the table takes the template that Get returns
    // for this path.
    Engine::NetworkPrefabTable::Register(player, Engine::Blueprints::Get(player));
  }
}

}  // namespace Plimora
