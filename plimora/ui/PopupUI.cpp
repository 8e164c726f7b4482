/*
 * Fills and shows a single popup that is used again for each message. Both content setters go
 * through Layout, which first hides everything left from the previous message and then sets the
 * size, spacing and style. Buttons must therefore be set after the content, or Layout hides them
 * again. Show comes last, because it decides from the active buttons whether the button row is
 * needed. Parts that the template leaves unset are skipped.
 */
#include "plimora/ui/PopupUI.h"

namespace Plimora::UI {
namespace {

void SetActive(Engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}
// Switches the GameObject that holds the component. References to a GameObject are passed with
// get(), since a Ref given directly would select this template instead of the overload above.
template <class C>
void SetActive(const Engine::Ref<C>& component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

}  // namespace

void PopupUI::Awake() {
  instance_ = this;
  SetActive(_cancelBtn, false);
  SetActive(_root.get(), false);
}

void PopupUI::Layout(float spacing, Engine::Vector2 box, Engine::FontStyle contentStyle, const std::string& content) {
  Hide();
  if (_verticalLayoutGroup) _verticalLayoutGroup->SetSpacing(spacing);
  if (_popupRect) _popupRect->SetSizeDelta(box);
  if (_popupContent) {
    _popupContent->SetFontStyle(contentStyle);
    _popupContent->SetText(content);
  }
}

void PopupUI::SetContent(const std::string& content, const std::string& semiContent) {
  Layout(NormalSpacing, DefaultRect, Engine::FontStyle::Normal, content);
  // Nothing to undo for a single line: Layout has already hidden the second line and set the
  // normal style and the smaller box.
  if (semiContent.empty()) return;
  if (_popupSemiContent) {
    _popupSemiContent->SetColor(Engine::Color::black());
    _popupSemiContent->SetText(semiContent);
  }
  SetActive(_popupSemiContent, true);
  if (_popupContent) _popupContent->SetFontStyle(Engine::FontStyle::Bold);
  if (_popupRect) _popupRect->SetSizeDelta(BigRect);
}

void PopupUI::SetWarningContent(const std::string& content, const std::string& semiContent, bool big) {
  Layout(WaringSpacing, big ? BigWarningRect : WarningRect, Engine::FontStyle::Bold, content);
  if (_popupSemiContent) {
    _popupSemiContent->SetColor(WarningTextColor);
    _popupSemiContent->SetText(semiContent);
  }
  // Shown even when the text is empty, unlike in SetContent, so a warning keeps the same
  // arrangement with or without a second line.
  SetActive(_popupSemiContent, true);
  SetActive(_waringIcon.get(), true);
}

void PopupUI::SetButton(Engine::Button* button, Engine::Text* label, const std::string& caption,
                        const UIAction& action) {
  if (label) label->SetText(caption);
  if (!button) return;
  // Only the listeners of code go: the template's call of OnClickBtn stays, so a click hides first.
  button->onClick.RemoveAllListeners();
  // An empty action adds no listener, but the button still shows and still closes the popup
  // through the template's own call.
  if (action) button->onClick.AddListener([action] { action(); });
  button->gameObject()->SetActive(true);
}

void PopupUI::SetConfirmBtn(const std::string& caption, const UIAction& action) {
  SetButton(_confirmBtn.get(), _confirmBtn_text.get(), caption, action);
}

void PopupUI::SetCancelBtn(const std::string& caption, const UIAction& action) {
  SetButton(_cancelBtn.get(), _cancelBtn_text.get(), caption, action);
}

void PopupUI::Show() {
  // Reads each button's own flag, because the root and the row above it may still be inactive at
  // this point.
  const bool anyButton = (_confirmBtn && _confirmBtn->gameObject()->activeSelf()) ||
                         (_cancelBtn && _cancelBtn->gameObject()->activeSelf());
  SetActive(_btnRoot.get(), anyButton);
  SetActive(_root.get(), true);
  if (_notification) _notification->OpenWindow();
}

// Leaves the button row as it is, since Show sets it again each time.
void PopupUI::Hide() {
  SetActive(_confirmBtn, false);
  SetActive(_cancelBtn, false);
  SetActive(_root.get(), false);
  SetActive(_popupSemiContent, false);
  SetActive(_waringIcon.get(), false);
}

bool PopupUI::GetState() const { return _root && _root->activeSelf(); }

}  // namespace Plimora::UI
