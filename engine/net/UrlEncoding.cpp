/*
 * Converts between raw bytes and percent-encoded text through one Escape and one Unescape loop;
 * the four public functions differ only in the flag that ties a space to "+".
 */
#include "engine/net/UrlEncoding.h"

namespace Engine::UrlEncoding {
namespace {

bool Unreserved(unsigned char c) {
  // Plain ASCII ranges keep the result independent of the locale, which isalnum would not.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

std::string Escape(std::string_view text, bool spaceAsPlus) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  // The unsigned type keeps c >> 4 within 0 to 15: byte 0xED indexes 14 and 13 and gives "%ED".
  for (unsigned char c : text) {
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else if (c == ' ' && spaceAsPlus) {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Unescape(std::string_view text, bool plusAsSpace) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text, so "100%" and "%4" are copied unchanged.
    const int high = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
    if (low >= 0) {
      out += static_cast<char>(high * 16 + low);
      // Skips the two digits; the decoded byte is not read again, so "%252e" gives "%2e".
      i += 2;
    } else {
      out += text[i] == '+' && plusAsSpace ? ' ' : text[i];
    }
  }
  return out;
}

}  // namespace

std::string EscapeQueryValue(std::string_view text) { return Escape(text, false); }
std::string EscapeFormValue(std::string_view text) { return Escape(text, true); }
std::string UnescapeQueryValue(std::string_view text) { return Unescape(text, false); }
std::string UnescapeFormValue(std::string_view text) { return Unescape(text, true); }

}  // namespace Engine::UrlEncoding
