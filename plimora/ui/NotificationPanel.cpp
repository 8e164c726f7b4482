/*
 * Runs a panel through opening, an optional countdown and closing, with one tween slot and one
 * timer slot, so a new move or countdown replaces the one before. isOn_ turns false when the
 * fade-out starts, while the object stays active until the fade ends.
 */
#include "plimora/ui/NotificationPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "engine/tween/Tweens.h"

namespace Plimora::UI {

NotificationPanel::NotificationPanel(const NotificationPanel& other)
    : Engine::Behaviour(other),
      group_(other.group_),
      useTimer_(other.useTimer_),
      timer_(other.timer_),
      destroyAfterPlaying_(other.destroyAfterPlaying_) {}

void NotificationPanel::Awake() { Group(); }

Engine::CanvasGroup* NotificationPanel::Group() {
  if (!group_) {
    group_ = GetComponent<Engine::CanvasGroup>();
    if (!group_) group_ = gameObject()->AddComponent<Engine::CanvasGroup>();
  }
  return group_.get();
}

void NotificationPanel::OpenWindow() {
  // Comes before StartTimer, which does nothing while the object is inactive.
  gameObject()->SetActive(true);
  isOn_ = true;
  // A fade-out still running would otherwise finish and hide or destroy the reopened panel.
  move_.Kill();
  Engine::CanvasGroup* group = Group();
  group->SetAlpha(0);
  move_ = Engine::Tweens::Fade(group, 1, kMoveSeconds);
  if (useTimer_) StartTimer();
}

void NotificationPanel::StartTimer() {
  if (!gameObject()->activeInHierarchy()) return;
  if (timerRoutine_) StopCoroutine(timerRoutine_);
  timerRoutine_ = StartCoroutine(CloseAfter(timer_));
}

Engine::Routine NotificationPanel::CloseAfter(float seconds) {
  co_await Engine::WaitForSeconds(seconds);
  // Cleared first so that CloseWindow does not stop the coroutine it is being called from.
  timerRoutine_ = {};
  CloseWindow();
}

void NotificationPanel::CloseWindow() {
  if (!isOn_) return;
  isOn_ = false;
  if (timerRoutine_) {
    StopCoroutine(timerRoutine_);
    timerRoutine_ = {};
  }
  move_.Kill();
  move_ = Engine::Tweens::Fade(Group(), 0, kMoveSeconds).OnComplete([self = Engine::Ref<NotificationPanel>(this)] {
    // The panel may be destroyed while the fade runs.
    if (!self) return;
    if (self->destroyAfterPlaying_) {
      Engine::Destroy(self->gameObject());
    } else {
      self->gameObject()->SetActive(false);
    }
  });
}

}  // namespace Plimora::UI
