/*
 * Shows one of two views under a shared canvas group and runs its fade. Both public shows go
 * through Show, which checks the daily rule, stops a running fade, switches the views, starts the
 * new fade and saves the time. The coroutine handle doubles as the fading state, so each path that
 * ends a fade clears it.
 */
#include "plimora/lobby/NewGuideUI.h"

#include <chrono>

#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "plimora/lobby/GuideUI.h"
#include "plimora/lobby/TutorialManager.h"

namespace Plimora {

void NewGuideUI::Awake() { GuideUI::PrepareCanvasGroup(*this, _canvasGroup); }

void NewGuideUI::ShowNormalGuide() {
  Show(normalGuide.get(), detailGuide.get(), _isNormalGuideShowOnceAday, _normalGuideOpenTime);
}

void NewGuideUI::ShowDetailGuide() {
  Show(detailGuide.get(), normalGuide.get(), _isDetailGuideShowOnceAday, _detailGuideOpenTime);
}

// The record is read before every show, also one that skips the daily rule, so that its save keeps
// the other view's stored time.
void NewGuideUI::Show(Engine::GameObject* shown, Engine::GameObject* other, bool onceAday,
                      Engine::LocalDateTime& openTime) {
  if (!shown) return;
  const bool loaded = MaybeLoadOpenTime();
  // The year test comes first because kNever lies far ahead, and IsRecent would take it for recent
  // and hide a view never opened.
  if (onceAday && !TutorialManager::IsRunning() && loaded && openTime.year != kNever.year && IsRecent(openTime))
    return;
  // Stops the old fade first, so that two never drive the same canvas group.
  StopFade();
  gameObject()->SetActive(true);
  shown->SetActive(true);
  if (other) other->SetActive(false);
  _fadeinoutRoutine = StartCoroutine(GuideUI::FadeInOut(_canvasGroup, [self = Engine::Ref<NewGuideUI>(this)] {
    if (!self) return;
    // Cleared before the object is switched off, so OnDisable finds no handle and does not stop
    // the routine that is just finishing.
    self->_fadeinoutRoutine = {};
    self->gameObject()->SetActive(false);
  }));
  openTime = Engine::WallClock::LocalNow();
  SaveOpenTime();
}

bool NewGuideUI::IsRecent(const Engine::LocalDateTime& openTime) {
  using Days = std::chrono::duration<double, std::ratio<86400>>;
  const auto elapsed = Engine::WallClock::LocalNow().SinceEpoch() - openTime.SinceEpoch();
  // Fractions count: 23 h 59 min gives about 0.9993 and is recent, exactly 24 h gives 1.0 and is
  // not.
  return std::chrono::duration_cast<Days>(elapsed).count() < 1.0;
}

void NewGuideUI::Hide() {
  StopFade();
  if (Engine::GameObject* view = normalGuide.get()) view->SetActive(false);
  if (Engine::GameObject* view = detailGuide.get()) view->SetActive(false);
  gameObject()->SetActive(false);
}

void NewGuideUI::StopFade() {
  if (_fadeinoutRoutine) StopCoroutine(_fadeinoutRoutine);
  _fadeinoutRoutine = {};
  if (Engine::CanvasGroup* group = _canvasGroup.get()) group->SetAlpha(0);
}

void NewGuideUI::Update() {
  if (Engine::Input::GetKey(Engine::KeyCode::P)) RemoveOpenTimeInfo();
}

void NewGuideUI::OnDisable() {
  // Covers a guide switched off from outside in mid-fade; after Hide the handle is already empty.
  if (_fadeinoutRoutine) StopFade();
}

}  // namespace Plimora
