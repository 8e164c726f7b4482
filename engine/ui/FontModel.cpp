/*
 * Gives each character an advance by simple rules and leaves line breaking to LineBreaker.
 */
#include "engine/ui/FontModel.h"

#include "engine/text/LineBreaker.h"

namespace Engine::FontModel {

bool IsWide(char32_t c) { return LineBreaker::IsWide(c); }

float Advance(char32_t c, float fontSize) {
  // Line breaks take no width.
  if (c == '\n' || c == '\r') return 0;
  // At size 20 a wide character advances 20, another 10.
  return IsWide(c) ? fontSize : fontSize * 0.5f;
}

std::vector<Line> Layout(const std::vector<Glyph>& glyphs, float baseSize, float lineSpacing, float wrapWidth) {
  std::vector<LineBreaker::Char> chars;
  chars.reserve(glyphs.size());
  // The size goes along with the advance, for characters of mixed sizes.
  for (const Glyph& g : glyphs) chars.push_back({g.codePoint, Advance(g.codePoint, g.size), g.size});
  return LineBreaker::Break(chars, baseSize, lineSpacing, wrapWidth);
}

}  // namespace Engine::FontModel
