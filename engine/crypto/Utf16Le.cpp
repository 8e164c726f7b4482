#include "engine/crypto/Utf16Le.h"

namespace Engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one scalar value starting at text[i]; returns its length in bytes, or 0 when it is invalid.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& out) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  unsigned char lead = byte(0);
  if (lead < 0x80) {
    out = lead;
    return 1;
  }
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || i + length > text.size()) return 0;
  char32_t value = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if (!IsContinuation(byte(k))) return 0;
    value = value << 6 | (byte(k) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  out = value;
  return length;
}

void AppendUnit(Bytes& out, char16_t unit) {
  out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
  out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Walks the units; calls bad(offset) for each flaw and stops when it returns false.
template <class OnFlaw>
bool DecodeUtf16(ByteSpan bytes, std::string& out, OnFlaw bad) {
  auto unit = [&](std::size_t i) { return static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8); };
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    char16_t u = unit(i);
    if (u < 0xD800 || u > 0xDFFF) {
      AppendUtf8(out, u);
    } else if (u <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 2) - 0xDC00));
      i += 2;
    } else {
      if (!bad(i)) return false;
      AppendUtf8(out, kReplacement);
    }
  }
  if (i < bytes.size()) {
    if (!bad(i)) return false;
    AppendUtf8(out, kReplacement);
  }
  return true;
}

}  // namespace

Result<Bytes> Utf16Le::FromUtf8(std::string_view utf8) {
  Bytes out;
  out.reserve(utf8.size() * 2);
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    std::size_t length = DecodeUtf8(utf8, i, c);
    if (length == 0) return Status(StatusCode::Malformed, "invalid UTF-8 sequence", SourcePosition{i});
    if (c < 0x10000) {
      AppendUnit(out, static_cast<char16_t>(c));
    } else {
      AppendUnit(out, static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      AppendUnit(out, static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
    i += length;
  }
  return out;
}

Result<std::string> Utf16Le::ToUtf8(ByteSpan utf16) {
  std::string out;
  out.reserve(utf16.size());
  std::size_t flaw = 0;
  bool whole = DecodeUtf16(utf16, out, [&](std::size_t offset) {
    flaw = offset;
    return false;
  });
  if (!whole) {
    const char* what = flaw + 1 == utf16.size() ? "UTF-16 text of odd length" : "unpaired UTF-16 surrogate";
    return Status(StatusCode::Malformed, what, SourcePosition{flaw});
  }
  return out;
}

std::string Utf16Le::ToUtf8Lossy(ByteSpan utf16) {
  std::string out;
  out.reserve(utf16.size());
  DecodeUtf16(utf16, out, [](std::size_t) { return true; });
  return out;
}

}  // namespace Engine
