// ChattingInputUI: the chat overlay's one-line input. While enabled, a submit sends the line (and the
// field takes the focus a frame after it opens); a line of only whitespace is not sent and stays in
// the field, any other is sent as typed, untrimmed, and the field empties. Owned by its GameObject;
// main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichInputField.h"

namespace Plimora {

class ChattingInputUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::RichInputField> _textInput;

  ChattingInputUI() = default;
  ChattingInputUI(const ChattingInputUI& other) : Engine::Behaviour(other), _textInput(other._textInput) {}

  // Matches "^\s*$".
  static bool IsBlank(std::string_view text);

  void OnClickSendBtn();
  void SendChatMessage(const std::string& text);
  void ResetUI();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle _submitHandle = 0;
};

}  // namespace Plimora
