// The glyph quads of a TextGraphic: its laid-out lines aligned in its rect, each glyph's bitmap from
// the font's atlas.
#include <algorithm>
#include <cmath>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"

namespace Engine {
namespace {

int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

float TextHeight(const std::vector<TextLine>& lines) {
  float h = 0;
  for (const TextLine& line : lines) h += line.height;
  return h;
}

// Each character's colour: its rich-text colour, else the label's.
std::vector<Color> CharColors(const RichTextMarkup::Parsed& parsed, Color base, std::size_t count) {
  std::vector<Color> colors(count, base);
  for (const auto& span : parsed.spans)
    if (span.style.color)
      for (int i = span.begin; i < span.end && i < static_cast<int>(count); ++i) colors[i] = *span.style.color;
  return colors;
}

struct Placed {
  GlyphAtlas::Entry entry;
  float x, top, scale;  // the pen on the baseline, in the rect; bitmap pixels to rect units
  int charIndex;
};

// Where each line starts in the rect: its top edge and left end.
struct LinePlaces {
  std::vector<float> top, left;
};

LinePlaces PlaceLines(const std::vector<TextLine>& lines, Rect rect, TextAnchor alignment) {
  const float height = TextHeight(lines);
  float y = Row(alignment) == 0   ? rect.yMax()
            : Row(alignment) == 1 ? rect.yMax() - (rect.height - height) / 2
                                  : rect.y + height;
  LinePlaces out;
  for (const TextLine& line : lines) {
    out.top.push_back(y);
    y -= line.height;
    const float slack = rect.width - line.width;
    out.left.push_back(rect.x + (Column(alignment) == 0 ? 0 : Column(alignment) == 1 ? slack / 2 : slack));
  }
  return out;
}

// The glyphs with pixels, their bitmaps added to the atlas. A truncating text shows only the lines
// that fit whole.
std::vector<Placed> PlaceGlyphs(const TextLayout& layout, const LinePlaces& at, Rect rect, bool truncate,
                                GlyphAtlas& atlas) {
  const float textTop = at.top.empty() ? 0 : at.top.front();
  std::vector<Placed> placed;
  placed.reserve(layout.glyphs.size());
  for (const TextLayout::Glyph& g : layout.glyphs) {
    if (truncate && at.top[g.line] - layout.lines[g.line].height < rect.y - 0.001f) continue;
    const int pixels = std::max(1, static_cast<int>(std::lround(g.size)));
    const GlyphAtlas::Entry entry = atlas.Glyph(g.glyph, g.bold, pixels);
    if (entry.width == 0) continue;
    placed.push_back({entry, at.left[g.line] + g.x, textTop - g.baseline, g.size / pixels, g.charIndex});
  }
  return placed;
}

}  // namespace

std::vector<GlyphQuad> TextGraphic::GlyphQuads() const {
  const Font* font = TextSettings::ActiveFont();
  if (!font) return {};
  const TextLayout& layout = LayoutAt(fontSizeUsedForBestFit(), WrapWidth());
  const Rect rect = rectTransform()->rect();
  const LinePlaces lines = PlaceLines(layout.lines, rect, alignment_);
  GlyphAtlas& atlas = font->atlas();
  std::vector<Placed> placed;
  // The atlas may start over while the glyphs go in, moving those placed before: once more then.
  for (int pass = 0; pass < 2; ++pass) {
    const std::uint64_t generation = atlas.generation();
    placed = PlaceGlyphs(layout, lines, rect, verticalOverflow_ == VerticalWrapMode::Truncate, atlas);
    if (atlas.generation() == generation) break;
  }
  const std::vector<Color> colors = CharColors(Parsed(), color(), layout.advances.size());
  const float w = static_cast<float>(atlas.width()), h = static_cast<float>(atlas.height());
  std::vector<GlyphQuad> quads;
  quads.reserve(placed.size());
  for (const Placed& p : placed) {
    const GlyphAtlas::Entry& e = p.entry;
    const Rect at(p.x + e.left * p.scale, p.top + (e.top - e.height) * p.scale, e.width * p.scale, e.height * p.scale);
    quads.push_back({at, Rect(e.x / w, e.y / h, e.width / w, e.height / h), colors[p.charIndex]});
  }
  return quads;
}

}  // namespace Engine
