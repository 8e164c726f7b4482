/*
 * Keeps the confirm button in step with the field by polling its text in Update, while Show and
 * Hide both clear the field.
 */
#include "plimora/social/UserSearchUI.h"

#include "engine/core/GameObject.h"

namespace Plimora {

void UserSearchUI::Empty() {
  if (_nameField) _nameField->SetText("");
  if (_confirmBtn) _confirmBtn->SetInteractable(false);
}

void UserSearchUI::Show(const std::string& title) {
  if (_titleText) _titleText->SetText(title);
  gameObject()->SetActive(true);
  Empty();
}

void UserSearchUI::Hide() {
  gameObject()->SetActive(false);
  Empty();
}

void UserSearchUI::SetName(const std::string& text) {
  if (_nameField) _nameField->SetText(text);
}

void UserSearchUI::SearchUser() {
  // The text is copied first and the listeners run before Hide, which clears the field.
  const std::string text = _nameField ? _nameField->text() : std::string();
  OnSearchUserEvent.Invoke(text);
  Hide();
}

void UserSearchUI::Update() {
  if (_confirmBtn) _confirmBtn->SetInteractable(_nameField && !_nameField->text().empty());
}

}  // namespace Plimora
