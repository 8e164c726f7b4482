// SignInUI: the sign-in panel of the lobby's sign step. So far only the event its ID sign-in screen
// raises when the user has signed in, which ends the sign step; the panel's ways of signing in come
// with the lobby's own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Plimora {

class SignInUI : public Engine::Behaviour {
 public:
  SignInUI() = default;
  // Listeners belong to the original.
  SignInUI(const SignInUI& other) : Engine::Behaviour(other) {}

  Engine::Event<> OnSignInSuccessed;
};

}  // namespace Plimora
