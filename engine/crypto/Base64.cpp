/*
 * Converts between bytes and Base64 text in groups of three bytes and four characters. Encode
 * indexes kAlphabet with six bits at a time; Decode uses the inverse table built from the same
 * string, so the two directions cannot drift apart.
 */
#include "engine/crypto/Base64.h"

#include <array>

namespace Engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Entries left at -1 mark characters outside the alphabet, '=' among them. The loop stops at 64,
// which keeps the literal's closing NUL out of the table.
constexpr std::array<std::int8_t, 256> MakeValues() {
  std::array<std::int8_t, 256> values{};
  values.fill(-1);
  for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return values;
}

constexpr std::array<std::int8_t, 256> kValues = MakeValues();

Status BadCharacter(std::size_t offset) {
  return Status(StatusCode::Malformed, "not a Base64 character", SourcePosition{offset});
}

}  // namespace

std::string Base64::Encode(ByteSpan bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // For "foo" the 24 bits split into 25, 38, 61 and 47, giving "Zm9v".
    std::uint32_t v = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    text += kAlphabet[v >> 18];
    text += kAlphabet[(v >> 12) & 63];
    text += kAlphabet[(v >> 6) & 63];
    text += kAlphabet[v & 63];
  }
  std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    std::uint32_t v = bytes[i] << 16 | (rest == 2 ? bytes[i + 1] << 8 : 0);
    text += kAlphabet[v >> 18];
    text += kAlphabet[(v >> 12) & 63];
    text += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

Result<Bytes> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) {
    return Status(StatusCode::Malformed, "Base64 length is not a multiple of 4", SourcePosition{text.size()});
  }
  std::size_t padding = 0;
  // The length check above guarantees at least four characters here, so looking one before the
  // last stays in range.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  Bytes bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    // Only the last group may be short. A '=' anywhere else is looked up as a digit and rejected
    // at its own offset.
    std::size_t digits = last ? 4 - padding : 4;
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      if (k >= digits) {
        // Shifting for a missing digit keeps the real bits in place: "Zg==" ends as 0x660000,
        // whose top byte is 'f'.
        v <<= 6;
        continue;
      }
      std::int8_t d = kValues[static_cast<unsigned char>(text[i + k])];
      if (d < 0) return BadCharacter(i + k);
      v = v << 6 | static_cast<std::uint32_t>(d);
    }
    bytes.push_back(static_cast<std::uint8_t>(v >> 16));
    if (digits > 2) bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    if (digits > 3) bytes.push_back(static_cast<std::uint8_t>(v));
  }
  return bytes;
}

}  // namespace Engine
