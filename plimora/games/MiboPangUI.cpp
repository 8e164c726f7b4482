/*
 * Keeps the state of a run on the screen: the score, the clock's visibility and the started flag.
 * The building calls StartGame and the platforms call OnAddScore; StopGame undoes both. After the
 * finish, SaveHighScore and ShowLeaderboard talk to the backend as coroutines and still read the
 * score and the clock's elapsed time. Both the exit question and the ranking popup lead to the
 * same confirm handler, which ends the run and then leaves the building.
 */
#include "plimora/games/MiboPangUI.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/games/MiboPang.h"
#include "plimora/games/PlimoraUITopRankingPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

// The panel's object is activated before its window is opened, and a missing panel is skipped.
void OpenJumpPanel(UI::NotificationPanel* panel) {
  if (!panel) return;
  if (!panel->gameObject()->activeSelf()) panel->gameObject()->SetActive(true);
  panel->OpenWindow();
}

}  // namespace

MiboPangUI::MiboPangUI(const MiboPangUI& other) = default;
MiboPangUI::~MiboPangUI() = default;

void MiboPangUI::Init(MiboPang* game) {
  _miboPang = game;
  const Network::NetworkManager* network = Network::NetworkManager::GetInstance();
  // Without a network manager the card starts with an empty name.
  if (_playerUI) _playerUI->Init(network ? network->UserNickname() : std::string(), 0);
  ClearScore();
}

void MiboPangUI::StartGame() {
  if (_timer) {
    // A finished run leaves the clock's object inactive, so it is activated again before the clock
    // starts.
    if (!_timer->gameObject()->activeSelf()) _timer->gameObject()->SetActive(true);
    _timer->StartTimer();
  }
  if (_playerUI) _playerUI->gameObject()->SetActive(true);
  isStartGame = true;
}

void MiboPangUI::OnAddScore() {
  // The total is kept here and the card only displays it: two platforms give 0 + 2 + 2 = 4, even
  // with no card attached.
  _currentPlayerScore += kPointsPerPlatform;
  if (_playerUI) _playerUI->SetScore(_currentPlayerScore);
}

void MiboPangUI::ClearScore() {
  _currentPlayerScore = 0;
  if (_playerUI) _playerUI->SetScore(0);
}

// Hides the clock but keeps it, since its elapsed time is read afterwards for the record and the
// ranking. The started flag stays set until StopGame.
void MiboPangUI::StopTimer() {
  if (!_timer) return;
  if (_timer->IsTimerRunning()) _timer->StopTimer();
  _timer->gameObject()->SetActive(false);
}

void MiboPangUI::OnShowStartPanel() { OpenJumpPanel(_startPanel.get()); }
void MiboPangUI::OnShowFinishPanel() { OpenJumpPanel(_finishPanel.get()); }

void MiboPangUI::ShowExitButton(bool show) {
  if (_exitButton) _exitButton->gameObject()->SetActive(show);
}

void MiboPangUI::StopGame() {
  // With no started run, the score and panels are left as they are.
  if (!isStartGame) return;
  isStartGame = false;
  ClearScore();
  ResetUI();
}

void MiboPangUI::ResetUI() {
  if (_timer) _timer->gameObject()->SetActive(false);
  if (_playerUI) _playerUI->gameObject()->SetActive(false);
  for (UI::NotificationPanel* panel : {_startPanel.get(), _finishPanel.get()})
    if (panel && panel->isOn()) panel->CloseWindow();
}

void MiboPangUI::OnExitButtonClicked() {
  Engine::Ref<MiboPangUI> self(this);
  // Asking does not pause or end anything; the run goes on until the player confirms.
  UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent("게임 종료") | UI::setSemicontent("게임을 종료하시겠습니까?") |
      UI::showCancelButton() | UI::addConfirmButtonClicked([self] {
        if (self) self->OnConfirmLeaderboardButtonClicked();
      });
}

void MiboPangUI::OnConfirmLeaderboardButtonClicked() {
  // The score and panels are reset first, then the building is told to let the player out.
  StopGame();
  if (_miboPang) _miboPang->OnGoOutsideStore();
}

