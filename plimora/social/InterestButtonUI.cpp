/*
 * Keeps two totals, the starting one and the one on screen. A tap raises only the second, so their
 * difference is what is still to send: loaded at 40, four taps show 44 and leave 4.
 */
#include "plimora/social/InterestButtonUI.h"

#include <string>

namespace Plimora {

void InterestButtonUI::Start() {
  if (!button) return;
  Engine::Ref<InterestButtonUI> self(this);
  button->onClick.AddListener([self] {
    if (self) self->Add();
  });
}

void InterestButtonUI::Initialize(const Network::InterestValue& value) {
  initValue = currentValue = value.interestButtonTotalClickCountValue();
  ShowCount();
}

void InterestButtonUI::Add() {
  ++currentValue;
  ShowCount();
}

void InterestButtonUI::ShowCount() {
  if (countText) countText->SetText(std::to_string(currentValue));
}

}  // namespace Plimora
