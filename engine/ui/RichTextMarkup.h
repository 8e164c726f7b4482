// RichTextMarkup: the style tags of UI texts: <b>, <i>, <color=#RRGGBB|name> and <size=N>, each closed
// by </b>, </i>, </color>, </size>. Parse gives the text without its tags and the style of each
// stretch. Strict (plain labels): only properly nested, closed tags count; any other tag text stays
// as written. Lenient (rich-text labels): a known tag counts wherever it stands, an unclosed one runs
// to the end, and a stray closing tag is dropped. Between <noparse> and </noparse> every character
// is shown as written (in strict mode only when the closer follows). Escape makes a user's text
// show as written inside any label, whatever tags it holds. Stateless; any thread.
//
//   auto parsed = Engine::RichTextMarkup::Parse("<b>Hi</b> <color=red>you</color>");
//   parsed.plain;   // "Hi you"
//   label->SetText("<color=#829FFF>" + Engine::RichTextMarkup::Escape(nickname) + "</color>");
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

class RichTextMarkup {
 public:
  enum class Mode { Strict, Lenient };

  struct Style {
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    float size = 0;  // 0: the text's own font size
    friend bool operator==(const Style&, const Style&) = default;
  };
  // A stretch of the plain text in one style; begin and end count code points.
  struct Span {
    int begin = 0;
    int end = 0;
    Style style;
  };
  struct Parsed {
    std::string plain;
    std::vector<Span> spans;  // cover the plain text in order; none for an empty text
  };

  static Parsed Parse(std::string_view text, Mode mode = Mode::Strict);
  static std::string Strip(std::string_view text, Mode mode = Mode::Strict) { return Parse(text, mode).plain; }
  // Text that parses, in either mode, to exactly `text` in the style around it.
  static std::string Escape(std::string_view text);
};

}  // namespace Engine