bool MiboPangUI::BeatsRecord(const std::optional<Network::ResGetJumpupHighScore>& record, double elapsedSeconds) {
  if (!record) return true;
  const std::optional<std::chrono::microseconds> best = record->JumpupHighScoreTime();
  // A record without a time counts as the slowest possible, so a finite run beats it. The
  // comparison is strict: against a best of 60.0 s, 59.9 is a record and 60.0 is not.
  const double bestSeconds =
      best ? std::chrono::duration<double>(*best).count() : std::numeric_limits<double>::max();
  return bestSeconds > elapsedSeconds;
}

Engine::Task<> MiboPangUI::SaveHighScore() {
  Engine::Ref<MiboPangUI> self(this);
  Network::MiboNetworkManager& backend = Network::MiboNetworkManager::Instance();
  const std::optional<Network::ResGetJumpupHighScore> record = co_await backend.GetJumpupHighScore();
  // The screen may have been destroyed while the reply was awaited, so self is tested before a
  // member is read.
  if (!self || !_timer) co_return;
  if (!BeatsRecord(record, _timer->ElaspedTime())) co_return;
  co_await backend.SetJumpupHighScore(_currentPlayerScore, _timer->ToElaspedTimeString());
}

std::string MiboPangUI::RankingTime(std::chrono::microseconds time) {
  const long long millis = std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
  char text[24];
  // Anything below a millisecond is cut off, not rounded: 83,456,789 µs becomes 83,456 ms and
  // prints as 01:23.456.
  std::snprintf(text, sizeof text, "%02lld:%02lld.%03lld", millis / 60'000 % 60, millis / 1000 % 60, millis % 1000);
  return text;
}

std::vector<TopRankingPopupCellData> MiboPangUI::RankingCells(
    std::vector<Network::ResGetJumpupHighScoreFriend> entries, std::int32_t me) {
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    const auto ta = a.JumpupHighScoreTime(), tb = b.JumpupHighScoreTime();
    // Two untimed entries compare as equal, which the sort requires and which keeps their given
    // order. Times of 70 s, none and 65 s come out as none, 65 s, 70 s.
    if (!ta || !tb) return !ta && tb;
    return *ta < *tb;
  });
  std::vector<TopRankingPopupCellData> cells;
  for (const auto& entry : entries) {
    const auto time = entry.JumpupHighScoreTime();
    cells.push_back({entry.userSeqNo == me, entry.nickname.value_or(""), time ? RankingTime(*time) : "-"});
  }
  return cells;
}

Engine::Task<> MiboPangUI::ShowLeaderboard() {
  Engine::Ref<MiboPangUI> self(this);
  Network::MiboNetworkManager& backend = Network::MiboNetworkManager::Instance();
  const Network::UserData& user = backend.GetUserData();
  std::vector<Network::ResGetJumpupHighScoreFriend> entries =
      (co_await backend.GetJumpupHighScoreFriend()).value_or(std::vector<Network::ResGetJumpupHighScoreFriend>{});
  if (!self) co_return;
  const std::int32_t me = user.userSeqNo();
  // The player's row is made from this run only when the backend sent none, so the player is not
  // listed twice.
  if (std::none_of(entries.begin(), entries.end(), [me](const auto& entry) { return entry.userSeqNo == me; })) {
    Network::ResGetJumpupHighScoreFriend own;
    own.userSeqNo = me;
    own.nickname = user.nickname();
    own.jumpupHighScore = _currentPlayerScore;
    if (_timer) own.jumpupHighScoreTime = _timer->ToElaspedTimeString();
    own.lastUpdateDatetime = Engine::WallClock::LocalNow().ToString();
    entries.push_back(std::move(own));
  }
  auto* popup = dynamic_cast<PlimoraUITopRankingPopup*>(
      UI::PlimoraUIManager::Instance().RequestGetPopup(PlimoraUITopRankingPopup::kPopupName));
  // A popup that is missing or of another type ends the routine without a ranking.
  if (!popup) co_return;
  popup->InitCells(RankingCells(std::move(entries), me));
  popup->AddConfirmButtonClicked([self] {
    if (self) self->OnConfirmLeaderboardButtonClicked();
  });
  popup->Show();
}

}  // namespace Plimora
