// TextLayout: a text laid out in a Font: shaped (TextShaper), broken into lines by the common rule
// (LineBreaker) on the font's advances and line heights, each glyph placed on its line. A value;
// main thread only (shaping uses the shared run cache).
//
//   auto layout = Engine::TextLayout::Build(*font, chars, 20, 1.0f, 300);
//   for (const auto& g : layout.glyphs) Place(layout.lines[g.line], g.x, g.baseline);
#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/TextTypes.h"

namespace Engine {

class Font;

struct TextLayout {
  struct Glyph {
    std::uint32_t glyph = 0;
    int charIndex = 0;
    int line = 0;
    float x = 0;         // pen position from its line's left edge
    float baseline = 0;  // down from the text's top
    float size = 0;
    bool bold = false;
  };

  // wrapWidth <= 0: no wrapping. An empty text has no lines.
  static TextLayout Build(const Font& font, const std::vector<StyledChar>& chars, float baseSize, float lineSpacing,
                          float wrapWidth);

  std::vector<TextLine> lines;
  std::vector<Glyph> glyphs;    // in text order
  std::vector<float> advances;  // per character
};

}  // namespace Engine
