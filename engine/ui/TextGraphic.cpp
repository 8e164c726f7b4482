/*
 * Measures a label lazily and keeps the results until something they depend on changes. Setters
 * that affect measurement go through Changed, which drops the caches and marks the layout dirty;
 * the const getters refill them on demand. Text flows from Parsed through CharsAt into LayoutAt,
 * which the best-fit search, the line getters and the preferred sizes share. LayoutAt keeps a
 * single layout, so a reference it returned shows other content once it is called with another
 * size or wrap width.
 */
#include "engine/ui/TextGraphic.h"

#include <algorithm>

#include "engine/input/TextUnits.h"
#include "engine/math/Mathf.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// The -1 marks can't match a real key, since wrap widths are never negative. The layout's wrap
// width needs no reset because a size mismatch alone forces a rebuild.
void TextGraphic::Changed() {
  parsedValid_ = widthValid_ = false;
  heightForWidth_ = -1;
  layoutSize_ = -1;
  fitFor_ = {-1, -1};
  SetLayoutDirty();
}

// A text measured before the font was switched on or off measures again.
void TextGraphic::DropWhenSettingsChanged() const {
  // Nobody calls the label when the font setting flips, so each measuring path compares
  // generations here first. The parsed text survives, as tags don't depend on the font.
  if (settings_ == TextSettings::generation()) return;
  settings_ = TextSettings::generation();
  widthValid_ = false;
  heightForWidth_ = -1;
  layoutSize_ = -1;
  fitFor_ = {-1, -1};
}

void TextGraphic::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void TextGraphic::SetFontSize(int size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  Changed();
}

void TextGraphic::SetFontStyle(FontStyle style) {
  if (style == fontStyle_) return;
  fontStyle_ = style;
  Changed();
}

void TextGraphic::SetLineSpacing(float spacing) {
  if (spacing == lineSpacing_) return;
  lineSpacing_ = spacing;
  Changed();
}

void TextGraphic::SetSupportRichText(bool on) {
  if (on == richText_) return;
  richText_ = on;
  Changed();
}

void TextGraphic::SetHorizontalOverflow(HorizontalWrapMode mode) {
  if (mode == horizontalOverflow_) return;
  horizontalOverflow_ = mode;
  Changed();
}

void TextGraphic::SetResizeTextForBestFit(bool on) {
  if (on == bestFit_) return;
  bestFit_ = on;
  Changed();
}

void TextGraphic::SetResizeTextMinSize(int size) {
  if (size == bestFitMin_) return;
  bestFitMin_ = size;
  Changed();
}

void TextGraphic::SetResizeTextMaxSize(int size) {
  if (size == bestFitMax_) return;
  bestFitMax_ = size;
  Changed();
}

const RichTextMarkup::Parsed& TextGraphic::Parsed() const {
  if (!parsedValid_) {
    if (richText_) {
      parsed_ = RichTextMarkup::Parse(text_, markup_);
    } else {
      parsed_ = {text_, {}};
      // Spans count decoded characters, not bytes: two Hangul syllables give a span of 0 to 2.
      // Empty text gets no span at all.
      const int n = static_cast<int>(TextUnits::Decode(text_).size());
      if (n > 0) parsed_.spans.push_back({0, n, {}});
    }
    parsedValid_ = true;
  }
  return parsed_;
}

std::vector<StyledChar> TextGraphic::CharsAt(float baseSize) const {
  const auto& p = Parsed();
  const std::vector<char32_t> cps = TextUnits::Decode(p.plain);
  const bool boldText = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
  std::vector<StyledChar> chars;
  chars.reserve(cps.size());
  // One forward pass works because spans come in text order and their end is exclusive. A size tag
  // replaces the base size, so such a run keeps its size while best fit tries others; bold from
  // the label and from a tag add up.
  std::size_t span = 0;
  for (int i = 0; i < static_cast<int>(cps.size()); ++i) {
    while (span < p.spans.size() && p.spans[span].end <= i) ++span;
    const RichTextMarkup::Style* style = span < p.spans.size() ? &p.spans[span].style : nullptr;
    const float size = style && style->size > 0 ? style->size : baseSize;
    chars.push_back({cps[i], size, boldText || (style && style->bold)});
  }
  return chars;
}

