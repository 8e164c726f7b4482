// SelectLoginType: the chooser of the sign-in kind inside SignInUI: one button per kind, each
// passing its kind's member name, and a back button. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Plimora {

class SignInUI;

class SelectLoginType : public Engine::Behaviour {
 public:
  static constexpr const char* kParseError = "OnSignInTypeButtonClicked Parse Error ";

  SelectLoginType() = default;
  SelectLoginType(const SelectLoginType& other) = default;

  void OnSignInTypeButtonClicked(const std::string& buttonName);
  void OnBackButtonClicked();

  void Awake() override;

 private:
  Engine::Ref<SignInUI> _signInUI;
};

}  // namespace Plimora
