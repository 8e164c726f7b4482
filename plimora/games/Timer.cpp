/*
 * Runs the clock as one stored value that Update moves by the frame's time while the running flag
 * is set. Starting resets that value and its text, opens the panel and sets the flag. Despite its
 * name, _remainingTime holds the elapsed time when counting up.
 */
#include "plimora/games/Timer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Plimora {

// May run more than once: a text already found or copied is kept, and the object is hidden again.
void Timer::Init() {
  _timerUI = GetComponent<UI::NotificationPanel>();
  if (_timerUI && !_timer) _timer = _timerUI->GetComponentInChildren<Engine::Text>(true);
  gameObject()->SetActive(false);
}

void Timer::StartTimer() {
  // Reset before the panel opens, so it appears with the start value and not the last run's.
  SetStartTime();
  ActivateTimerUI();
  _isTimerRunning = true;
}

void Timer::SetStartTime() {
  _remainingTime = _isCountdownTimer ? _startTime : 0;
  DisplayTime(_remainingTime);
}

void Timer::ActivateTimerUI() {
  if (!_timerUI) return;
  if (!_timerUI->gameObject()->activeInHierarchy() || !_timerUI->enabled()) {
    _timerUI->gameObject()->SetActive(true);
    _timerUI->SetEnabled(true);
  }
  _timerUI->OpenWindow();
}

void Timer::DeactivateTimerUI() {
  if (_timerUI) _timerUI->CloseWindow();
}

void Timer::Update() {
  if (_isTimerRunning) Step(Engine::Time::deltaTime());
}

void Timer::Step(float deltaTime) {
  // The end is taken one step after the bound is crossed, and the value shown then is the bound.
  bool finished = false;
  if (_isCountdownTimer) {
    if (_remainingTime > 0) {
      _remainingTime -= deltaTime;
      OnUpdated.Invoke(_remainingTime);
    } else {
      _remainingTime = 0;
      OnUpdated.Invoke(0.0f);
      finished = true;
    }
  } else if (_startTime < 0 || _remainingTime < _startTime) {
    _remainingTime += deltaTime;
    OnUpdated.Invoke(_remainingTime);
  } else {
    _remainingTime = _startTime;
    OnUpdated.Invoke(_startTime);
    finished = true;
  }
  if (finished) {
    // Cleared before the event, so a listener that calls StartTimer leaves the clock running; the
    // text below then shows the restarted value.
    _isTimerRunning = false;
    OnFinished.Invoke();
  }
  DisplayTime(_remainingTime);
}

void Timer::DisplayTime(float seconds) {
  if (_timer) _timer->SetText(FormatClock(seconds));
}

// Minutes do not roll over into hours: 6000 seconds give "100:00".
std::string Timer::FormatClock(float seconds) {
  const auto minutes = static_cast<std::int64_t>(std::floor(seconds / 60.0f));
  const auto inMinute = static_cast<std::int64_t>(std::floor(std::fmod(seconds, 60.0f)));
  char text[48];
  std::snprintf(text, sizeof text, "%lld:%s%02lld", static_cast<long long>(minutes), inMinute < 0 ? "-" : "",
                static_cast<long long>(std::llabs(inMinute)));
  return text;
}

// As a time span's custom format shows it: no sign, hours of the day, milliseconds cut, not rounded.
std::string Timer::FormatTimeSpan(float seconds) {
  // Rounded to ten-millionths of a second first, so float noise does not cost a millisecond: 75.9f
  // gives 759000015 ticks, then 75900 ms, shown as "00:01:15.900".
  const std::int64_t ticks = std::llround(std::fabs(static_cast<double>(seconds)) * 1e7);
  const std::int64_t millis = ticks / 10'000;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%03lld", static_cast<long long>(millis / 3'600'000 % 24),
                static_cast<long long>(millis / 60'000 % 60), static_cast<long long>(millis / 1000 % 60),
                static_cast<long long>(millis % 1000));
  return text;
}

}  // namespace Plimora
