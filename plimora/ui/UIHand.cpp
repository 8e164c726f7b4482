/*
 * Turns the pointing hand and its two pictures on and off, setting both pictures in each call so
 * that no order of calls leaves the two playing.
 */
#include "plimora/ui/UIHand.h"

#include "engine/core/GameObject.h"

namespace Plimora::UI {

// A picture the template leaves unset is skipped.
void UIHand::SetHand(Engine::Animator* hand, bool on) {
  if (!hand) return;
  hand->SetEnabled(on);
  hand->gameObject()->SetActive(on);
}

void UIHand::Show() {
  SetHand(_homeHand.get(), false);
  SetHand(_thumpHand.get(), false);
  gameObject()->SetActive(true);
}

void UIHand::Hide() {
  gameObject()->SetActive(false);
  SetHand(_homeHand.get(), false);
  SetHand(_thumpHand.get(), false);
}

void UIHand::PlayHomeAni() {
  SetHand(_homeHand.get(), true);
  SetHand(_thumpHand.get(), false);
}

void UIHand::PlayThumbUpAni() {
  SetHand(_homeHand.get(), false);
  SetHand(_thumpHand.get(), true);
}

}  // namespace Plimora::UI
