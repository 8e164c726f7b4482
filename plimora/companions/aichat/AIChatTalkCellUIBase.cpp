#include "plimora/companions/aichat/AIChatTalkCellUIBase.h"

#include "engine/ui/RichTextMarkup.h"

namespace Plimora {

namespace {

// The byte length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t TalkCellSequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string AIChatTalkCellUIBase::BreakLines(std::string_view text, int countPerLine) {
  if (countPerLine <= 0) return std::string(text);
  std::string out;
  int units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = std::min(TalkCellSequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    const int width = length == 4 ? 2 : 1;  // beyond the basic plane: a surrogate pair
    if (units > 0 && units + width > countPerLine) {
      out += '\n';
      units = 0;
    }
    out.append(text.substr(i, length));
    units += width;
    i += length;
  }
  return out;
}

void AIChatTalkCellUIBase::SetText(std::string_view text, bool addLineFeed) {
  text_ = addLineFeed ? BreakLines(text, _countPerLine) : std::string(text);
  // What users and the server write is shown as written, never as markup.
  if (_text) _text->SetText(Engine::RichTextMarkup::Escape(text_));
}

}  // namespace Plimora
