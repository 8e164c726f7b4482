// PasswordInput: a password entry with buttons that show and hide the typed text, an optional
// repetition entry that submitting moves to, and an optional tip line that can be reset to the
// text it was made with. The text is masked again whenever the widget goes inactive. Owned by its
// GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Plimora {

class PasswordInput : public Engine::Behaviour {
 public:
  PasswordInput() = default;
  PasswordInput(const PasswordInput& other) = default;

  // Set on the template.
  Engine::Ref<Engine::InputField> _passwordInput;
  Engine::Ref<Engine::Selectable> selectable;
  Engine::Ref<Engine::InputField> _confirmPasswordInput;
  Engine::Ref<Engine::Button> _passwordViewBtn;     // hides the typed text
  Engine::Ref<Engine::Button> _realStringViewBtn;   // shows it
  Engine::Ref<Engine::Text> _tipText;

  std::string Content() const { return _passwordInput ? _passwordInput->text() : std::string(); }
  Engine::InputField* ConfirmPasswordInput() const { return _confirmPasswordInput.get(); }

  void OnClickPasswordViewBtn();
  void OnClickRealStringViewBtn();
  void ChangeContentType(Engine::InputFieldBase::ContentType contentType);
  void ResetContent();
  void SetTipText(const std::string& tiptext);
  void ResetTipText();
  void Fail() {}
  void ResetConfirmImage() {}

  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void ShowButtons(bool masked);

  std::string _originTip;
};

}  // namespace Plimora
