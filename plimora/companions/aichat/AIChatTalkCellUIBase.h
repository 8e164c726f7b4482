// AIChatTalkCellUIBase: one speech bubble of the guide chat, and the bubble kinds the chat panels
// make: the mascot's, the user's and the mascot's note after a town check. A bubble's text is shown
// as plain text (markup in it is escaped) and, when asked, broken into lines of `_countPerLine`
// UTF-16 units. Owned by its GameObject under the panel's list; main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Plimora {

class AIChatTalkCellUIBase : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> _text;
  int _countPerLine = 30;

  AIChatTalkCellUIBase() = default;
  AIChatTalkCellUIBase(const AIChatTalkCellUIBase& other) = default;

  void SetText(std::string_view text, bool addLineFeed);
  const std::string& Text() const { return text_; }
  // Consecutive pieces of `countPerLine` UTF-16 units joined by "\n"; a surrogate pair is not cut.
  static std::string BreakLines(std::string_view text, int countPerLine);

 private:
  std::string text_;
};

class NPCChatTalkCellUI : public AIChatTalkCellUIBase {
 public:
  NPCChatTalkCellUI() = default;
  NPCChatTalkCellUI(const NPCChatTalkCellUI& other) = default;
};

class PlayerChatTalkCellUI : public AIChatTalkCellUIBase {
 public:
  PlayerChatTalkCellUI() = default;
  PlayerChatTalkCellUI(const PlayerChatTalkCellUI& other) = default;
};

class NPCCheckTownInfoTalkCellUI : public NPCChatTalkCellUI {
 public:
  NPCCheckTownInfoTalkCellUI() = default;
  NPCCheckTownInfoTalkCellUI(const NPCCheckTownInfoTalkCellUI& other) = default;
};

}  // namespace Plimora
