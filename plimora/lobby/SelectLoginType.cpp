/*
 * Turns the name passed by a button into a sign-in kind and hands it to the parent SignInUI, which
 * decides what opens. A name that does not parse is logged and goes no further.
 */
#include "plimora/lobby/SelectLoginType.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "plimora/lobby/SignInUI.h"

namespace Plimora {

void SelectLoginType::Awake() { _signInUI = GetComponentInParent<SignInUI>(true); }

void SelectLoginType::OnSignInTypeButtonClicked(const std::string& buttonName) {
  const std::optional<UserSignInTypes> type = UserSignInTypeNames::Parse(buttonName);
  if (!type) {
    Engine::Debug::LogError(kParseError + buttonName);
    return;
  }
  if (_signInUI) _signInUI->OnSelectSignInTypes(*type);
}

void SelectLoginType::OnBackButtonClicked() {
  // Hides the chooser page only; the SignInUI object itself stays active.
  gameObject()->SetActive(false);
  if (_signInUI) _signInUI->Close();
}

}  // namespace Plimora
