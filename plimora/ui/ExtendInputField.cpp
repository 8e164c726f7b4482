/*
 * Update polls the field's focus each frame and acts only on a change; gaining and losing focus
 * both move the object last among its siblings.
 */
#include "plimora/ui/ExtendInputField.h"

namespace Plimora::UI {

void ExtendInputField::SetCurrentFocused(bool value) {
  _currentFocused = value;
  transform()->SetAsLastSibling();
}

void ExtendInputField::Update() {
  Engine::InputField* field = _inputField.get();
  if (!field) return;
  const bool focused = field->isFocused();
  if (focused != _currentFocused) SetCurrentFocused(focused);
}

}  // namespace Plimora::UI
