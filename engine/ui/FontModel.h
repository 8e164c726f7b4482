// FontModel: the fixed-advance font that headless texts are measured with: a character advances half
// its font size, a wide (CJK, full-width or emoji) character its whole font size; a line is as high as
// its largest font size times the line spacing. Lines break at "\n" and, when a wrap width is given,
// after spaces or between wide characters, or inside a word too long for a line. Stateless; any thread.
//
//   auto lines = Engine::FontModel::Layout(glyphs, 20, 1.0f, 300);   // wrapped at 300 units
#pragma once

#include <vector>

namespace Engine::FontModel {

struct Glyph {
  char32_t codePoint;
  float size;  // font size of this character
};

struct Line {
  int begin = 0, end = 0;  // glyph indices; the "\n" that ends a line is outside it
  float width = 0;         // trailing spaces at a wrap do not count
  float height = 0;
};

bool IsWide(char32_t codePoint);
float Advance(char32_t codePoint, float fontSize);
// wrapWidth <= 0: no wrapping. An empty text has no lines.
std::vector<Line> Layout(const std::vector<Glyph>& glyphs, float baseSize, float lineSpacing, float wrapWidth);

}  // namespace Engine::FontModel
