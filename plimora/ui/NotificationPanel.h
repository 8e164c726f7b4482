// NotificationPanel: the animated panel that popups, dialogs and toasts open and close with: the
// open movement fades the panel's canvas group in, the close movement fades it out and then hides
// (or, with destroy-after-playing, destroys) the panel's object; with the timer on, the panel
// closes itself that many seconds after it opened. Owned by its GameObject; main thread only.
//
//   panel->SetUseTimer(true);
//   panel->SetTimer(3);
//   panel->OpenWindow();   // fades in, closes itself 3 s later
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Plimora::UI {

class NotificationPanel : public Engine::Behaviour {
 public:
  static constexpr float kMoveSeconds = 0.25f;

  NotificationPanel() = default;
  // Settings only; a copy starts closed.
  NotificationPanel(const NotificationPanel& other);

  void OpenWindow();
  void CloseWindow();
  // Starts the close timer now (the timer setting in seconds).
  void StartTimer();
  // Open, or opening.
  bool isOn() const { return isOn_; }

  bool useTimer() const { return useTimer_; }
  void SetUseTimer(bool on) { useTimer_ = on; }
  float timer() const { return timer_; }
  void SetTimer(float seconds) { timer_ = seconds; }
  bool destroyAfterPlaying() const { return destroyAfterPlaying_; }
  void SetDestroyAfterPlaying(bool on) { destroyAfterPlaying_ = on; }

  void Awake() override;

 private:
  Engine::Routine CloseAfter(float seconds);
  Engine::CanvasGroup* Group();

  Engine::Ref<Engine::CanvasGroup> group_;
  Engine::Tween move_;
  Engine::Coroutine timerRoutine_;
  bool useTimer_ = false;
  float timer_ = 3;
  bool destroyAfterPlaying_ = false;
  bool isOn_ = false;
};

}  // namespace Plimora::UI
