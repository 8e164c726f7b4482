/*
 * Runs the countdown as a coroutine tied to one cancellation source. Show replaces the source and
 * starts RunCountdown; Cancel, ClosePopup and OnDestroy end it through the token. The source
 * doubles as the running flag behind IsCounting.
 */
#include "plimora/ui/PlimoraUICountdownConfirmPopup.h"

#include <string>

#include "engine/async/TaskErrors.h"

namespace Plimora::UI {

PlimoraUICountdownConfirmPopup::PlimoraUICountdownConfirmPopup(const PlimoraUICountdownConfirmPopup& other)
    : PlimoraUIConfirmPopup(other), _countdownTime(other._countdownTime) {}

void PlimoraUICountdownConfirmPopup::Cancel() {
  if (!_cts) return;
  // The member is emptied before cancelling, so code that runs during the cancel already sees no
  // countdown.
  auto cts = std::move(_cts);
  cts->Cancel();
}

void PlimoraUICountdownConfirmPopup::Show() {
  PlimoraUIConfirmPopup::Show();
  Cancel();
  _cts = std::make_unique<Engine::CancellationTokenSource>();
  _currentCountdownTime = _countdownTime;
  ShowCount();
  RunCountdown(Engine::Ref<PlimoraUICountdownConfirmPopup>(this), _cts->Token()).Forget();
}

void PlimoraUICountdownConfirmPopup::ClosePopup() {
  Cancel();
  PlimoraUIConfirmPopup::ClosePopup();
}

void PlimoraUICountdownConfirmPopup::OnDestroy() {
  Cancel();
  PlimoraUIConfirmPopup::OnDestroy();
}

void PlimoraUICountdownConfirmPopup::ShowCount() { SetContent(std::to_string(_currentCountdownTime)); }

Engine::Task<> PlimoraUICountdownConfirmPopup::RunCountdown(Engine::Ref<PlimoraUICountdownConfirmPopup> self,
                                                            Engine::CancellationToken token) {
  while (self && !token.IsCancellationRequested()) {
    // A time of 0 or less confirms before the first wait. From 3, the waits bring 2, 1, then 0,
    // which confirms straight away.
    if (self->_currentCountdownTime < 1) {
      // Dropped first, so the Cancel inside ClosePopup finds nothing to stop.
      self->_cts.reset();
      self->OnClickedConfirm();
      co_return;
    }
    try {
      co_await Engine::Delay(1.0, token);
    } catch (const Engine::OperationCanceledException&) {
      co_return;
    }
    if (!self || token.IsCancellationRequested()) co_return;
    --self->_currentCountdownTime;
    self->ShowCount();
  }
}

}  // namespace Plimora::UI
