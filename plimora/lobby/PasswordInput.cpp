/*
 * Switches one input field between masked and readable text and keeps the matching view button on
 * screen; Start connects the buttons, and both Start and OnDisable go back to masked.
 */
#include "plimora/lobby/PasswordInput.h"

namespace Plimora {

void PasswordInput::Awake() {
  // Taken before SetTipText can replace the text; without a tip line it stays empty.
  if (_tipText) _originTip = _tipText->text();
}

void PasswordInput::Start() {
  // Puts field and buttons in the masked state, whatever the template had set.
  OnClickPasswordViewBtn();
  Engine::Ref<PasswordInput> self(this);
  if (_passwordViewBtn) _passwordViewBtn->onClick.AddListener([self] { if (self) self->OnClickPasswordViewBtn(); });
  if (_realStringViewBtn)
    _realStringViewBtn->onClick.AddListener([self] { if (self) self->OnClickRealStringViewBtn(); });
  // The listener is added only if both fields exist, and the repetition is tested again on submit
  // because it may be gone by then.
  if (_confirmPasswordInput && _passwordInput)
    _passwordInput->onSubmit.AddListener([self](const std::string&) {
      if (self && self->_confirmPasswordInput) self->_confirmPasswordInput->ActivateInputField();
    });
}

void PasswordInput::OnDisable() { OnClickPasswordViewBtn(); }

void PasswordInput::OnClickPasswordViewBtn() {
  ChangeContentType(Engine::InputFieldBase::ContentType::Password);
  ShowButtons(true);
}

void PasswordInput::OnClickRealStringViewBtn() {
  ChangeContentType(Engine::InputFieldBase::ContentType::Standard);
  ShowButtons(false);
}

void PasswordInput::ChangeContentType(Engine::InputFieldBase::ContentType contentType) {
  if (!_passwordInput) return;
  _passwordInput->SetContentType(contentType);
  // The text itself has not changed, so the label has to be rebuilt to show the new type.
  _passwordInput->ForceLabelUpdate();
}

void PasswordInput::ShowButtons(bool masked) {
  if (_realStringViewBtn) _realStringViewBtn->gameObject()->SetActive(masked);
  if (_passwordViewBtn) _passwordViewBtn->gameObject()->SetActive(!masked);
}

void PasswordInput::ResetContent() {
  if (_passwordInput) _passwordInput->SetText("");
}

void PasswordInput::SetTipText(const std::string& tiptext) {
  if (_tipText) _tipText->SetText(tiptext);
}

void PasswordInput::ResetTipText() {
  if (_tipText) _tipText->SetText(_originTip);
}

}  // namespace Plimora
