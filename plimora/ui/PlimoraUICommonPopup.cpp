/*
 * Applies a chosen look to the common message box just before it appears. The options object holds
 * size, colours, styles and spacing; Show first lets it adjust itself to the popup's state, then
 * copies the values to the parts and calls the base Show. The second line must therefore be set
 * before Show, since the options look at whether it is visible.
 */
#include "plimora/ui/PlimoraUICommonPopup.h"

#include "plimora/core/StringDefine.h"

namespace Plimora::UI {

PlimoraUICommonPopup::PlimoraUICommonPopup(const PlimoraUICommonPopup& other)
    : PlimoraUIConfirmCancelPopup(other),
      _textSemicontent(other._textSemicontent),
      _verticalLayoutGroup(other._verticalLayoutGroup),
      _waringIcon(other._waringIcon),
      _popupRect(other._popupRect) {}

void PlimoraUICommonPopup::Options::UpdateOptionFromPopupStyle(PlimoraUICommonPopup& popup) {
  // The action runs before the button style is read, so it can still turn the cancel button on or
  // off.
  if (popup.optionAction_) popup.optionAction_(*this);
  if (popup.cancelButton) popup.cancelButton->gameObject()->SetActive(ButtonStyle == ButtonStyles::ConfirmCancel);
}

void PlimoraUICommonPopup::DefaultOptions::UpdateOptionFromPopupStyle(PlimoraUICommonPopup& popup) {
  // The two-line values are written before the base call, so the caller's action can override
  // them: 800x420 grows to 800x500 here, and an action may replace that again.
  if (popup.IsSemicontentShown()) {
    ContentTextFontStyle = Engine::FontStyle::Bold;
    RectSize = {800, 500};
  }
  Options::UpdateOptionFromPopupStyle(popup);
}

PlimoraUICommonPopup::WarningOptions::WarningOptions() {
  RectSize = {800, 550};
  SemicontentTextColor = Engine::Color(254.0f / 255.0f, 113.0f / 255.0f, 110.0f / 255.0f, 1.0f);
  VerticalGroupSpacing = 90;
}

void PlimoraUICommonPopup::WarningOptions::UpdateOptionFromPopupStyle(PlimoraUICommonPopup& popup) {
  if (popup.IsSemicontentShown()) {
    ContentTextFontStyle = Engine::FontStyle::Bold;
    RectSize = {872, 675};
  }
  if (popup._waringIcon) popup._waringIcon->SetActive(true);
  Options::UpdateOptionFromPopupStyle(popup);
}

void PlimoraUICommonPopup::Awake() {
  PlimoraUIConfirmCancelPopup::Awake();
  SetConfirmButtonText(std::string(StringDefine::BTN_CONFIRM));
  SetCancelButtonText(std::string(StringDefine::BTN_CANCEL));
  // Hidden until SetSemicontent gets a text, because its visibility is what selects the two-line
  // look.
  if (_textSemicontent) _textSemicontent->gameObject()->SetActive(false);
}

bool PlimoraUICommonPopup::IsSemicontentShown() const {
  return _textSemicontent && _textSemicontent->gameObject()->activeSelf();
}

void PlimoraUICommonPopup::SetSemicontent(const std::string& text) {
  // An empty text returns early, so it does not hide a line that is already shown.
  if (text.empty() || !_textSemicontent) return;
  _textSemicontent->SetText(text);
  _textSemicontent->gameObject()->SetActive(true);
}

void PlimoraUICommonPopup::Show() {
  // Must come before the values are read, since it changes the options object itself.
  option_->UpdateOptionFromPopupStyle(*this);
  const Options& o = *option_;
  if (_verticalLayoutGroup) _verticalLayoutGroup->SetSpacing(o.VerticalGroupSpacing);
  if (_popupRect) _popupRect->SetSizeDelta(o.RectSize);
  // The content may sit in the plain label, the rich one or both; a missing one is skipped.
  for (Engine::TextGraphic* label :
       {static_cast<Engine::TextGraphic*>(content.get()), static_cast<Engine::TextGraphic*>(contentRich.get())}) {
    if (!label) continue;
    label->SetColor(o.ContentTextColor);
    label->SetFontStyle(o.ContentTextFontStyle);
  }
  if (_textSemicontent) {
    _textSemicontent->SetColor(o.SemicontentTextColor);
    _textSemicontent->SetFontStyle(o.SemicontentTextFontStyle);
  }
  PlimoraUIConfirmCancelPopup::Show();
}

}  // namespace Plimora::UI
