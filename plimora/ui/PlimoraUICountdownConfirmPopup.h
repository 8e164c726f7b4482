// PlimoraUICountdownConfirmPopup: a confirm popup that counts whole seconds down in its content
// ("3", "2", "1", a second apart) and confirms itself a second after "1". Showing it again starts
// the count over; closing or destroying it stops the count, so a closed popup never confirms.
// Owned by its GameObject on the popup canvas; main thread only.
#pragma once

#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "plimora/ui/PlimoraUIConfirmPopup.h"

namespace Plimora::UI {

class PlimoraUICountdownConfirmPopup : public PlimoraUIConfirmPopup {
 public:
  PlimoraUICountdownConfirmPopup() = default;
  // Settings only; a copy has no countdown running.
  PlimoraUICountdownConfirmPopup(const PlimoraUICountdownConfirmPopup& other);

  void SetCountdownTime(int seconds) { _countdownTime = seconds; }
  int CountdownTime() const { return _countdownTime; }
  int CurrentCountdownTime() const { return _currentCountdownTime; }
  bool IsCounting() const { return _cts != nullptr; }
  // Stops a running countdown.
  void Cancel();

  void Show() override;
  void ClosePopup() override;
  void OnDestroy() override;

 private:
  static Engine::Task<> RunCountdown(Engine::Ref<PlimoraUICountdownConfirmPopup> self, Engine::CancellationToken token);
  void ShowCount();

  int _countdownTime = 3;
  int _currentCountdownTime = 0;
  std::unique_ptr<Engine::CancellationTokenSource> _cts;
};

}  // namespace Plimora::UI
