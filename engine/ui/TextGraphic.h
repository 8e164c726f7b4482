// TextGraphic: the base of the two text labels (Text, the plain label, and RichTextLabel): the text,
// its font size and style, alignment, line spacing, overflow settings and rich-text tags. Its size
// in a layout is the size of its lines in the fixed-advance FontModel: preferred width unwrapped,
// preferred height wrapped at the current width when horizontal overflow wraps. Owned by its
// GameObject; main thread only.
//
//   auto* label = row->AddComponent<Engine::Text>();
//   label->SetFontSize(20);
//   label->SetText("<b>안녕</b> hi");   // preferredWidth: 2 wide (40) + 3 narrow (30) = 70
#pragma once

#include <string>
#include <vector>

#include "engine/ui/FontModel.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutTypes.h"
#include "engine/ui/RichTextMarkup.h"

namespace Engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class TextGraphic : public Graphic, public ILayoutElement {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style) { fontStyle_ = style; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool on);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }

  // The text as shown: without the tags that count when rich text is on.
  const std::string& GetParsedText() const { return Parsed().plain; }
  const RichTextMarkup::Parsed& Parsed() const;
  // The lines at the current width.
  std::vector<FontModel::Line> Lines() const;

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return 0; }

 protected:
  explicit TextGraphic(RichTextMarkup::Mode markup) : markup_(markup) {}
  TextGraphic(const TextGraphic& other) = default;

 private:
  const std::vector<FontModel::Glyph>& Glyphs() const;
  float WrapWidth() const;
  void Changed();

  std::string text_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  float lineSpacing_ = 1;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  RichTextMarkup::Mode markup_;

  // Measurement caches, dropped on every change of what they depend on.
  mutable bool parsedValid_ = false, glyphsValid_ = false, widthValid_ = false;
  mutable RichTextMarkup::Parsed parsed_;
  mutable std::vector<FontModel::Glyph> glyphs_;
  mutable float preferredWidth_ = 0;
  mutable float heightForWidth_ = -1, preferredHeight_ = 0;
};

}  // namespace Engine
