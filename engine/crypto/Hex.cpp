/*
 * Turns bytes into two hex digits each and back, with Decode stopping at the first bad character.
 */
#include "engine/crypto/Hex.h"

namespace Engine {

namespace {

// Returns 0 to 15, or -1 for a character that is no hex digit.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Hex::Encode(ByteSpan bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(bytes.size() * 2, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    text[2 * i] = kDigits[bytes[i] >> 4];
    text[2 * i + 1] = kDigits[bytes[i] & 0x0f];
  }
  return text;
}

Result<Bytes> Hex::Decode(std::string_view text) {
  if (text.size() % 2 != 0) {
    return Status(StatusCode::Malformed, "hex text of odd length", SourcePosition{text.size()});
  }
  Bytes bytes(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    int v = DigitValue(text[i]);
    if (v < 0) return Status(StatusCode::Malformed, "not a hex digit", SourcePosition{i});
    // The even digit sets the high half and must come first; the odd one is merged in. "BA" gives
    // 176, then 176 | 10 = 186.
    bytes[i / 2] = static_cast<std::uint8_t>(i % 2 == 0 ? v << 4 : bytes[i / 2] | v);
  }
  return bytes;
}

}  // namespace Engine
