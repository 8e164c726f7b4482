// The rich-text markup of labels: any text parses in both modes into a shown text no longer than
// it, whose style stretches cover the shown text in order; and any text, escaped, shows as itself
// in the default style, also inside other markup.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/input/TextUnits.h"
#include "engine/ui/RichTextMarkup.h"
#include "fuzz/FuzzCheck.h"

namespace {

using Engine::RichTextMarkup;

void CheckSpans(const RichTextMarkup::Parsed& parsed, bool validUtf8) {
  int at = 0;
  for (const RichTextMarkup::Span& span : parsed.spans) {
    FuzzCheck::Require(span.begin == at && span.end > span.begin, "stretches follow each other, none empty");
    at = span.end;
  }
  // Cut by a tag, a broken byte sequence counts differently alone than joined again.
  if (validUtf8)
    FuzzCheck::Require(at == static_cast<int>(Engine::TextUnits::Decode(parsed.plain).size()),
                       "the stretches cover the shown text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzCheck::Quiet();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const bool validUtf8 = Engine::TextUnits::Encode(Engine::TextUnits::Decode(text)) == text;
  for (RichTextMarkup::Mode mode : {RichTextMarkup::Mode::Strict, RichTextMarkup::Mode::Lenient}) {
    const RichTextMarkup::Parsed parsed = RichTextMarkup::Parse(text, mode);
    FuzzCheck::Require(parsed.plain.size() <= text.size(), "tags only take away");
    CheckSpans(parsed, validUtf8);

    const RichTextMarkup::Parsed escaped = RichTextMarkup::Parse(RichTextMarkup::Escape(text), mode);
    FuzzCheck::Require(escaped.plain == text, "an escaped text shows as written");
    for (const RichTextMarkup::Span& span : escaped.spans)
      FuzzCheck::Require(span.style == RichTextMarkup::Style{}, "an escaped text adds no style");
    const RichTextMarkup::Parsed framed =
        RichTextMarkup::Parse("<b>" + RichTextMarkup::Escape(text) + "</b>", mode);
    FuzzCheck::Require(framed.plain == text, "an escaped text leaves the markup around it whole");
    for (const RichTextMarkup::Span& span : framed.spans)
      FuzzCheck::Require(span.style.bold && !span.style.italic && !span.style.color && span.style.size == 0,
                         "an escaped text takes the style around it");
  }
  return 0;
}