const TextLayout& TextGraphic::LayoutAt(int size, float wrap) const {
  DropWhenSettingsChanged();
  if (size == layoutSize_ && wrap == layoutWrap_) return layout_;
  const std::vector<StyledChar> chars = CharsAt(static_cast<float>(size));
  if (const Font* font = TextSettings::ActiveFont()) {
    layout_ = TextLayout::Build(*font, chars, static_cast<float>(size), lineSpacing_, wrap);
  } else {
    // Clears glyphs and advances left from an earlier layout with the font, since only the lines
    // are filled here.
    layout_ = {};
    layout_.lines = FontModel::Layout(chars, static_cast<float>(size), lineSpacing_, wrap);
  }
  layoutSize_ = size;
  layoutWrap_ = wrap;
  return layout_;
}

float TextGraphic::WrapWidth() const {
  // A wrapping text with no width yet is laid out unwrapped rather than one character a line.
  return horizontalOverflow_ == HorizontalWrapMode::Wrap ? Mathf::Max(rectTransform()->rect().width, 0.0f) : 0.0f;
}

bool TextGraphic::FitsAt(int size) const {
  const Rect rect = rectTransform()->rect();
  float height = 0;
  for (const TextLine& line : LayoutAt(size, WrapWidth()).lines) {
    // The small tolerance keeps float rounding from rejecting a text that fits exactly.
    if (line.width > rect.width + 0.001f) return false;
    height += line.height;
  }
  return height <= rect.height + 0.001f;
}

int TextGraphic::fontSizeUsedForBestFit() const {
  if (!bestFit_) return fontSize_;
  DropWhenSettingsChanged();
  const Vector2 size = rectTransform()->rect().size();
  if (size == fitFor_) return fitSize_;
  // Sizes that fit form a run from the smallest up; the smallest stands when none fits.
  int lo = bestFitMin_, hi = std::max(bestFitMin_, bestFitMax_);
  while (lo < hi) {
    // Rounds the middle up so that lo = mid always makes progress: with 10 and 11 left it tries
    // 11, where rounding down would try 10 forever.
    const int mid = lo + (hi - lo + 1) / 2;
    if (FitsAt(mid)) lo = mid;
    else hi = mid - 1;
  }
  fitFor_ = size;
  fitSize_ = lo;
  return lo;
}

std::vector<FontModel::Line> TextGraphic::Lines() const {
  return LayoutAt(fontSizeUsedForBestFit(), WrapWidth()).lines;
}

const std::vector<float>& TextGraphic::Advances() const {
  return LayoutAt(fontSizeUsedForBestFit(), WrapWidth()).advances;
}

float TextGraphic::preferredWidth() const {
  DropWhenSettingsChanged();
  if (!widthValid_) {
    float w = 0;
    // Uses the set font size, not the best-fit one, and a wrap width of 0, which means no
    // wrapping.
    for (const auto& line : LayoutAt(fontSize_, 0).lines) w = Mathf::Max(w, line.width);
    preferredWidth_ = w;
    widthValid_ = true;
  }
  return preferredWidth_;
}

float TextGraphic::preferredHeight() const {
  DropWhenSettingsChanged();
  const float wrap = WrapWidth();
  // A resized rect doesn't call Changed, so the width the height was measured for is itself the
  // cache key.
  if (wrap != heightForWidth_) {
    float h = 0;
    for (const auto& line : LayoutAt(fontSize_, wrap).lines) h += line.height;
    preferredHeight_ = h;
    heightForWidth_ = wrap;
  }
  return preferredHeight_;
}

}  // namespace Engine
