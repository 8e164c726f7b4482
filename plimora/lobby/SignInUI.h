// SignInUI: the sign-in part of the lobby's sign panel: the chooser of the sign-in kind
// (SelectLoginType), of which only the ID kind works, and the ID sign-in screen (StandardLogin),
// which raises OnSignInSuccessed when the user has signed in. Every time it is shown it starts at the
// chooser. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/lobby/UserSignInTypes.h"

namespace Plimora {

class SelectLoginType;
class StandardLogin;

class SignInUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<SelectLoginType> _selectLoginType;
  Engine::Ref<StandardLogin> _standardLogin;

  Engine::Event<> OnSignInSuccessed;

  SignInUI() = default;
  // Listeners belong to the original.
  SignInUI(const SignInUI& other)
      : Engine::Behaviour(other), _selectLoginType(other._selectLoginType), _standardLogin(other._standardLogin) {}

  // Shows the panel at its chooser.
  void Show();
  void OnSelectSignInTypes(UserSignInTypes type);
  // Hides the ID sign-in screen.
  void Close();

  void OnEnable() override;
};

}  // namespace Plimora
