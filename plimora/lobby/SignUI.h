// SignUI: the sign panel of the lobby's sign step. So far only the completion of the classroom
// sign-up: the collected record goes to the sign-in service, the default profile picture is
// uploaded and the sign step ends; the panel's own buttons and its wait come with the lobby's own
// work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/lobby/AuthHelper.h"
#include "plimora/lobby/SignUpUI.h"

namespace Plimora {

class SignUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> signButtonRect;
  Engine::Ref<SignUpUI> _signUpUI;

  // Raised when the sign step ends.
  Engine::Event<> OnEndProcess;

  SignUI() = default;
  // Listeners belong to the original.
  SignUI(const SignUI& other)
      : Engine::Behaviour(other), signButtonRect(other.signButtonRect), _signUpUI(other._signUpUI) {}

  Engine::Task<> SignUpForRoadEducationUI_OnRegistComplete(AuthHelper::SignUpInfo signUpInfo);
  void EndProcess() { OnEndProcess.Invoke(); }
};

}  // namespace Plimora
