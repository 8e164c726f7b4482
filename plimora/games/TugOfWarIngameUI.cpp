/*
 * Drives one client's screen and the pace of its round, from the ready button through countdown
 * and tapping to the result and the way back. Ready and taps go out as RPCs on the local player,
 * and the game is found through that player's runner, so without a player neither button does
 * anything. StartCountdown shows the panels, opens tapping and starts the timer. The timer's end
 * closes tapping, lets TugOfWarGame decide the result and, after a pause, fires OnGameDone, which
 * leaves the scene.
 */
#include "plimora/games/TugOfWarIngameUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/core/Client.h"
#include "plimora/core/SoundGroupKeys.h"
#include "plimora/core/SoundManager.h"
#include "plimora/core/SoundObject.h"
#include "plimora/core/TextFormat.h"
#include "plimora/games/MinigameReturn.h"
#include "plimora/games/SessionTugOfWarPlayerController.h"
#include "plimora/games/Timer.h"
#include "plimora/games/TugOfWarGame.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

namespace {

void ShowTugPanel(UI::NotificationPanel* panel) {
  if (!panel) return;
  // Activated before OpenWindow, since a window opened on an inactive object would not show.
  if (!panel->gameObject()->activeSelf()) panel->gameObject()->SetActive(true);
  panel->OpenWindow();
}

}  // namespace

// Copies the scene references only. Awake appends to _countdownPanels, so copied entries would be
// played in addition to the screen's own.
TugOfWarIngameUI::TugOfWarIngameUI(const TugOfWarIngameUI& other)
    : Engine::Behaviour(other),
      _playersCount(other._playersCount),
      _timer(other._timer),
      _touchButtons(other._touchButtons),
      _readyButton(other._readyButton),
      _waitingImage(other._waitingImage),
      _countdownRoot(other._countdownRoot),
      _logoPanel(other._logoPanel),
      _winPopup(other._winPopup),
      _losePopup(other._losePopup) {}

void TugOfWarIngameUI::Awake() {
  if (ZurIduzCanvas* campus = ZurIduzCanvas::Instance()) campus->OnStopBGM();
  if (_timer) _timer->gameObject()->SetActive(false);
  if (_touchButtons) _touchButtons->SetActive(false);
  if (_waitingImage) _waitingImage->SetActive(false);
  if (_countdownRoot)
    for (UI::NotificationPanel* panel : _countdownRoot->gameObject()->GetComponentsInChildren<UI::NotificationPanel>())
      if (panel->transform() != _countdownRoot.get()) _countdownPanels.emplace_back(panel);
  if (_timer)
    _finishedListener = _timer->OnFinished.Add([self = Engine::Ref<TugOfWarIngameUI>(this)] {
      if (self) self->OnTimerFinished();
    });
  ShowTugPanel(_logoPanel.get());
  // This scene's end: back where the user came from once the result has shown.
  OnGameDone.Add([self = Engine::Ref<TugOfWarIngameUI>(this)] {
    if (self) self->OnExitMinigame(false);
  });
}

void TugOfWarIngameUI::SetPlayersCount(std::int32_t n) {
  // The 10 is written into the text and has to change together with
  // TugOfWarGame::MAX_PLAYERS_COUNT; seven players read 7/10.
  if (_playersCount) _playersCount->SetText(TextFormat::Format("{0}/10", {std::to_string(n)}));
}

// The waiting image appears at once, without waiting for the RPC. Only true is sent, so ready
// cannot be taken back here.
void TugOfWarIngameUI::OnReady() {
  if (!_player) return;
  _isReady = true;
  if (_waitingImage) _waitingImage->SetActive(true);
  _player->SetIsReadyRpc(true);
}

// No tally is raised here: the tap goes out as an RPC, and each client's game counts it in
// UpdateTouchCount when it arrives.
void TugOfWarIngameUI::OnTouch() {
  if (_player) _player->AddTouchCountRpc();
}

