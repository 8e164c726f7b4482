/*
 * Turns styled characters into positioned glyphs: shape the text, break it using the shaped
 * advances, find each line's baseline, then place the glyphs. Characters, advances and glyphs are
 * tied together by character index throughout, so the shaper's and the breaker's indices must
 * refer to the same array.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Font.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/TextShaper.h"

namespace Engine {
namespace {

// Each line's baseline, down from the text's top: its tallest character's ascent below its top.
std::vector<float> Baselines(const Font& font, const std::vector<StyledChar>& chars,
                             const std::vector<TextLine>& lines, float baseSize) {
  std::vector<float> out;
  out.reserve(lines.size());
  float top = 0;
  for (const TextLine& line : lines) {
    float ascent = 0;
    for (int k = line.begin; k < line.end; ++k) ascent = std::max(ascent, font.Ascent(chars[k].size, chars[k].bold));
    // An empty line has no characters to measure, so it takes the regular face at the base size.
    out.push_back(top + (line.end > line.begin ? ascent : font.Ascent(baseSize, false)));
    // The height already includes the line spacing, so spacing moves later baselines but not the
    // first.
    top += line.height;
  }
  return out;
}

}  // namespace

TextLayout TextLayout::Build(const Font& font, const std::vector<StyledChar>& chars, float baseSize,
                             float lineSpacing, float wrapWidth) {
  TextLayout out;
  ShapedText shaped = TextShaper::Shape(font, chars);
  std::vector<LineBreaker::Char> breakable;
  breakable.reserve(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i)
    breakable.push_back({chars[i].codePoint, shaped.advances[i], font.LineHeight(chars[i].size, chars[i].bold)});
  out.lines = LineBreaker::Break(breakable, font.LineHeight(baseSize, false), lineSpacing, wrapWidth);
  const std::vector<float> baselines = Baselines(font, chars, out.lines, baseSize);

  // Pen positions: the advances before each character, restarted at each line.
  std::vector<float> penAt(chars.size() + 1, 0.0f);
  // Advances 10, 10, 5 give 0, 10, 20, 25; on a line beginning at character 2, that character sits
  // at 20 - 20 = 0.
  for (std::size_t i = 0; i < chars.size(); ++i) penAt[i + 1] = penAt[i] + shaped.advances[i];
  out.glyphs.reserve(shaped.glyphs.size());
  // The line index only moves forward, which relies on glyphs arriving in text order.
  int line = 0, cluster = -1;
  float inCluster = 0;  // advances of the cluster's earlier glyphs
  for (const ShapedGlyph& g : shaped.glyphs) {
    while (line + 1 < static_cast<int>(out.lines.size()) && g.charIndex >= out.lines[line].end) ++line;
    if (g.charIndex != cluster) {
      cluster = g.charIndex;
      inCluster = 0;
    }
    const float x = penAt[g.charIndex] - penAt[out.lines[line].begin] + inCluster + g.xOffset;
    // The vertical offset points up while baselines count downwards, hence the subtraction.
    out.glyphs.push_back({g.glyph, g.charIndex, line, x, baselines[line] - g.yOffset, g.size, g.bold});
    inCluster += g.advance;
  }
  out.advances = std::move(shaped.advances);
  return out;
}

}  // namespace Engine
