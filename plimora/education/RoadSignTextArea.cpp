/*
 * Keeps a typed line and its drawn form in step. End-edit and submit events from the field, and
 * SetText from code, all lead to SetDecorateText, while LateUpdate chooses which of the two
 * graphics is enabled. Awake has to find the field before OnEnable runs, or no listener is added.
 */
#include "plimora/education/RoadSignTextArea.h"

#include "plimora/education/RoadSignLine.h"

namespace Plimora {
namespace {

bool RoadSignAreaShowsText(const Engine::Behaviour* part, const std::string& text) {
  return part && part->enabled() && part->gameObject()->activeInHierarchy() && !text.empty();
}

}  // namespace

void RoadSignTextArea::OnEnable() {
  if (!_inputField) return;
  auto decorate = [self = Engine::Ref<RoadSignTextArea>(this)](const std::string& text) {
    if (self) self->SetDecorateText(text);
  };
  _endEditListener = _inputField->onEndEdit.AddListener(decorate);
  _submitListener = _inputField->onSubmit.AddListener(decorate);
}

void RoadSignTextArea::OnDisable() {
  if (!_inputField) return;
  _inputField->onEndEdit.RemoveListener(_endEditListener);
  _inputField->onSubmit.RemoveListener(_submitListener);
  _endEditListener = _submitListener = 0;
}

void RoadSignTextArea::SetText(const std::string& text) {
  if (_inputField) _inputField->SetText(text);
  SetDecorateText(text);
}

void RoadSignTextArea::SetDecorateText(const std::string& inputText) {
  if (!_decoratedText) return;
  // At a limit of 8, eight characters stay whole in the single-line font; a ninth brings the
  // multi-line font and a line break.
  const bool broken = RoadSignLine::Overflows(inputText, _singleLineLimit);
  _decoratedText->SetFontSize(broken ? _multiLineFontSize : _singleLineFontSize);
  _decoratedText->SetText(RoadSignLine::Break(inputText, _singleLineLimit));
}

void RoadSignTextArea::SetInteractable(bool isInput) {
  if (_inputField) _inputField->SetInteractable(isInput);
}

// Either graphic can satisfy the check, but only while its part is enabled and active in the
// hierarchy, so an area in a hidden popup doesn't pass.
bool RoadSignTextArea::IsRequirePass() const {
  return RoadSignAreaShowsText(_inputField.get(), ContentText()) ||
         (_decoratedText && RoadSignAreaShowsText(_decoratedText.get(), _decoratedText->text()));
}

void RoadSignTextArea::LateUpdate() {
  Engine::TextGraphic* typed = _inputField ? _inputField->textComponent() : nullptr;
  if (!typed || !_decoratedText) return;
  const bool editing = _inputField->isFocused();
  if (editing && typed->enabled()) return;
  typed->SetEnabled(editing);
  _decoratedText->SetEnabled(!editing);
}

}  // namespace Plimora
