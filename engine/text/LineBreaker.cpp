/*
 * Breaks measured characters into lines in one forward pass. Run() feeds each character to Add(),
 * which calls Close() at a line end or when the wrap width is exceeded, and a last Close() emits
 * the remainder. begin_, breakAt_ and width_ describe the open line and are reset together.
 */
#include "engine/text/LineBreaker.h"

#include <algorithm>

namespace Engine::LineBreaker {
namespace {

class Builder {
 public:
  Builder(const std::vector<Char>& chars, float emptyHeight, float spacing, float wrap)
      : c_(chars), emptyHeight_(emptyHeight), spacing_(spacing), wrap_(wrap) {}

  std::vector<TextLine> Run() {
    if (c_.empty()) return {};
    for (int i = 0; i < static_cast<int>(c_.size()); ++i) Add(i);
    // A text ending in "\n" gets an empty last line: "a\n" yields the ranges 0..1 and 2..2.
    Close(static_cast<int>(c_.size()), static_cast<int>(c_.size()));
    return std::move(lines_);
  }

 private:
  void Add(int i) {
    const char32_t c = c_[i].codePoint;
    if (c == '\n') return Close(i, i + 1);
    const float advance = c_[i].advance;
    if (wrap_ > 0 && !IsSpace(c)) {
      // Spaces may hang over the edge; anything else moves down, at the last break or right here.
      if (i > begin_ && width_ + advance > wrap_ && breakAt_ > begin_) {
        Close(breakAt_, breakAt_);
        // Characters after the break already belong to the new line, so its width is measured
        // again. At wrap 40 with advances of 10, "ab cd" breaks at 3 when d arrives, leaving c
        // with width 10.
        width_ = Width(begin_, i);
      }
      // The moved word may still be too long and is then cut here. Requiring i > begin_ lets a
      // single oversized character have its own line instead of producing empty ones.
      if (i > begin_ && width_ + advance > wrap_) Close(i, i);
    }
    width_ += advance;
    if (IsSpace(c) || IsWide(c)) breakAt_ = i + 1;
  }

  // Ends the line at character `end`; the next starts at `next`.
  void Close(int end, int next) {
    TextLine line;
    line.begin = begin_;
    line.end = end;
    int visibleEnd = end;
    // next == end holds at a wrap and at the end of the text, but not at "\n", where trailing
    // spaces keep counting.
    if (wrap_ > 0 && next == end)
      while (visibleEnd > begin_ && IsSpace(c_[visibleEnd - 1].codePoint)) --visibleEnd;
    line.width = Width(begin_, visibleEnd);
    float height = 0;
    for (int k = begin_; k < end; ++k) height = std::max(height, c_[k].lineHeight);
    line.height = (height > 0 ? height : emptyHeight_) * spacing_;
    lines_.push_back(line);
    // With both equal, the new line has no break until Add() records one.
    begin_ = breakAt_ = next;
    width_ = 0;
  }

  float Width(int from, int to) const {
    float w = 0;
    for (int k = from; k < to; ++k) w += c_[k].advance;
    return w;
  }

  const std::vector<Char>& c_;
  float emptyHeight_, spacing_, wrap_;
  std::vector<TextLine> lines_;
  int begin_ = 0, breakAt_ = 0;
  float width_ = 0;
};

}  // namespace

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x303F) || (c >= 0x3040 && c <= 0x33FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
         (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}

std::vector<TextLine> Break(const std::vector<Char>& chars, float emptyLineHeight, float lineSpacing,
                            float wrapWidth) {
  return Builder(chars, emptyLineHeight, lineSpacing, wrapWidth).Run();
}

}  // namespace Engine::LineBreaker
