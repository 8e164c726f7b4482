// UIHand: the tutorial's pointing hand with two animated pictures, the home gesture and the thumb
// up; one plays at a time. Owned by its GameObject; main thread only.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Plimora::UI {

class UIHand : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Animator> _homeHand;
  Engine::Ref<Engine::Animator> _thumpHand;

  UIHand() = default;
  UIHand(const UIHand& other) = default;

  // The hand object shown with neither picture playing.
  void Show();
  void Hide();
  void PlayHomeAni();
  void PlayThumbUpAni();

 private:
  static void SetHand(Engine::Animator* hand, bool on);
};

}  // namespace Plimora::UI
