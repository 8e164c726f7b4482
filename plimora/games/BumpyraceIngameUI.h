// BumpyraceIngameUI: the overlay of the race scene: players count, ready button, waiting text,
// countdown, race timer, live ranking, finish popup, and at the end the top-ranking popup, the high
// score report, the winner's mission and the way back to where the user came from. The race root
// and the race players drive it. Owned by its GameObject in the race scene; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/games/BumpyraceGame.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora {

class BumpyraceRankUI;
class MissionInteraction;
class SessionMinigamePlayerController;
class SoundObject;
class Timer;

class BumpyraceIngameUI : public Engine::Behaviour {
 public:
  static constexpr float MAX_SCORE = 640.0f;
  static constexpr float kCountdownPanelSeconds = 1.2f;
  static constexpr int kTopRankingMilliseconds = 6000;
  static constexpr const char* kWaitingText =
      "{0}초 후에 게임이 시작됩니다.\n모든 플레이어가 준비를 마치면 게임이 바로 시작됩니다.";
  static constexpr const char* kExitQuestion = "게임을 종료하시겠습니까?";

  // Set in the scene.
  Engine::Ref<Engine::Text> _playersCount;
  Engine::Ref<Engine::Button> _readyButton;
  Engine::Ref<Engine::GameObject> _waitingImage;
  Engine::Ref<Engine::Transform> _countdownRoot;
  Engine::Ref<Timer> _timer;
  Engine::Ref<Engine::Transform> _playersRoot;
  Engine::Ref<Engine::GameObject> _startBarrier;
  Engine::Ref<UI::NotificationPanel> _logoPanel;
  Engine::Ref<Engine::Text> _waitingText;
  Engine::Ref<UI::NotificationPanel> _finishPopup;
  Engine::Ref<MissionInteraction> _mission;

  BumpyraceIngameUI() = default;
  BumpyraceIngameUI(const BumpyraceIngameUI& other);

  SessionMinigamePlayerController* MinigamePlayerController() const;
  void SetMinigamePlayerController(SessionMinigamePlayerController* player);
  bool IsReady() const { return _isReady; }
  const std::vector<Engine::Ref<BumpyraceRankUI>>& RankEntries() const { return _rankEntries; }
  // Raised once the end flow has handed the user back (tests and the scene listen).
  Engine::Event<> OnReturning;

  void Awake() override;
  void Start() override;

  void SetPlayersCount(std::int32_t n);
  void OnReady();
  void SetText(int seconds);
  void DeactivateText();
  void DeactivateButtons();
  void StartCountdown(std::int32_t startIndex);
  void TimerUpdated(float value);
  void InitPlayersList(const BumpyraceGame::PlayerRefs& players);
  void UpdatePlayersList(const BumpyraceGame::PlayerRefs& players);
  void ShowFinishPopup();
  void ResumeBGM();
  void ShowTopRankingUI(BumpyraceGame::PlayerRefs finished);
  void OnExitMinigame();
  void MoveToEnterScene();
  void ReturnToZurIduz();
  void ReturnToMiboTown();

  // "01:05.123" and "00:01:05.123" for 65.1234 s.
  static std::string MinutesText(float seconds);
  static std::string HoursText(float seconds);

 private:
  Engine::Routine CountdownRoutine(std::int32_t startIndex);
  Engine::Routine ResumeBGMRoutine();
  Engine::Task<> EndOfRace(BumpyraceGame::PlayerRefs finished);
  Engine::Task<> ShowTopRankPopup(const BumpyraceGame::PlayerRefs& finished);
  Engine::Task<> SaveScoreAndReward1stRank();
  BumpyraceRankUI* CreateRankEntry();

  Engine::Ref<SessionMinigamePlayerController> _player;
  bool _isReady = false;
  std::vector<Engine::Ref<UI::NotificationPanel>> _countdownPanels;
  std::vector<Engine::Ref<BumpyraceRankUI>> _rankEntries;
  Engine::Ref<SoundObject> _bgm;
  Engine::Ref<SoundObject> _countdownSound;
  Engine::EventHandle _timerListener = 0;
  std::vector<std::int32_t> _unpairedLogged;
};

}  // namespace Plimora
