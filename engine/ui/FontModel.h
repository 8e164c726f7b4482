// FontModel: the fixed-advance font that texts are measured with when no real font is in use (and
// by tests that want a font-free layout): a character advances half its font size, a wide (CJK,
// full-width or emoji) character its whole font size; a line is as high as its largest font size
// times the line spacing. Lines break by the common rule of engine/text/LineBreaker. Stateless; any
// thread.
//
//   auto lines = Engine::FontModel::Layout(glyphs, 20, 1.0f, 300);   // wrapped at 300 units
#pragma once

#include <vector>

#include "engine/text/TextTypes.h"

namespace Engine::FontModel {

using Glyph = StyledChar;  // the face makes no difference here
using Line = TextLine;

bool IsWide(char32_t codePoint);
float Advance(char32_t codePoint, float fontSize);
// wrapWidth <= 0: no wrapping. An empty text has no lines.
std::vector<Line> Layout(const std::vector<Glyph>& glyphs, float baseSize, float lineSpacing, float wrapWidth);

}  // namespace Engine::FontModel
