/*
 * Runs the race overlay from waiting to return. Ready goes out through the race player, the
 * countdown coroutine shows its panels and then starts the timer, and each timer update writes the
 * time into the player until it has finished. The end flow is one chain: stop the timer, show the
 * top list, compare the time with the stored record, ask for the winner's mission and leave.
 * Without a player set, ready does nothing and the end flow stops before saving. Tasks and
 * callbacks hold Refs and test them, so an overlay destroyed in between is noticed.
 */
#include "plimora/games/BumpyraceIngameUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SoundGroupKeys.h"
#include "plimora/core/SoundManager.h"
#include "plimora/core/SoundObject.h"
#include "plimora/core/TextFormat.h"
#include "plimora/games/BumpyraceRankUI.h"
#include "plimora/games/MinigameReturn.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/PlimoraUITopRankingPopup.h"
#include "plimora/games/SessionMinigamePlayerController.h"
#include "plimora/games/Timer.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

namespace {

constexpr const char* kRaceMusic = "Sound/BGM/BGM_LetsRun";
constexpr const char* kRaceCountdownSound = "Sound/BGM/BGM_LetsRun_StartCountdown";
constexpr const char* kRaceFinishSound = "Sound/BGM/Effect_BumpyRace_GameFinish";

// A panel may be inactive in the scene, so its object is activated before the window is opened. A
// null panel is skipped, which spares the callers the check.
void ShowRacePanel(UI::NotificationPanel* panel) {
  if (!panel) return;
  if (!panel->gameObject()->activeSelf()) panel->gameObject()->SetActive(true);
  panel->OpenWindow();
}

std::int64_t RaceMilliseconds(float seconds) { return std::llround(static_cast<double>(seconds) * 1000.0); }

}  // namespace

SessionMinigamePlayerController* BumpyraceIngameUI::MinigamePlayerController() const { return _player.get(); }

void BumpyraceIngameUI::SetMinigamePlayerController(SessionMinigamePlayerController* player) { _player = player; }

// Copies just the references set in the scene. The player, ready flag, rank entries, sounds and
// timer listener belong to one running race and start empty in the copy, and Awake collects the
// countdown panels for it.
BumpyraceIngameUI::BumpyraceIngameUI(const BumpyraceIngameUI& other)
    : Engine::Behaviour(other),
      _playersCount(other._playersCount),
      _readyButton(other._readyButton),
      _waitingImage(other._waitingImage),
      _countdownRoot(other._countdownRoot),
      _timer(other._timer),
      _playersRoot(other._playersRoot),
      _startBarrier(other._startBarrier),
      _logoPanel(other._logoPanel),
      _waitingText(other._waitingText),
      _finishPopup(other._finishPopup),
      _mission(other._mission) {}

void BumpyraceIngameUI::Awake() {
  _rankEntries.clear();
  if (_countdownRoot)
    for (UI::NotificationPanel* panel : _countdownRoot->gameObject()->GetComponentsInChildren<UI::NotificationPanel>())
      if (panel->transform() != _countdownRoot.get()) _countdownPanels.emplace_back(panel);
  // Stays hidden until CountdownRoutine has shown its last panel.
  if (_timer) _timer->gameObject()->SetActive(false);
  ShowRacePanel(_logoPanel.get());
  // The campus music is stopped first, or it would play along with the race music.
  if (ZurIduzCanvas* campus = ZurIduzCanvas::Instance()) campus->OnStopBGM();
  _bgm = SoundManager::Instance()->PlayBGM(kRaceMusic, SoundGroupKeys::BGM, 0.2f, true, 3);
}

void BumpyraceIngameUI::Start() {
  // A mission set in the scene has priority over one on the same object. With neither, the
  // winner's mission request is skipped.
  if (!_mission) _mission = GetComponent<MissionInteraction>();
}

void BumpyraceIngameUI::SetPlayersCount(std::int32_t n) {
  if (_playersCount) _playersCount->SetText(TextFormat::Format("{0}/10", {std::to_string(n)}));
}

// Nothing starts here: the flag is sent by RPC, and StartCountdown is called from outside. Without
// a player the press is dropped and _isReady stays false, so a later press still works.
void BumpyraceIngameUI::OnReady() {
  if (!_player) return;
  _isReady = true;
  if (_waitingImage) _waitingImage->SetActive(true);
  _player->SetIsReadyRpc(true);
}

void BumpyraceIngameUI::SetText(int seconds) {
  if (!_waitingText) return;
  if (!_waitingText->gameObject()->activeSelf()) _waitingText->gameObject()->SetActive(true);
  _waitingText->SetText(TextFormat::Format(kWaitingText, {std::to_string(seconds)}));
}

