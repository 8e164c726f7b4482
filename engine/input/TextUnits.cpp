/*
 * Converts between UTF-8 bytes and code points and measures text in UTF-16 units. Next is the one
 * decoder: Decode, Utf16Length and TruncateUtf16 walk the text with it, so they agree on where
 * each code point starts and on how malformed bytes count. Append is the reverse step, and Encode
 * repeats it.
 */
#include "engine/input/TextUnits.h"

namespace Engine::TextUnits {
namespace {

// Length of the sequence a lead byte starts, or 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

// Decodes one code point at `i`, advancing it; U+FFFD and one byte for anything malformed.
char32_t Next(std::string_view s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  const int n = SequenceLength(lead);
  if (n == 1) return s[i++];
  // The second test catches a sequence cut off by the end of the text, before the loop below could
  // read past it.
  if (n == 0 || i + n > s.size()) {
    ++i;
    return 0xFFFD;
  }
  // Keeps the payload bits of the lead byte: for n = 3 the mask is 0x0F, so 0xEA gives 0xA.
  char32_t cp = lead & (0x7F >> n);
  for (int k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      // Skips the lead byte only, so the byte that broke the sequence is tried as a lead itself.
      ++i;
      return 0xFFFD;
    }
    // Each further byte adds six bits: EA B0 80 goes from 0xA to 0x2B0 to 0xAC00.
    cp = (cp << 6) | (b & 0x3F);
  }
  i += n;
  return cp;
}

}  // namespace

std::vector<char32_t> Decode(std::string_view utf8) {
  std::vector<char32_t> out;
  // A code point takes at least one byte, so the byte count is enough room.
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) out.push_back(Next(utf8, i));
  return out;
}

void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Encode(const std::vector<char32_t>& codePoints) {
  std::string out;
  for (char32_t cp : codePoints) Append(out, cp);
  return out;
}

int Utf16Length(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

int Utf16Length(std::string_view utf8) {
  int units = 0;
  for (std::size_t i = 0; i < utf8.size();) units += Utf16Length(Next(utf8, i));
  return units;
}

std::string TruncateUtf16(std::string_view utf8, int maxUnits) {
  int units = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t at = i;
    const int n = Utf16Length(Next(utf8, i));
    // Cuts at the start of the code point that would not fit, even if one unit is left over.
    if (units + n > maxUnits) return std::string(utf8.substr(0, at));
    units += n;
  }
  return std::string(utf8);
}

}  // namespace Engine::TextUnits
