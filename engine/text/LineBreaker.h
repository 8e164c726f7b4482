// LineBreaker: the one rule by which every text breaks into lines, whatever measures it. Lines break
// at "\n" and, when a wrap width is given, after spaces or on either side of a wide (CJK, full-width
// or emoji) character, or inside a word too long for a line; a space may hang over the edge. A line
// is as high as its highest character times the line spacing. Stateless; any thread.
//
//   auto lines = Engine::LineBreaker::Break(chars, 20, 1.0f, 300);   // wrapped at 300 units
#pragma once

#include <vector>

#include "engine/text/TextTypes.h"

namespace Engine::LineBreaker {

struct Char {
  char32_t codePoint;
  float advance;
  float lineHeight;  // before the line spacing
};

bool IsSpace(char32_t codePoint);
bool IsWide(char32_t codePoint);
// wrapWidth <= 0: no wrapping. An empty text has no lines; a line without characters is
// emptyLineHeight high (times the spacing).
std::vector<TextLine> Break(const std::vector<Char>& chars, float emptyLineHeight, float lineSpacing,
                            float wrapWidth);

}  // namespace Engine::LineBreaker