void BumpyraceIngameUI::DeactivateText() {
  if (_waitingText) _waitingText->gameObject()->SetActive(false);
}

void BumpyraceIngameUI::DeactivateButtons() {
  if (_readyButton) _readyButton->gameObject()->SetActive(false);
  if (_waitingImage) _waitingImage->SetActive(false);
}

void BumpyraceIngameUI::StartCountdown(std::int32_t startIndex) { StartCoroutine(CountdownRoutine(startIndex)); }

// A startIndex above 0 leaves out the panels before it and the countdown sound; one at or past the
// number of panels goes straight to the start. With three panels and index 1, two panels show for
// 1.2 s each, so the start comes after 2.4 s.
Engine::Routine BumpyraceIngameUI::CountdownRoutine(std::int32_t startIndex) {
  DeactivateButtons();
  DeactivateText();
  SoundManager* sound = SoundManager::Instance();
  if (startIndex == 0) _countdownSound = sound->PlayBGM(kRaceCountdownSound, SoundGroupKeys::BGM, 0.3f, false, 0, 0, false);
  // The clamp has to come before the cast: -1 as a size_t would be a huge index and skip every
  // panel.
  for (std::size_t i = static_cast<std::size_t>(std::max(startIndex, 0)); i < _countdownPanels.size(); ++i) {
    ShowRacePanel(_countdownPanels[i].get());
    co_await Engine::WaitForSeconds(kCountdownPanelSeconds);
  }
  Engine::Debug::Trace("START!!!!!!!!!");
  _bgm = sound->PlayBGM(kRaceMusic, SoundGroupKeys::BGM, 0.2f, true, 3);
  // The barrier, the controls and the timer are released without a wait between them, so the clock
  // runs from the moment the way is open.
  if (_startBarrier) _startBarrier->SetActive(false);
  if (Client* client = Client::GetInstance())
    if (PlayerControlUI* controls = client->PlayerControlUI()) controls->gameObject()->SetActive(true);
  if (_timer) {
    _timer->gameObject()->SetActive(true);
    _timer->StartTimer();
    // The handle is kept for EndOfRace, which removes the listener before it stops the timer. The
    // Ref makes an update that comes after the overlay is destroyed do nothing.
    _timerListener = _timer->OnUpdated.Add([self = Engine::Ref<BumpyraceIngameUI>(this)](float value) {
      if (self) self->TimerUpdated(value);
    });
  }
}

void BumpyraceIngameUI::TimerUpdated(float) {
  // The value is taken from the timer and not from the argument. After the finish Time is left
  // alone, so the last value written is the result that the top list and the high score use.
  if (_player && _timer && !_player->IsFinishedHere()) _player->Time.Set(_timer->ElaspedTime());
}

BumpyraceRankUI* BumpyraceIngameUI::CreateRankEntry() {
  const Engine::GameObject* original = ResourceManager::Load<Engine::GameObject>(BumpyraceRankUI::kBlueprintPath, ".blueprint");
  // Null tells InitPlayersList to go on without a row for that player.
  if (!original || !_playersRoot) return nullptr;
  Engine::GameObject* entry = Engine::Instantiate(original, _playersRoot.get());
  entry->SetActive(true);
  return entry->GetComponent<BumpyraceRankUI>();
}

void BumpyraceIngameUI::InitPlayersList(const BumpyraceGame::PlayerRefs& players) {
  if (_playersRoot) {
    // Works on a copy, since destroying a child at once takes it out of the root's own list during
    // the loop.
    const std::vector<Engine::Transform*> old = _playersRoot->children();
    for (Engine::Transform* child : old) Engine::DestroyImmediate(child->gameObject());
  }
  _rankEntries.clear();
  std::int32_t i = 0;
  for (const auto& player : players) {
    if (!player) continue;
    BumpyraceRankUI* entry = CreateRankEntry();
    if (!entry) continue;
    entry->Init(player->Nickname.Get().Value(), player->PlayerID.Get(), player->UserSeqNo.Get(), i);
    entry->UpdateMyRank(i);
    _rankEntries.emplace_back(entry);
    // Counts the entries made and not the players passed, so a null player leaves no gap in the
    // starting ranks.
    ++i;
  }
}

