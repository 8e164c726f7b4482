#include "plimora/ui/PlimoraPasswordInputUI_Rich.h"

#include "plimora/core/Utility.h"

namespace Plimora::UI {

PlimoraPasswordInputUI_Rich::PlimoraPasswordInputUI_Rich(const PlimoraPasswordInputUI_Rich& other)
    : PlimoraTextInputUI_Rich(other),
      _realStringViewBtn(other._realStringViewBtn),
      _passwordViewBtn(other._passwordViewBtn) {}

bool PlimoraPasswordInputUI_Rich::IsRuleMatched() const {
  Engine::RichInputField* field = InputField();
  return field && Utility::IsPasswordRuleMatched(field->text());
}

void PlimoraPasswordInputUI_Rich::Awake() {
  PlimoraTextInputUI_Rich::Awake();
  _plimoraHangulPasswordTouchScreenKeyboardHelper = GetComponent<PlimoraTouchScreenKeyboardHelper>();
  if (auto* helper = _plimoraHangulPasswordTouchScreenKeyboardHelper.get()) helper->Init(this);
}

void PlimoraPasswordInputUI_Rich::OnEnable() {
  OnClickPasswordViewBtn();
  if (Engine::Button* hide = _passwordViewBtn.get())
    passwordViewHandle_ = hide->onClick.AddListener([this] { OnClickPasswordViewBtn(); });
  if (Engine::Button* show = _realStringViewBtn.get())
    realStringViewHandle_ = show->onClick.AddListener([this] { OnClickRealStringViewBtn(); });
  PlimoraTextInputUI_Rich::OnEnable();
}

void PlimoraPasswordInputUI_Rich::OnDisable() {
  OnClickPasswordViewBtn();
  if (Engine::Button* hide = _passwordViewBtn.get()) hide->onClick.RemoveListener(passwordViewHandle_);
  if (Engine::Button* show = _realStringViewBtn.get()) show->onClick.RemoveListener(realStringViewHandle_);
  passwordViewHandle_ = realStringViewHandle_ = 0;
  PlimoraTextInputUI_Rich::OnDisable();
}

void PlimoraPasswordInputUI_Rich::ChangeContentType(Engine::InputFieldBase::ContentType contentType) {
  Engine::RichInputField* field = InputField();
  if (!field) return;
  field->SetContentType(contentType);
  field->ForceLabelUpdate();
}

void PlimoraPasswordInputUI_Rich::ShowModeButtons(bool hidden) {
  if (Engine::Button* show = _realStringViewBtn.get()) show->gameObject()->SetActive(hidden);
  if (Engine::Button* hide = _passwordViewBtn.get()) hide->gameObject()->SetActive(!hidden);
}

void PlimoraPasswordInputUI_Rich::OnClickPasswordViewBtn() {
  ChangeContentType(Engine::InputFieldBase::ContentType::Password);
  if (auto* helper = _plimoraHangulPasswordTouchScreenKeyboardHelper.get()) helper->SetEnable(true);
  ShowModeButtons(true);
}

void PlimoraPasswordInputUI_Rich::OnClickRealStringViewBtn() {
  ChangeContentType(Engine::InputFieldBase::ContentType::Standard);
  if (auto* helper = _plimoraHangulPasswordTouchScreenKeyboardHelper.get()) helper->SetEnable(false);
  ShowModeButtons(false);
}

}  // namespace Plimora::UI
