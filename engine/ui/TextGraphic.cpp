#include "engine/ui/TextGraphic.h"

#include "engine/input/TextUnits.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void TextGraphic::Changed() {
  parsedValid_ = glyphsValid_ = widthValid_ = false;
  heightForWidth_ = -1;
  SetLayoutDirty();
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

const RichTextMarkup::Parsed& TextGraphic::Parsed() const {
  if (!parsedValid_) {
    if (richText_) {
      parsed_ = RichTextMarkup::Parse(text_, markup_);
    } else {
      parsed_ = {text_, {}};
      const int n = static_cast<int>(TextUnits::Decode(text_).size());
      if (n > 0) parsed_.spans.push_back({0, n, {}});
    }
    parsedValid_ = true;
  }
  return parsed_;
}

const std::vector<FontModel::Glyph>& TextGraphic::Glyphs() const {
  if (!glyphsValid_) {
    const auto& p = Parsed();
    const std::vector<char32_t> cps = TextUnits::Decode(p.plain);
    glyphs_.clear();
    glyphs_.reserve(cps.size());
    std::size_t span = 0;
    for (int i = 0; i < static_cast<int>(cps.size()); ++i) {
      while (span < p.spans.size() && p.spans[span].end <= i) ++span;
      const float size = span < p.spans.size() && p.spans[span].style.size > 0 ? p.spans[span].style.size
                                                                                : static_cast<float>(fontSize_);
      glyphs_.push_back({cps[i], size});
    }
    glyphsValid_ = true;
  }
  return glyphs_;
}

float TextGraphic::WrapWidth() const {
  return horizontalOverflow_ == HorizontalWrapMode::Wrap ? Mathf::Max(rectTransform()->rect().width, 0.0f) : 0.0f;
}

std::vector<FontModel::Line> TextGraphic::Lines() const {
  // A wrapping text with no width yet is laid out unwrapped rather than one character a line.
  return FontModel::Layout(Glyphs(), static_cast<float>(fontSize_), lineSpacing_, WrapWidth());
}

float TextGraphic::preferredWidth() const {
  if (!widthValid_) {
    float w = 0;
    for (const auto& line : FontModel::Layout(Glyphs(), static_cast<float>(fontSize_), lineSpacing_, 0))
      w = Mathf::Max(w, line.width);
    preferredWidth_ = w;
    widthValid_ = true;
  }
  return preferredWidth_;
}

float TextGraphic::preferredHeight() const {
  const float wrap = WrapWidth();
  if (wrap != heightForWidth_) {
    float h = 0;
    for (const auto& line : Lines()) h += line.height;
    preferredHeight_ = h;
    heightForWidth_ = wrap;
  }
  return preferredHeight_;
}

}  // namespace Engine
