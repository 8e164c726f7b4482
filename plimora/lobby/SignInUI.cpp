/*
 * Moves the sign-in part between its chooser and the ID sign-in screen; kinds other than ID only
 * write a log line.
 */
#include "plimora/lobby/SignInUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "plimora/lobby/SelectLoginType.h"
#include "plimora/lobby/StandardLogin.h"

namespace Plimora {

void SignInUI::Show() {
  // Activation runs OnEnable, which brings the chooser back. An object that is already active
  // would not get that call, so it is made directly below.
  if (!gameObject()->activeSelf()) return gameObject()->SetActive(true);
  OnEnable();
}

void SignInUI::OnEnable() {
  if (_selectLoginType) _selectLoginType->gameObject()->SetActive(true);
}

void SignInUI::OnSelectSignInTypes(UserSignInTypes type) {
  if (type == UserSignInTypes::ID) {
    if (_standardLogin) _standardLogin->StartIDLogin(true);
    return;
  }
  Engine::Debug::Log(std::string(UserSignInTypeNames::Name(type)) + " 준비중..");
}

void SignInUI::Close() {
  if (_standardLogin) _standardLogin->gameObject()->SetActive(false);
}

}  // namespace Plimora
