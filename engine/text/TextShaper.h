// TextShaper: turns styled characters into the glyphs of a Font with HarfBuzz. The text is cut into
// runs of one size, face and script (line ends cut it too), and each run is shaped once per font,
// size and face: later texts with the same run reuse it, so a steady frame reshapes nothing.
// Main thread only.
//
//   Engine::ShapedText shaped = Engine::TextShaper::Shape(*font, chars);
//   float width = 0;
//   for (float a : shaped.advances) width += a;
#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/TextTypes.h"

namespace Engine {

class Font;

struct ShapedGlyph {
  std::uint32_t glyph = 0;  // in the face the character's style picks
  int charIndex = 0;        // the first character of its cluster
  float advance = 0, xOffset = 0, yOffset = 0;
  float size = 0;
  bool bold = false;
};

struct ShapedText {
  std::vector<ShapedGlyph> glyphs;  // in text order
  std::vector<float> advances;      // per character: its cluster's advance on its first character
};

class TextShaper {
 public:
  static ShapedText Shape(const Font& font, const std::vector<StyledChar>& chars);
  // Drops every shaped run (the engine's test reset does this too).
  static void ClearCache();
  // How many runs HarfBuzz has shaped since the process started.
  static long TEST_ShapedRuns();
};

}  // namespace Engine
