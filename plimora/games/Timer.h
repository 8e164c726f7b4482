// Timer: the on-screen clock of the minigames: counts down from its start value or up towards its
// limit (a negative limit counts up without end), shows minutes and seconds, raises OnUpdated on
// every frame step and OnFinished once at its end. Owned by its GameObject in a minigame's screen;
// main thread only.
//
//   timer->OnFinished.Add([] { EndRound(); });
//   timer->StartTimer();
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora {

class Timer : public Engine::Behaviour {
 public:
  // Set in the screen template.
  float _startTime = 0;
  bool _isCountdownTimer = true;

  Engine::Event<> OnFinished;
  Engine::Event<float> OnUpdated;

  Timer() = default;
  // The settings and parts; a copy is stopped and has no listeners of its own.
  Timer(const Timer& other)
      : Engine::Behaviour(other),
        _startTime(other._startTime),
        _isCountdownTimer(other._isCountdownTimer),
        _timerUI(other._timerUI),
        _timer(other._timer) {}

  bool IsTimerRunning() const { return _isTimerRunning; }
  float StartTime() const { return _startTime; }
  float RemainTime() const { return _isCountdownTimer ? _remainingTime : _startTime - _remainingTime; }
  float ElaspedTime() const { return _isCountdownTimer ? _startTime - _remainingTime : _remainingTime; }
  // "hh\:mm\:ss\.fff".
  std::string ToElaspedTimeString() const { return FormatTimeSpan(ElaspedTime()); }
  std::string ToRemainTimeString() const { return FormatTimeSpan(RemainTime()); }
  Engine::Text* TimerText() const { return _timer.get(); }

  void Awake() override { Init(); }
  void Update() override;

  void Init();
  void StartTimer();
  void SetStartTime();
  void ActivateTimerUI();
  void StopTimer() { _isTimerRunning = false; }
  void DeactivateTimerUI();
  void DisplayTime(float seconds);

  // One frame step; Update takes it with the frame's delta.
  void Step(float deltaTime);

  static std::string FormatTimeSpan(float seconds);
  static std::string FormatClock(float seconds);

 private:
  Engine::Ref<UI::NotificationPanel> _timerUI;
  Engine::Ref<Engine::Text> _timer;
  bool _isTimerRunning = false;
  float _remainingTime = 0;
};

}  // namespace Plimora
