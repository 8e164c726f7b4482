/*
 * Turns UTF-8 into code points and back, and hashes code points for the texts that carry a hash
 * word. Decoding does not fail as a whole: a sequence found bad yields U+FFFD and reading goes on.
 */
#include "engine/realtime/NetworkString.h"

namespace Engine::Realtime {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    auto b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    // True when the last continuation byte would lie past the end: a three-byte lead at index 4 of
    // 6 bytes gives 4 + 2 >= 6, and the loop below then reads nothing.
    bool bad = extra < 0 || i + extra >= text.size();
    for (int k = 1; !bad && k <= extra; ++k) {
      auto cont = static_cast<unsigned char>(text[i + k]);
      if ((cont & 0xC0) != 0x80) bad = true;
      c = (c << 6) | (cont & 0x3F);
    }
    if (!bad && (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) bad = true;
    out.push_back(bad ? U'\uFFFD' : c);
    // A bad sequence uses up one byte only, so E0 41 gives U+FFFD and then 'A'.
    i += bad ? 1 : extra + 1;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string out;
  for (char32_t c : codePoints) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      // U+00E9 has 3 above its low six bits and 0x29 in them: C3 A9.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

int32_t HashCodePoints(std::u32string_view codePoints) {
  if (codePoints.empty()) return 0;
  uint32_t h = 2166136261u;
  for (char32_t c : codePoints) {
    for (int k = 0; k < 4; ++k) {
      // Low byte first by shifting, so the hash does not depend on the machine's byte order.
      h ^= (static_cast<uint32_t>(c) >> (8 * k)) & 0xFF;
      h *= 16777619u;
    }
  }
  return static_cast<int32_t>(h == 0 ? 1 : h);
}

}  // namespace Engine::Realtime
