/*
 * Splits OBJ and MTL text into statements and reads the numbers in them. The reader's Next finds
 * one line, trims it, cuts it at spaces and fills the statement with views into the source text,
 * copying no characters. Because the components still point into that text, a failure can work out
 * its column from a component's address alone. The two public number functions share one template,
 * so floats and integers follow the same rules for signs and white space.
 */
#include "plimora/space/ObjStatement.h"

#include <charconv>
#include <cstring>

namespace ZARARezaz {
namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimWhite(std::string_view t) {
  while (!t.empty() && IsWhite(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsWhite(t.back())) t.remove_suffix(1);
  return t;
}

// Drops a leading "+" that a sign does not follow; from_chars takes only "-".
bool DropPlus(std::string_view& t) {
  if (t.empty() || t.front() != '+') return true;
  t.remove_prefix(1);
  return t.empty() || t.front() != '-';
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  // Trims only when an end is white, which spares the usual component the two loops.
  if (!text.empty() && (IsWhite(text.front()) || IsWhite(text.back()))) text = TrimWhite(text);
  if (!DropPlus(text) || text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // Both tests are needed: "1.5x" converts without an error but stops at the "x", while a value
  // out of range reports an error. In the first case `out` has been written although the result is
  // false.
  return ec == std::errc() && ptr == end;
}

}  // namespace

// The component must be a view into the same line as `cmps[0]`, as the column is the distance
// between the two addresses. A view without data, or a statement without components, is placed at
// the start of the line.
Engine::SourcePosition ObjStatement::PositionOf(std::string_view component) const {
  const std::size_t column = cmps.empty() || component.data() == nullptr
                                 ? 0
                                 : static_cast<std::size_t>(component.data() - cmps[0].data());
  return {offset + column, line, static_cast<int>(column) + 1};
}

Engine::Status ObjStatement::Fail(std::string_view component, std::string message) const {
  return Engine::Status(Engine::StatusCode::Malformed, std::move(message), PositionOf(component));
}

Engine::Status ObjStatement::TooFew(std::size_t count) const {
  // The keyword is taken off both counts: "v 1" with a `count` of 3 reads "needs 2 values, has 1".
  return Fail(cmps[0], Quoted(keyword(), "needs " + std::to_string(count - 1) + " values, has " +
                                              std::to_string(cmps.size() - 1)));
}

std::string Quoted(std::string_view text, std::string_view what) {
  std::string message(1, '"');
  message.append(text.substr(0, 24)).append("\" ").append(what);
  return message;
}

ObjLineReader::ObjLineReader(std::string_view text, bool skipComments) : text_(text), skipComments_(skipComments) {}

bool ObjLineReader::Next(ObjStatement& s) {
  const char* const base = text_.data();
  const std::size_t size = text_.size();
  while (pos_ < size) {
    const char* begin = base + pos_;
    const std::size_t rest = size - pos_;
    const char* nl = static_cast<const char*>(std::memchr(begin, '\n', rest));
    const char* stop = nl ? nl : base + size;
    // The search ends at the newline found above, so a "\r" belonging to a later line is not
    // taken.
    const char* cr = static_cast<const char*>(std::memchr(begin, '\r', static_cast<std::size_t>(stop - begin)));
    const char* lineEnd = cr ? cr : stop;
    // "\r\n" is one break; a lone "\r" is one too.
    const char* next = cr ? (cr + 1 == nl ? nl + 1 : cr + 1) : (nl ? nl + 1 : base + size);
    pos_ = static_cast<std::size_t>(next - base);
    // Counted before the skip below, so that line numbers include empty lines and comments.
    ++line_;
    if (skipComments_ && (lineEnd == begin || *begin == '#')) continue;

    const char* b = begin;
    const char* e = lineEnd;
    while (b < e && IsWhite(*b)) ++b;
    while (e > b && IsWhite(e[-1])) --e;

    cmps_.clear();
    const char* firstSpace = nullptr;
    // Adds a component before it tests for the end, so even a blank line yields one, the empty
    // component that keyword() relies on.
    for (const char* p = b;;) {
      const char* sp = p;
      while (sp < e && *sp != ' ') ++sp;
      cmps_.emplace_back(p, static_cast<std::size_t>(sp - p));
      if (sp == e) break;
      if (firstSpace == nullptr) firstSpace = sp;
      const char* q = sp;
      while (*q == ' ') ++q;  // the line ends in no space after trimming
      // A run of k spaces is ceil(k / 2) after the pairs are merged: that many minus one empties.
      for (std::size_t k = static_cast<std::size_t>(q - sp), i = 1; i < (k + 1) / 2; ++i) cmps_.emplace_back(q, 0);
      p = q;
    }
    // Borrows the reader's own vector: the next call to Next clears it, so components must be used
    // or copied before then.
    s.cmps = cmps_;
    // Only the first space is dropped, so further spaces stay in the data. A line without a space
    // gives the whole line.
    s.data = firstSpace ? std::string_view(firstSpace + 1, static_cast<std::size_t>(e - firstSpace - 1))
                        : std::string_view(b, static_cast<std::size_t>(e - b));
    s.line = line_;
    s.offset = static_cast<std::size_t>(b - base);
    return true;
  }
  return false;
}

bool ParseObjFloat(std::string_view text, float& out) { return ParseNumber(text, out); }

bool ParseObjInt(std::string_view text, int& out) { return ParseNumber(text, out); }

}  // namespace ZARARezaz
