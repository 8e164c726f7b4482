// The hit test of UITextUtilities: which word of a label lies under a point, on the advances the
// label is laid out with.
#include "engine/input/TextUnits.h"
#include "engine/ui/FontModel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextGraphic.h"
#include "plimora/core/UITextUtilities.h"

namespace Plimora {
namespace {

using Engine::FontModel::Line;

// The characters and sizes run in parallel, one entry for each code point, and a line's begin and
// end index into both. Heights are in the label's local space with y growing upwards, so lower
// lines have smaller values.
struct LabelLayout {
  std::vector<char32_t> characters;
  std::vector<float> sizes;  // font size of each character
  std::vector<Line> lines;
  float top = 0;  // of the first line
};

// The sizes as the label measures them: rich-text size spans over the base font size.
LabelLayout Measure(const Engine::TextGraphic* label) {
  LabelLayout layout;
  const auto& parsed = label->Parsed();
  layout.characters = Engine::TextUnits::Decode(parsed.plain);
  // Moves only forward along with the characters. Only a span's end, which is exclusive, is
  // tested, so the spans have to follow one another in text order without gaps.
  std::size_t span = 0;
  for (int i = 0; i < static_cast<int>(layout.characters.size()); ++i) {
    while (span < parsed.spans.size() && parsed.spans[span].end <= i) ++span;
    const bool sized = span < parsed.spans.size() && parsed.spans[span].style.size > 0;
    layout.sizes.push_back(sized ? parsed.spans[span].style.size : static_cast<float>(label->fontSize()));
  }
  layout.lines = label->Lines();
  const Engine::Rect rect = label->rectTransform()->rect();
  float height = 0;
  for (const Line& line : layout.lines) height += line.height;
  // The whole block of lines is placed by its summed height. With a rect from -50 to 50 and two
  // lines of 20, the top is 50 for upper, 50 - (100 - 40) / 2 = 20 for middle and -50 + 40 = -10
  // for lower alignment.
  switch (label->alignment()) {
    case Engine::TextAnchor::MiddleLeft:
    case Engine::TextAnchor::MiddleCenter:
    case Engine::TextAnchor::MiddleRight:
      layout.top = rect.yMax() - (rect.height - height) / 2;
      break;
    case Engine::TextAnchor::LowerLeft:
    case Engine::TextAnchor::LowerCenter:
    case Engine::TextAnchor::LowerRight:
      layout.top = rect.y + height;
      break;
    default:
      layout.top = rect.yMax();
  }
  return layout;
}

float LineLeft(const Engine::TextGraphic* label, const Line& line) {
  const Engine::Rect rect = label->rectTransform()->rect();
  switch (label->alignment()) {
    case Engine::TextAnchor::UpperCenter:
    case Engine::TextAnchor::MiddleCenter:
    case Engine::TextAnchor::LowerCenter:
      return rect.x + (rect.width - line.width) / 2;
    case Engine::TextAnchor::UpperRight:
    case Engine::TextAnchor::MiddleRight:
    case Engine::TextAnchor::LowerRight:
      return rect.xMax() - line.width;
    default:
      return rect.x;
  }
}

// Lies outside the line indexes, so a point above the text is told apart from one on the first
// line, where x still decides the character.
constexpr int kAboveAll = -1;

// The line under a height; kAboveAll above the first, lines.size() below the last.
int LineAt(const LabelLayout& layout, float y) {
  float top = layout.top;
  for (int i = 0; i < static_cast<int>(layout.lines.size()); ++i) {
    const float bottom = top - layout.lines[i].height;
    if (y > top) return i == 0 ? kAboveAll : i;
    if (y >= bottom) return i;
    top = bottom;
  }
  return static_cast<int>(layout.lines.size());
}

// Decides which characters give no word when pointed at. The cuts in GetWordFromCharIndex use only
// the plain space and the line feed, so a tab inside a word stays part of it.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0x3000 || c == 0xA0; }

}  // namespace

// Picks the line by y first, then walks that line from its left edge, adding up advances until the
// point is nearer to a character's left edge than to its right.
int UITextUtilities::GetCharacterIndexFromPosition(const Engine::TextGraphic* textComp, Engine::Vector2 localPoint) {
  const LabelLayout layout = Measure(textComp);
  if (layout.lines.empty()) return 0;
  const int lineIndex = LineAt(layout, localPoint.y);
  if (lineIndex == kAboveAll) return 0;
  if (lineIndex >= static_cast<int>(layout.lines.size())) return static_cast<int>(layout.characters.size());
  const Line& line = layout.lines[lineIndex];
  float left = LineLeft(textComp, line);
  // The font's own advances where the label is measured with it, else the font-free model's.
  const std::vector<float>& advances = textComp->Advances();
  for (int i = line.begin; i < line.end; ++i) {
    const float advance = i < static_cast<int>(advances.size())
                              ? advances[i]
                              : Engine::FontModel::Advance(layout.characters[i], layout.sizes[i]);
    const float right = left + advance;
    // The right half of a character, its middle included, gives the next one. With advances of 10
    // and x 26 from the line's left, character 2 (20 to 30) is passed over and character 3 is
    // returned. A point left of the line gives its first character.
    if (std::abs(localPoint.x - left) < std::abs(localPoint.x - right)) return i;
    left = right;
  }
  const bool last = lineIndex + 1 == static_cast<int>(layout.lines.size());
  // Past the end of the last line the result is the character count, which GetWordFromCharIndex
  // answers with an empty word. On an earlier line it is the character just before the next line's
  // first.
  return last ? static_cast<int>(layout.characters.size()) : layout.lines[lineIndex + 1].begin - 1;
}

std::string UITextUtilities::GetWordFromCharIndex(std::string_view text, int index) {
  const std::vector<char32_t> characters = Engine::TextUnits::Decode(text);
  if (index < 0 || index >= static_cast<int>(characters.size()) || IsSpace(characters[index])) return {};
  std::vector<char32_t> before(characters.begin(), characters.begin() + index);
  std::vector<char32_t> after(characters.begin() + index, characters.end());
  for (std::size_t i = before.size(); i-- > 0;) {
    if (before[i] == ' ') {
      before.erase(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  // Looks only at what the space cut left, so a line feed further back than that space has no
  // effect.
  if (auto lf = std::find(before.begin(), before.end(), U'\n'); lf != before.end()) before.erase(before.begin(), lf);
  after.erase(std::find_if(after.begin(), after.end(), [](char32_t c) { return c == ' ' || c == '\n'; }), after.end());
  std::vector<char32_t> word;
  // Dropping "\r" matters for "\r\n" text: the cut at the line feed leaves the "\r" at the end of
  // the second half.
  for (const auto* part : {&before, &after})
    for (char32_t c : *part)
      if (c != '\n' && c != '\r') word.push_back(c);
  return Engine::TextUnits::Encode(word);
}

std::string UITextUtilities::FindIntersectingWord(const Engine::TextGraphic* textComp, Engine::Vector2 position) {
  if (!textComp) return {};
  Engine::Vector2 local;
  if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(textComp->rectTransform(), position, local))
    return {};
  // The index counts shown characters, so the word has to be cut from the parsed text; in the raw
  // text the tags would shift it.
  return GetWordFromCharIndex(textComp->GetParsedText(), GetCharacterIndexFromPosition(textComp, local));
}

}  // namespace Plimora
