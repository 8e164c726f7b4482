#include "plimora/ui/FadeInFadeOutPanel.h"

#include "engine/async/Task.h"

namespace Plimora::UI {
namespace {

// Runs whether or not the panel still exists: the callers hang scene changes on it.
Engine::Task<> RunAfter(double seconds, std::function<void()> callback) {
  co_await Engine::Delay(seconds);
  if (callback) callback();
}

}  // namespace

void FadeInFadeOutPanel::FadeIn(std::function<void()> callback) { Fade(FADE_IN, std::move(callback)); }

void FadeInFadeOutPanel::FadeOut(std::function<void()> callback) { Fade(FADE_OUT, std::move(callback)); }

void FadeInFadeOutPanel::Fade(int trigger, std::function<void()> callback) {
  if (_animator) _animator->SetTrigger(trigger);
  RunAfter(WAIT_FOR_TRANSITION / 1000.0, std::move(callback)).Forget();
}

}  // namespace Plimora::UI
