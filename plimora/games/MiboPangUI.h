// MiboPangUI: the jump game's screen: the run's clock, the start and finish panels, the exit button and
// the player's score card (2 points a platform). After a run it saves the user's best time when this
// run beat it and opens the friends' ranking, fastest first and untimed entries before all. Owned by
// its GameObject in the building's scene; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/backend/MiniGameRecords.h"
#include "plimora/games/MiboPangRankUI.h"
#include "plimora/games/Timer.h"
#include "plimora/games/TopRankingPopupCellData.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora {

class MiboPang;

class MiboPangUI : public Engine::Behaviour {
 public:
  static constexpr int kPointsPerPlatform = 2;

  Engine::Ref<Timer> _timer;
  Engine::Ref<UI::NotificationPanel> _startPanel, _finishPanel;
  Engine::Ref<Engine::Button> _exitButton;
  Engine::Ref<MiboPangRankUI> _playerUI;

  MiboPangUI() = default;
  MiboPangUI(const MiboPangUI& other);
  ~MiboPangUI() override;

  void Init(MiboPang* game);
  void StartGame();
  void OnAddScore();
  void ClearScore();
  void StopTimer();
  void OnShowStartPanel();
  void OnShowFinishPanel();
  void ShowExitButton(bool show);
  void StopGame();
  void ResetUI();
  void OnExitButtonClicked();
  void OnConfirmLeaderboardButtonClicked();
  Engine::Task<> SaveHighScore();
  Engine::Task<> ShowLeaderboard();

  Timer* timer() const { return _timer.get(); }
  bool IsStartGame() const { return isStartGame; }
  std::int32_t CurrentScore() const { return _currentPlayerScore; }

  // Whether a run of that many seconds is a new record against the stored one (none: always).
  static bool BeatsRecord(const std::optional<Network::ResGetJumpupHighScore>& record, double elapsedSeconds);
  // The ranking's cells: fastest first, untimed entries ("-") before all, otherwise in the given order.
  static std::vector<TopRankingPopupCellData> RankingCells(std::vector<Network::ResGetJumpupHighScoreFriend> entries,
                                                           std::int32_t me);
  // "mm:ss.fff" of a time span.
  static std::string RankingTime(std::chrono::microseconds time);

 private:
  Engine::Ref<MiboPang> _miboPang;
  std::int32_t _currentPlayerScore = 0;
  bool isStartGame = false;
};

}  // namespace Plimora
