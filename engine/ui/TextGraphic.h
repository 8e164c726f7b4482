// TextGraphic: the base of the two text labels (Text, the plain label, and RichTextLabel): the text,
// its font size and style, alignment, line spacing, overflow and best-fit settings and rich-text
// tags. It is measured with the installed font when TextSettings says so (the shipped client), else
// with the fixed-advance FontModel (tests' font-free layouts): preferred width unwrapped, preferred
// height wrapped at the current width when horizontal overflow wraps. With the font it also gives
// the quads of its glyphs in the font's atlas, which canvases draw (with FontModel a label is not
// drawn). Owned by its GameObject; main thread only.
//
//   auto* label = row->AddComponent<Engine::Text>();
//   label->SetFontSize(20);
//   label->SetText("<b>안녕</b> hi");   // FontModel's preferredWidth: 2 wide (40) + 3 narrow (30) = 70
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/FontModel.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutTypes.h"
#include "engine/ui/RichTextMarkup.h"

namespace Engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// One glyph to draw: where in the label's rect (y up) and where in its font's atlas (v down the
// glyph, as GlyphAtlas lays rows), in its rich-text colour or the label's.
struct GlyphQuad {
  Rect rect;
  Rect uv;
  Color color;
};

class TextGraphic : public Graphic, public ILayoutElement {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style);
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
  // Best fit: the text is shown at the largest size from min to max at which it fits its rect.
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool on);
  int resizeTextMinSize() const { return bestFitMin_; }
  void SetResizeTextMinSize(int size);
  int resizeTextMaxSize() const { return bestFitMax_; }
  void SetResizeTextMaxSize(int size);
  // The size the text is shown at: fontSize() unless best fit is on.
  int fontSizeUsedForBestFit() const;

  // The text as shown: without the tags that count when rich text is on.
  const std::string& GetParsedText() const { return Parsed().plain; }
  const RichTextMarkup::Parsed& Parsed() const;
  // The lines at the current width and shown size.
  std::vector<FontModel::Line> Lines() const;
  // The advance of each shown character at the current width and shown size, as Lines() lays them
  // out; empty when texts are measured with FontModel.
  const std::vector<float>& Advances() const;
  // Empty when texts are measured with FontModel. Valid while the font's atlas keeps its generation.
  std::vector<GlyphQuad> GlyphQuads() const;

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
  std::vector<StyledChar> CharsAt(float baseSize) const;
  // Laid out with the measuring font (FontModel's layouts have lines only); the last one is kept.
  const TextLayout& LayoutAt(int size, float wrap) const;
  bool FitsAt(int size) const;
  float WrapWidth() const;
  void DropWhenSettingsChanged() const;
  void Changed();

  std::string text_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  float lineSpacing_ = 1;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool bestFit_ = false;
  int bestFitMin_ = 10, bestFitMax_ = 40;
  RichTextMarkup::Mode markup_;

  // Measurement caches, dropped on every change of what they depend on.
  mutable std::uint64_t settings_ = ~std::uint64_t(0);
  mutable bool parsedValid_ = false, widthValid_ = false;
  mutable RichTextMarkup::Parsed parsed_;
  mutable float preferredWidth_ = 0;
  mutable float heightForWidth_ = -1, preferredHeight_ = 0;
  mutable TextLayout layout_;
  mutable int layoutSize_ = -1;
  mutable float layoutWrap_ = -1;
  mutable Vector2 fitFor_{-1, -1};
  mutable int fitSize_ = 0;
};

}  // namespace Engine
