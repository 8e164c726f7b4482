/*
 * Keeps a confirm button and a clear control in step with a field's text. Awake subscribes to the
 * field's changes, a change runs the refresh methods of the controls that are set, and a shared
 * lock flag makes both methods return early until UnLockConfirmBtn or Clear releases it.
 */
#include "plimora/ui/TextInputUI.h"

namespace Plimora::UI {

void TextInputUI::Awake() {
  Engine::InputField* field = _inputField.get();
  if (!field) return;
  // Listeners on the field and the clear control may outlive this widget: they hold it by Ref.
  Engine::Ref<TextInputUI> self = this;
  if (_clearBtn) {
    field->onValueChanged.AddListener([self](const std::string& t) {
      if (self) self->RefreshClearBtn(t);
    });
    if (auto* clear = _clearBtn->GetComponent<Engine::Button>())
      clear->onClick.AddListener([self] {
        if (self) self->OnClickClearBtn();
      });
  }
  if (_confirmBtn)
    field->onValueChanged.AddListener([self](const std::string& t) {
      if (self) self->RefreshConfirmBtn(t);
    });
  // No change has been reported yet, so the confirm button is set from the current text; the clear
  // control keeps its template state until the first change.
  RefreshConfirmBtn(field->text());
  SetInfoContent("");
}

std::string TextInputUI::Text() const { return _inputField ? _inputField->text() : std::string(); }

void TextInputUI::SetText(const std::string& text) {
  if (_inputField) _inputField->SetText(text);
}

void TextInputUI::RefreshConfirmBtn(const std::string& text) {
  if (!_confirmBtn || _confirmBtnLock) return;
  _confirmBtn->SetInteractable(!text.empty());
}

void TextInputUI::RefreshClearBtn(const std::string& text) {
  if (!_clearBtn || _confirmBtnLock) return;
  _clearBtn->SetActive(!text.empty());
}

void TextInputUI::LockConfirmBtnInteractable(bool value) {
  if (!_confirmBtn) return;
  // The controls are set directly and stay as given, on or off, since the refresh methods ignore
  // text changes while locked.
  _confirmBtn->SetInteractable(value);
  if (_clearBtn) _clearBtn->SetActive(value);
  _confirmBtnLock = true;
}

void TextInputUI::UnLockConfirmBtn() {
  // The flag drops first, or both refreshes would return without doing anything.
  _confirmBtnLock = false;
  RefreshConfirmBtn(Text());
  RefreshClearBtn(Text());
}

void TextInputUI::Clear() {
  SetText("");
  UnLockConfirmBtn();
  SetInfoContent("");
}

void TextInputUI::SetInfoContent(const std::string& content) {
  Engine::TextGraphic* info = _infoText.get();
  if (!info) return;
  const bool shown = !content.empty();
  info->SetText(content);
  info->gameObject()->SetActive(shown);
  if (_infoObj) _infoObj->SetActive(shown);
}

}  // namespace Plimora::UI
