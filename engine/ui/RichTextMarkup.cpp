#include "engine/ui/RichTextMarkup.h"

#include <algorithm>
#include <charconv>

#include "engine/input/TextUnits.h"
#include "engine/math/ColorUtility.h"

namespace Engine {
namespace {

enum class Kind { Bold, Italic, Color, Size, NoParse };

constexpr std::string_view kNoParse = "<noparse>";
constexpr std::string_view kNoParseEnd = "</noparse>";

struct Token {
  std::string_view text;  // as written
  bool isTag = false;     // a well-formed known tag
  bool closing = false;
  Kind kind = Kind::Bold;
  Color color;
  float size = 0;
  bool counts = false;  // the tag takes effect (and is not shown)
};

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

bool ParseSize(std::string_view v, float& size) {
  const char* end = v.data() + v.size();
  auto [ptr, ec] = std::from_chars(v.data(), end, size);
  return ec == std::errc() && ptr == end && size > 0;
}

// Reads a known tag "<...>" (without surrounding text); false for anything else.
bool ReadTag(std::string_view tag, Token& t) {
  std::string_view body = tag.substr(1, tag.size() - 2);
  t.closing = !body.empty() && body.front() == '/';
  if (t.closing) body.remove_prefix(1);
  const auto eq = body.find('=');
  const std::string_view name = body.substr(0, eq);
  const std::string_view value = eq == std::string_view::npos ? std::string_view() : Unquote(body.substr(eq + 1));
  if (t.closing && eq != std::string_view::npos) return false;
  if (name == "b" || name == "i") {
    t.kind = name == "b" ? Kind::Bold : Kind::Italic;
    return eq == std::string_view::npos;
  }
  if (name == "color") {
    t.kind = Kind::Color;
    return t.closing || ColorUtility::TryParseHtmlString(value, t.color);
  }
  if (name == "size") {
    t.kind = Kind::Size;
    return t.closing || ParseSize(value, t.size);
  }
  if (name == "noparse") {  // only a stray closer gets here
    t.kind = Kind::NoParse;
    return t.closing && eq == std::string_view::npos;
  }
  return false;
}

Token Literal(std::string_view text) {
  Token t;
  t.text = text;
  return t;
}

Token NoParseTag(std::string_view text, bool closing) {
  Token t = Literal(text);
  t.isTag = t.counts = true;
  t.closing = closing;
  t.kind = Kind::NoParse;
  return t;
}

// At a "<noparse>" that takes effect: its tag, the literal run after it and the closer; false when
// it does not take effect (strict, and no closer follows).
bool ReadNoParse(std::string_view s, std::size_t& i, RichTextMarkup::Mode mode, std::vector<Token>& out) {
  if (s.substr(i, kNoParse.size()) != kNoParse) return false;
  const std::size_t from = i + kNoParse.size();
  const std::size_t end = s.find(kNoParseEnd, from);
  if (end == std::string_view::npos && mode == RichTextMarkup::Mode::Strict) return false;
  out.push_back(NoParseTag(s.substr(i, kNoParse.size()), false));
  const std::size_t stop = end == std::string_view::npos ? s.size() : end;
  if (stop > from) out.push_back(Literal(s.substr(from, stop - from)));
  if (end != std::string_view::npos) out.push_back(NoParseTag(s.substr(end, kNoParseEnd.size()), true));
  i = end == std::string_view::npos ? s.size() : end + kNoParseEnd.size();
  return true;
}

std::vector<Token> Tokenize(std::string_view s, RichTextMarkup::Mode mode) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < s.size()) {
    if (ReadNoParse(s, i, mode, out)) continue;
    const std::size_t open = s.find('<', i);
    if (open != i) {
      const std::size_t stop = open == std::string_view::npos ? s.size() : open;
      out.push_back(Literal(s.substr(i, stop - i)));
      i = stop;
      continue;
    }
    const std::size_t close = s.find('>', open);
    const std::size_t next = s.find('<', open + 1);
    if (close == std::string_view::npos || (next != std::string_view::npos && next < close)) {
      out.push_back(Literal(s.substr(open, 1)));  // a lone '<'
      i = open + 1;
      continue;
    }
    Token t = Literal(s.substr(open, close - open + 1));
    t.isTag = ReadTag(t.text, t);
    out.push_back(t);
    i = close + 1;
  }
  return out;
}

void MatchStrict(std::vector<Token>& tokens) {
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (!t.isTag || t.kind == Kind::NoParse) continue;  // a closed noparse counts already
    if (!t.closing) {
      open.push_back(i);
    } else if (!open.empty() && tokens[open.back()].kind == t.kind) {
      tokens[open.back()].counts = t.counts = true;
      open.pop_back();
    }
  }
}

void MatchLenient(std::vector<Token>& tokens) {
  for (Token& t : tokens) t.counts = t.isTag;
}

}  // namespace

RichTextMarkup::Parsed RichTextMarkup::Parse(std::string_view text, Mode mode) {
  std::vector<Token> tokens = Tokenize(text, mode);
  if (mode == Mode::Strict) {
    MatchStrict(tokens);
  } else {
    MatchLenient(tokens);
  }
  Parsed out;
  int bold = 0, italic = 0, length = 0;
  std::vector<Color> colors;
  std::vector<float> sizes;
  for (const Token& t : tokens) {
    if (t.counts) {
      const int step = t.closing ? -1 : 1;
      switch (t.kind) {
        case Kind::Bold: bold = std::max(0, bold + step); break;
        case Kind::Italic: italic = std::max(0, italic + step); break;
        case Kind::Color:
          if (!t.closing) colors.push_back(t.color);
          else if (!colors.empty()) colors.pop_back();
          break;
        case Kind::Size:
          if (!t.closing) sizes.push_back(t.size);
          else if (!sizes.empty()) sizes.pop_back();
          break;
        case Kind::NoParse: break;
      }
      continue;
    }
    Style style{bold > 0, italic > 0, colors.empty() ? std::nullopt : std::optional<Color>(colors.back()),
                sizes.empty() ? 0.0f : sizes.back()};
    const int n = static_cast<int>(TextUnits::Decode(t.text).size());
    out.plain += t.text;
    if (!out.spans.empty() && out.spans.back().style == style) {
      out.spans.back().end += n;
    } else if (n > 0) {
      out.spans.push_back({length, length + n, style});
    }
    length += n;
  }
  return out;
}

std::string RichTextMarkup::Escape(std::string_view text) {
  // Without a '<' no tag can start inside the text, and the label keeps it as it is.
  if (text.find('<') == std::string_view::npos) return std::string(text);
  std::string out(kNoParse);
  // A closer inside the text ends the run one character early; a new run starts right after it.
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t end = text.find(kNoParseEnd, i);
    if (end == std::string_view::npos) {
      out += text.substr(i);
      break;
    }
    out += text.substr(i, end - i);
    out += "</noparse";
    out += kNoParseEnd;
    out += kNoParse;
    out += ">";
    i = end + kNoParseEnd.size();
  }
  out += kNoParseEnd;
  return out;
}

}  // namespace Engine
