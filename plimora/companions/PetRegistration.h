// PetRegistration: the pet registration shown inside the avatar-and-pet decorating panel. So far
// its frame: shown with the caller's completion callback, which hears once how the registration
// ended (its close button ends it unregistered); the steps of choosing and naming the pet come with
// the pets' own work. Owned by its GameObject; main thread only.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Plimora {

class PetRegistration : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Button> _closeButton;
  // Called once when the registration ends: true when a pet was registered.
  std::function<void(bool)> onRegistration;

  PetRegistration() = default;
  PetRegistration(const PetRegistration& other) : Engine::Behaviour(other), _closeButton(other._closeButton) {}

  void Show() { gameObject()->SetActive(true); }
  void Hide() { gameObject()->SetActive(false); }
  // Hides the registration and reports its end.
  void Finish(bool registered) {
    Hide();
    if (auto done = std::exchange(onRegistration, nullptr)) done(registered);
  }

  void Awake() override {
    if (_closeButton)
      _closeButton->onClick.AddListener([self = Engine::Ref<PetRegistration>(this)] {
        if (self) self->Finish(false);
      });
  }
};

}  // namespace Plimora
