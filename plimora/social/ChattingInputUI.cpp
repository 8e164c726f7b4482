/*
 * Sends what the user typed to the chat service, from the button or from a submit, through the
 * same SendChatMessage.
 */
#include "plimora/social/ChattingInputUI.h"

#include <algorithm>

#include "plimora/session/ChatManager.h"
#include "plimora/ui/UIInputFieldExtensions.h"

namespace Plimora {

// Empty text counts as blank too, since all_of holds for an empty range.
bool ChattingInputUI::IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  });
}

void ChattingInputUI::OnClickSendBtn() {
  if (_textInput) SendChatMessage(_textInput->text());
}

void ChattingInputUI::SendChatMessage(const std::string& text) {
  if (IsBlank(text)) return;
  ChatManager::Instance()->SendChatMessage(text);
  if (_textInput) _textInput->SetText("");
}

void ChattingInputUI::ResetUI() {
  if (_textInput) _textInput->SetText("");
}

void ChattingInputUI::OnEnable() {
  if (!_textInput) return;
  // The listener captures this, so OnDisable has to remove it; the handle then goes back to 0 so
  // that a second OnDisable removes nothing.
  _submitHandle = _textInput->onSubmit.AddListener([this](const std::string& text) { SendChatMessage(text); });
  UI::UIInputFieldExtensions::Focus(_textInput.get()).Forget();
}

void ChattingInputUI::OnDisable() {
  if (_textInput && _submitHandle) _textInput->onSubmit.RemoveListener(_submitHandle);
  _submitHandle = 0;
}

}  // namespace Plimora
