#include "plimora/ui/FadeInFadeOutPanel.h"

#include "engine/async/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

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
  // The cover goes clear on a fade in and black on a fade out, within the wait.
  if (auto* group = GetComponent<Engine::CanvasGroup>()) {
    Engine::Tween::KillTweensOf(group);
    const Engine::Ref<Engine::CanvasGroup> cover(group);
    Engine::Tween::To<float>([cover] { return cover ? cover->alpha() : 0.0f; },
                             [cover](float alpha) {
                               if (cover) cover->SetAlpha(alpha);
                             },
                             trigger == FADE_IN ? 0.0f : 1.0f, WAIT_FOR_TRANSITION / 1000.0f * 0.9f)
        .SetTarget(group);
  }
  RunAfter(WAIT_FOR_TRANSITION / 1000.0, std::move(callback)).Forget();
}

}  // namespace Plimora::UI
