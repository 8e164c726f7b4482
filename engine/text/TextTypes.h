// The values a text is laid out from and into: one character with its size and face, and one line
// of a laid-out text. Plain values; any thread.
#pragma once

namespace Engine {

struct StyledChar {
  char32_t codePoint = 0;
  float size = 0;  // font size of this character
  bool bold = false;
};

struct TextLine {
  int begin = 0, end = 0;  // character indices; the "\n" that ends a line is outside it
  float width = 0;         // trailing spaces at a wrap do not count
  float height = 0;
};

}  // namespace Engine
