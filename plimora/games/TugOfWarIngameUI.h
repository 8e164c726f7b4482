// TugOfWarIngameUI: the overlay of the tug-of-war scene: players count, ready button, countdown, the
// touch buttons that send the taps (shown only while the game timer runs), the game timer, the win
// and lose popups and the way back to where the user came from. The game root drives it. Owned by
// its GameObject in the scene; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora {

class SessionTugOfWarPlayerController;
class SoundObject;
class Timer;

class TugOfWarIngameUI : public Engine::Behaviour {
 public:
  static constexpr float kCountdownPanelSeconds = 1.2f;
  static constexpr float kGameDoneSeconds = 3.0f;
  static constexpr const char* kExitQuestion = "게임을 종료하시겠습니까?";

  // Set in the scene.
  Engine::Ref<Engine::Text> _playersCount;
  Engine::Ref<Timer> _timer;
  Engine::Ref<Engine::GameObject> _touchButtons;
  Engine::Ref<Engine::Button> _readyButton;
  Engine::Ref<Engine::GameObject> _waitingImage;
  Engine::Ref<Engine::Transform> _countdownRoot;
  Engine::Ref<UI::NotificationPanel> _logoPanel;
  Engine::Ref<UI::NotificationPanel> _winPopup;
  Engine::Ref<UI::NotificationPanel> _losePopup;
  // The scene's listeners of the game's end.
  Engine::Event<> OnGameDone;

  TugOfWarIngameUI() = default;
  TugOfWarIngameUI(const TugOfWarIngameUI& other);

  SessionTugOfWarPlayerController* MinigamePlayerController() const { return _player.get(); }
  void SetMinigamePlayerController(SessionTugOfWarPlayerController* player) { _player = player; }
  bool IsReady() const { return _isReady; }

  void Awake() override;
  void SetPlayersCount(std::int32_t n);
  void OnReady();
  void OnTouch();
  void StartCountdown();
  void OnTimerFinished();
  void InvokeGameDoneEvent();
  void ShowWinPopup();
  void ShowLosePopup();
  void OnExitMinigame(bool showPopup);
  void MoveToEnterScene();
  void ReturnToZurIduz();
  void ReturnToMiboTown();

 private:
  Engine::Routine CountdownRoutine();
  Engine::Routine GameDoneRoutine();

  Engine::Ref<SessionTugOfWarPlayerController> _player;
  bool _isReady = false;
  std::vector<Engine::Ref<UI::NotificationPanel>> _countdownPanels;
  Engine::Ref<SoundObject> _bgm;
  Engine::EventHandle _finishedListener = 0;
};

}  // namespace Plimora
