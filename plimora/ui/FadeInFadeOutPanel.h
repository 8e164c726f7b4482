// FadeInFadeOutPanel: the full-screen fade, a managed panel that features get by type from the UI
// manager (opened) and then fade in or out (its cover going clear or black); the callback runs once
// the fade has had its second.
// The panel stays open after either fade. Owned by its GameObject; main thread only.
//
//   Plimora::UI::PlimoraUIManager::Instance().RequestGetUI<FadeInFadeOutPanel>(true)->FadeOut([] { Next(); });
#pragma once

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora::UI {

class FadeInFadeOutPanel : public PlimoraUIPanelBase {
 public:
  static constexpr int WAIT_FOR_TRANSITION = 1000;  // milliseconds
  static inline const int FADE_OUT = Engine::Animator::StringToHash("Fade Out");
  static inline const int FADE_IN = Engine::Animator::StringToHash("Fade In");

  // Set on the template.
  Engine::Ref<Engine::Animator> _animator;

  FadeInFadeOutPanel() = default;
  FadeInFadeOutPanel(const FadeInFadeOutPanel& other) = default;

  Engine::Animator* Animator() const { return _animator.get(); }

  // Both return at once; the callback (may be empty) runs WAIT_FOR_TRANSITION ms of game time later.
  void FadeIn(std::function<void()> callback);
  void FadeOut(std::function<void()> callback);

 private:
  void Fade(int trigger, std::function<void()> callback);
};

}  // namespace Plimora::UI