// Entries go with their race players by user number: the two lists differ once someone has left,
// and a player who came after the list was built has no entry.
void BumpyraceIngameUI::UpdatePlayersList(const BumpyraceGame::PlayerRefs& players) {
  const auto playerOf = [&](std::int32_t userSeqNo) -> SessionMinigamePlayerController* {
    for (const auto& player : players)
      if (player && player->UserSeqNo.Get() == userSeqNo) return player.get();
    return nullptr;
  };
  // Null entries are removed here too, so the loops below can use each entry without a check. A
  // leaver's object is destroyed along with its entry, or its row would stay in the list.
  std::erase_if(_rankEntries, [&](const Engine::Ref<BumpyraceRankUI>& entry) {
    if (!entry) return true;
    if (playerOf(entry->UserSeqNo())) return false;
    Engine::Debug::Log("The rank entry of user " + std::to_string(entry->UserSeqNo()) + " has left the race");
    Engine::DestroyImmediate(entry->gameObject());
    return true;
  });
  for (const auto& entry : _rankEntries)
    if (SessionMinigamePlayerController* player = playerOf(entry->UserSeqNo())) entry->UpdateScore(player->Score.Get());
  for (const auto& player : players) {
    if (!player) continue;
    const std::int32_t user = player->UserSeqNo.Get();
    const bool hasEntry = std::any_of(_rankEntries.begin(), _rankEntries.end(),
                                      [&](const auto& entry) { return entry->UserSeqNo() == user; });
    // The update runs again and again during a race, so _unpairedLogged keeps the warning to one
    // per user.
    if (!hasEntry && std::find(_unpairedLogged.begin(), _unpairedLogged.end(), user) == _unpairedLogged.end()) {
      _unpairedLogged.push_back(user);
      Engine::Debug::LogWarning("The race player of user " + std::to_string(user) + " has no rank entry");
    }
  }
  // Sorts plain pointers in a list of its own, so _rankEntries keeps its order; the pointers are
  // not used beyond this call.
  std::vector<BumpyraceRankUI*> order;
  for (const auto& entry : _rankEntries) order.push_back(entry.get());
  // Equal scores are settled by the lower player id, so clients that hold the same scores show the
  // same order. Scores 640, 120 and 120 with ids 3, 2 and 1 give the ids 3, 1, 2.
  std::stable_sort(order.begin(), order.end(), [](const BumpyraceRankUI* a, const BumpyraceRankUI* b) {
    if (a->Score() != b->Score()) return a->Score() > b->Score();
    return a->PlayerId() < b->PlayerId();
  });
  for (std::size_t k = 0; k < order.size(); ++k) {
    order[k]->UpdateMyRank(static_cast<std::int32_t>(k));
    order[k]->SetSiblingIndex(static_cast<int>(k));
  }
}

void BumpyraceIngameUI::ShowFinishPopup() {
  if (_finishPopup && !_finishPopup->gameObject()->activeSelf()) _finishPopup->gameObject()->SetActive(true);
  // Paused and not stopped, so that ResumeBGM can go on with the same sound 3 s later.
  if (_bgm) _bgm->PauseSound();
  if (_finishPopup) _finishPopup->OpenWindow();
  SoundManager::Instance()->PlayBGM(kRaceFinishSound, SoundGroupKeys::BGM, 1, false, 0, 0, false);
  StartCoroutine(ResumeBGMRoutine());
}

Engine::Routine BumpyraceIngameUI::ResumeBGMRoutine() {
  co_await Engine::WaitForSeconds(3);
  ResumeBGM();
}

void BumpyraceIngameUI::ResumeBGM() {
  // The race may have ended during those 3 s. EndOfRace stops the timer, and the music then stays
  // paused.
  if (_timer && _timer->IsTimerRunning() && _bgm) _bgm->ResumeSound();
}

// Nobody waits for the task, so it owns its list: the list is moved in and doesn't depend on the
// caller any more.
void BumpyraceIngameUI::ShowTopRankingUI(BumpyraceGame::PlayerRefs finished) { EndOfRace(std::move(finished)).Forget(); }

Engine::Task<> BumpyraceIngameUI::EndOfRace(BumpyraceGame::PlayerRefs finished) {
  // Tested after the popup's wait of 6 s, in which the overlay may have been destroyed; saving
  // would then work on a dead object.
  Engine::Ref<BumpyraceIngameUI> self(this);
  if (_timer) {
    _timer->OnUpdated.Remove(_timerListener);
    _timer->StopTimer();
    _timer->gameObject()->SetActive(false);
  }
  if (_playersRoot) _playersRoot->gameObject()->SetActive(false);
  // Finishers who have left by now are dropped before their values are read for the popup. The
  // others keep their order of arrival.
  std::erase_if(finished, [](const auto& player) { return !player || !player->IsSpawnedHere(); });
  co_await ShowTopRankPopup(finished);
  if (!self) co_return;
  co_await SaveScoreAndReward1stRank();
}

