#include "plimora/ui/PlimoraTextInputUIBase.h"

#include "engine/input/TextUnits.h"

namespace Plimora::UI {

PlimoraTextInputUIBase::PlimoraTextInputUIBase(const PlimoraTextInputUIBase& other)
    : RequirableUI(other),
      RequireTextCount(other.RequireTextCount),
      _isClearInfoTextOnInputFieldValueChanged(other._isClearInfoTextOnInputFieldValueChanged),
      _inputField(other._inputField),
      _clearButton(other._clearButton),
      _infoObj(other._infoObj),
      _infoText(other._infoText),
      _originalValue(other._originalValue) {}

Engine::InputFieldBase* PlimoraTextInputUIBase::Field() const {
  if (!_inputField) _inputField = FindOwnField();
  return _inputField.get();
}

void PlimoraTextInputUIBase::Awake() {
  if (Engine::InputFieldBase* field = Field()) _originalValue = field->text();
}

void PlimoraTextInputUIBase::OnEnable() {
  Engine::InputFieldBase* field = Field();
  if (!field) return;
  // Through the virtual call, so that a widget's override hears the changes too.
  valueChangedHandle_ =
      field->onValueChanged.AddListener([this](const std::string& t) { OnInputFieldValueChanged(t); });
  if (Engine::Button* clear = _clearButton.get()) clearHandle_ = clear->onClick.AddListener([this] { Clear(); });
  OnInputFieldValueChanged(field->text());
}

void PlimoraTextInputUIBase::OnDisable() {
  if (Engine::InputFieldBase* field = _inputField.get()) field->onValueChanged.RemoveListener(valueChangedHandle_);
  if (Engine::Button* clear = _clearButton.get()) clear->onClick.RemoveListener(clearHandle_);
  valueChangedHandle_ = clearHandle_ = 0;
}

void PlimoraTextInputUIBase::LateUpdate() {
  Engine::Button* clear = _clearButton.get();
  Engine::InputFieldBase* field = Field();
  if (clear && field) clear->SetInteractable(field->IsInteractable());
}

void PlimoraTextInputUIBase::OnInputFieldValueChanged(const std::string& text) {
  if (Engine::TextGraphic* info = _infoText.get())
    if (_isClearInfoTextOnInputFieldValueChanged && !info->text().empty()) SetInfoText("");
  if (Engine::Button* clear = _clearButton.get()) clear->gameObject()->SetActive(!text.empty());
}

void PlimoraTextInputUIBase::SetInfoText(const std::string& text) {
  Engine::TextGraphic* info = _infoText.get();
  if (!info && !SwitchesFrameWithoutLabel()) return;
  const bool shown = !text.empty();
  if (info) {
    info->SetText(text);
    info->gameObject()->SetActive(shown);
  }
  if (Engine::GameObject* frame = _infoObj.get()) frame->SetActive(shown);
}

void PlimoraTextInputUIBase::SetText(const std::string& text) {
  if (Engine::InputFieldBase* field = Field()) field->SetText(text);
}

void PlimoraTextInputUIBase::Clear() {
  if (Engine::InputFieldBase* field = Field()) field->SetText(_originalValue);
  OnInputFieldValueChanged("");
}

bool PlimoraTextInputUIBase::IsRequirePass() const {
  Engine::InputFieldBase* field = Field();
  if (!field || !field->isActiveAndEnabled() || field->text().empty()) return false;
  return Engine::TextUnits::Utf16Length(field->text()) >= RequireTextCount;
}

}  // namespace Plimora::UI