void TugOfWarIngameUI::StartCountdown() { StartCoroutine(CountdownRoutine()); }

Engine::Routine TugOfWarIngameUI::CountdownRoutine() {
  if (_readyButton) _readyButton->gameObject()->SetActive(false);
  if (_waitingImage) _waitingImage->SetActive(false);
  _bgm = SoundManager::Instance()->PlayBGM("Sound/BGM/BGM_TugOfWar", SoundGroupKeys::BGM, 0.5f, false, 0, 0, false);
  // Panels run one after another, kCountdownPanelSeconds each; with none found, tapping opens at
  // once.
  for (const auto& panel : _countdownPanels) {
    ShowTugPanel(panel.get());
    co_await Engine::WaitForSeconds(kCountdownPanelSeconds);
  }
  Engine::Debug::Trace("START!!!!!!!!!");
  if (_touchButtons) _touchButtons->SetActive(true);
  TugOfWarGame* game = TugOfWarGame::Find(_player ? _player->Runner() : nullptr);
  // A player without a slot has -1 and is not parented. For the others the parent is set again, in
  // case there was no body when the slot was given.
  if (game && game->PlayerId() >= 0) {
    const auto slot = static_cast<std::size_t>(game->PlayerId());
    Engine::Transform* body = game->LocalPlayerTransform();
    if (body && slot < game->PlayerParentsTransform.size() && game->PlayerParentsTransform[slot])
      body->SetParent(game->PlayerParentsTransform[slot].get(), true);
  }
  if (Client* client = Client::GetInstance())
    if (Player* player = client->Player(); player && player->playerController)
      player->playerController->OnPlayTugOfWarAnimation("Tug_Action");
  // Started last, so the countdown does not use up any of the playing time.
  if (_timer) {
    _timer->gameObject()->SetActive(true);
    _timer->StartTimer();
  }
}

void TugOfWarIngameUI::OnTimerFinished() {
  // Tapping closes before the result is decided, so this client's user cannot tap on under the
  // popup.
  if (_touchButtons) _touchButtons->SetActive(false);
  if (TugOfWarGame* game = TugOfWarGame::Find(_player ? _player->Runner() : nullptr)) game->OnFinishGame();
  StartCoroutine(GameDoneRoutine());
}

Engine::Routine TugOfWarIngameUI::GameDoneRoutine() {
  // Leaves the win or lose popup up for kGameDoneSeconds before the scene changes.
  co_await Engine::WaitForSeconds(kGameDoneSeconds);
  InvokeGameDoneEvent();
}

void TugOfWarIngameUI::InvokeGameDoneEvent() { OnGameDone.Invoke(); }

void TugOfWarIngameUI::ShowWinPopup() { ShowTugPanel(_winPopup.get()); }

void TugOfWarIngameUI::ShowLosePopup() { ShowTugPanel(_losePopup.get()); }

// With false it leaves at once, as at the end of the game; with true it asks first and leaves only
// on confirm.
void TugOfWarIngameUI::OnExitMinigame(bool showPopup) {
  if (!showPopup) {
    MoveToEnterScene();
    return;
  }
  auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(kExitQuestion) |
                UI::showCancelButton() |
                UI::addConfirmButtonClicked([self = Engine::Ref<TugOfWarIngameUI>(this)] {
                  if (self) self->MoveToEnterScene();
                });
  if (popup) popup->Show();
}

void TugOfWarIngameUI::MoveToEnterScene() {
  // Music that has already ended is not stopped a second time.
  if (_bgm && !_bgm->isStop()) SoundManager::Instance()->StopBGM(_bgm.get(), 2);
  MinigameReturn::ToEntryScene();
}

void TugOfWarIngameUI::ReturnToZurIduz() { MinigameReturn::ToPark(); }

void TugOfWarIngameUI::ReturnToMiboTown() { MinigameReturn::ToTown(); }

}  // namespace Plimora