// The reference points into the frame of EndOfRace, which stays alive because it awaits this task.
// If there is no popup, the end flow goes on without the wait.
Engine::Task<> BumpyraceIngameUI::ShowTopRankPopup(const BumpyraceGame::PlayerRefs& finished) {
  auto* popup = dynamic_cast<PlimoraUITopRankingPopup*>(
      UI::PlimoraUIManager::Instance().RequestGetPopup(PlimoraUITopRankingPopup::kPopupName));
  if (!popup) co_return;
  const std::int32_t me = Network::MiboNetworkManager::Instance().GetUserData().userSeqNo();
  std::vector<TopRankingPopupCellData> cells;
  for (const auto& player : finished)
    cells.push_back({player->UserSeqNo.Get() == me, player->Nickname.Get().Value(), MinutesText(player->Time.Get())});
  popup->InitCells(cells);
  // The popup closes by time, so there is nothing for the user to confirm.
  if (popup->confirmButton) popup->confirmButton->gameObject()->SetActive(false);
  const Engine::Ref<PlimoraUITopRankingPopup> held(popup);
  popup->Show();
  co_await Engine::Delay(kTopRankingMilliseconds / 1000.0);
  // The popup may have been destroyed during the wait, which the Ref shows.
  if (held) held->ClosePopup();
}

Engine::Task<> BumpyraceIngameUI::SaveScoreAndReward1stRank() {
  Engine::Ref<BumpyraceIngameUI> self(this);
  Network::MiboNetworkManager& backend = Network::MiboNetworkManager::Instance();
  const std::optional<Network::ResGetBumpyraceHighScore> record = co_await backend.GetBumpyraceHighScore();
  // Tested after each request, since the overlay or the player may have gone while the answer was
  // awaited.
  if (!self || !_player) co_return;
  const float time = _player->Time.Get();
  const std::optional<std::chrono::microseconds> best = record ? record->BumpyraceHighScoreTime() : std::nullopt;
  // Less time is better and a tie doesn't count: a best of 70 s is beaten by 65.1 s, a best of 0 s
  // by nothing. With no stored time the run counts as better.
  const bool better = !best || std::chrono::duration<double>(*best).count() > static_cast<double>(time);
  if (better) {
    // The fraction is cut off and not rounded, so 535.9 is sent as 535.
    const auto score = static_cast<std::int32_t>(std::trunc(_player->Score.Get()));
    co_await backend.SetBumpyraceHighScore(score, HoursText(time));
    if (!self || !_player) co_return;
  }
  // Ranks count from 0, so this is the winner. The request has to come before the next call, which
  // takes the user out of the race.
  if (_player->FinalRank.Get() == 0 && _mission) _mission->RequestMissionState();
  MoveToEnterScene();
}

void BumpyraceIngameUI::OnExitMinigame() {
  auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(kExitQuestion) |
                UI::showCancelButton() |
                UI::addConfirmButtonClicked([self = Engine::Ref<BumpyraceIngameUI>(this)] {
                  if (self) self->MoveToEnterScene();
                });
  if (popup) popup->Show();
}

// Reached both from the end flow and from a confirmed exit. The game is told first, the sounds are
// stopped and the listeners called, and the change of scene comes last.
void BumpyraceIngameUI::MoveToEnterScene() {
  if (BumpyraceGame* game = BumpyraceGame::Find(_player ? _player->Runner() : nullptr)) game->OnExitMinigame();
  SoundManager* sound = SoundManager::Instance();
  // Someone who leaves during the countdown would otherwise take its sound along.
  if (_countdownSound && !_countdownSound->isStop()) _countdownSound->StopSound();
  if (_bgm) sound->StopBGM(_bgm.get(), 2);
  OnReturning.Invoke();
  MinigameReturn::ToEntryScene();
}

void BumpyraceIngameUI::ReturnToZurIduz() { MinigameReturn::ToPark(); }

void BumpyraceIngameUI::ReturnToMiboTown() { MinigameReturn::ToTown(); }

// Minutes don't wrap, so an hour reads 60:00.000. 65.1234 s is 65123 ms: 65123 / 60000 = 1, 65123
// / 1000 % 60 = 5 and 65123 % 1000 = 123, which gives 01:05.123.
std::string BumpyraceIngameUI::MinutesText(float seconds) {
  const std::int64_t ms = RaceMilliseconds(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld.%03lld", static_cast<long long>(ms / 60000),
                static_cast<long long>(ms / 1000 % 60), static_cast<long long>(ms % 1000));
  return text;
}

// The form sent with the high score. Minutes wrap here: 3725250 ms is 62 full minutes, shown as 1
// hour and 62 % 60 = 2 minutes.
std::string BumpyraceIngameUI::HoursText(float seconds) {
  const std::int64_t ms = RaceMilliseconds(seconds);
  char text[40];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%03lld", static_cast<long long>(ms / 3600000),
                static_cast<long long>(ms / 60000 % 60), static_cast<long long>(ms / 1000 % 60),
                static_cast<long long>(ms % 1000));
  return text;
}

}  // namespace Plimora
