#include "engine/ui/FontModel.h"

#include <algorithm>

namespace Engine::FontModel {
namespace {

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

class LineBuilder {
 public:
  LineBuilder(const std::vector<Glyph>& glyphs, float baseSize, float spacing, float wrap)
      : g_(glyphs), baseSize_(baseSize), spacing_(spacing), wrap_(wrap) {}

  std::vector<Line> Run() {
    if (g_.empty()) return {};
    for (int i = 0; i < static_cast<int>(g_.size()); ++i) Add(i);
    Close(static_cast<int>(g_.size()), static_cast<int>(g_.size()));
    return std::move(lines_);
  }

 private:
  void Add(int i) {
    const char32_t c = g_[i].codePoint;
    if (c == '\n') return Close(i, i + 1);
    const float advance = Advance(c, g_[i].size);
    if (wrap_ > 0 && !IsSpace(c)) {
      // Spaces may hang over the edge; anything else moves down, at the last break or right here.
      if (i > begin_ && width_ + advance > wrap_ && breakAt_ > begin_) {
        Close(breakAt_, breakAt_);
        width_ = Width(begin_, i);
      }
      if (i > begin_ && width_ + advance > wrap_) Close(i, i);
    }
    width_ += advance;
    // A line may break after a space and on either side of a wide character.
    if (IsSpace(c) || IsWide(c)) breakAt_ = i + 1;
  }

  // Ends the line at glyph `end`; the next starts at `next`.
  void Close(int end, int next) {
    Line line;
    line.begin = begin_;
    line.end = end;
    int visibleEnd = end;
    if (wrap_ > 0 && next == end)
      while (visibleEnd > begin_ && IsSpace(g_[visibleEnd - 1].codePoint)) --visibleEnd;
    line.width = Width(begin_, visibleEnd);
    float size = 0;
    for (int k = begin_; k < end; ++k) size = std::max(size, g_[k].size);
    line.height = (size > 0 ? size : baseSize_) * spacing_;
    lines_.push_back(line);
    begin_ = breakAt_ = next;
    width_ = 0;
  }

  float Width(int from, int to) const {
    float w = 0;
    for (int k = from; k < to; ++k) w += Advance(g_[k].codePoint, g_[k].size);
    return w;
  }

  const std::vector<Glyph>& g_;
  float baseSize_, spacing_, wrap_;
  std::vector<Line> lines_;
  int begin_ = 0, breakAt_ = 0;
  float width_ = 0;
};

}  // namespace

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x303F) || (c >= 0x3040 && c <= 0x33FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
         (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}

float Advance(char32_t c, float fontSize) {
  if (c == '\n' || c == '\r') return 0;
  return IsWide(c) ? fontSize : fontSize * 0.5f;
}

std::vector<Line> Layout(const std::vector<Glyph>& glyphs, float baseSize, float lineSpacing, float wrapWidth) {
  return LineBuilder(glyphs, baseSize, lineSpacing, wrapWidth).Run();
}

}  // namespace Engine::FontModel
