#include "plimora/media/MediaRoomTextBoxUI.h"

#include "engine/input/TextUnits.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/Text.h"
#include "plimora/media/MediaRoom.h"

namespace Plimora {

MediaRoomTextBoxUI::MediaRoomTextBoxUI(const MediaRoomTextBoxUI& other)
    : Engine::Behaviour(other), _owner(other._owner), _text(other._text), _button(other._button) {}

MediaRoomTextBoxUI::~MediaRoomTextBoxUI() = default;

void MediaRoomTextBoxUI::Start() {
  if (_button && MediaRoom::IsGuestVisit()) _button->SetInteractable(false);
}

void MediaRoomTextBoxUI::OnClickTextBoxUI() {
  // Only the room's owner edits, whatever calls this.
  if (MediaRoom::IsGuestVisit()) return;
  _isReadyToEdit = true;
  _keyboard = Engine::TouchScreenKeyboard::Open(_placeholder ? std::string() : _content);
}

void MediaRoomTextBoxUI::Update() {
  if (!_keyboard || !_isReadyToEdit || _keyboard->status() != Engine::TouchScreenKeyboard::Status::Done) return;
  std::string result = Engine::TextUnits::TruncateUtf16(_keyboard->text(), MAX_LENGTH);
  _keyboard.reset();
  _isReadyToEdit = false;
  if (result.empty()) {
    ShowPlaceholder();
    // A blank, not an empty text: the guests' signs keep an empty one unchanged.
    MediaRoom::SendToGuests(" ");
  }
  SetContent(result, true);
}

void MediaRoomTextBoxUI::ShowPlaceholder() {
  _placeholder = true;
  _content.clear();
  if (!_text) return;
  _text->SetText(kPlaceholder);
  _text->SetColor(kPlaceholderColor);
}

void MediaRoomTextBoxUI::SetContent(const std::string& content, bool shouldSave) {
  // The blank a cleared sign sends: a sign that already shows the placeholder keeps it.
  const bool clearedBlank = content == " " && _placeholder && !shouldSave;
  if (!content.empty() && !clearedBlank) {
    // A text from a remote call is held to the same length, and shown as text, not markup.
    _content = Engine::TextUnits::TruncateUtf16(content, MAX_LENGTH);
    _placeholder = false;
    if (_text) {
      _text->SetText(Engine::RichTextMarkup::Escape(_content));
      _text->SetColor(kTextColor);
    }
  }
  if (shouldSave && !MediaRoom::IsGuestVisit() && _owner)
    _owner->OnUpdateTextContent(content.empty() ? content : _content);
}

}  // namespace Plimora
