/*
 * Reads colours from html texts and writes them as hex digits, working in bytes through Color32
 * both ways. Parsing takes the hex path when the text starts with '#' and otherwise looks the
 * whole text up in a table of names. Both paths yield an optional, so the caller's colour is
 * written only on success.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>

#include "engine/math/Color32.h"

namespace Engine::ColorUtility {
namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t rgba;
};

// Red is the top byte and alpha the lowest. Names must be lower case, since the comparison folds
// only the caller's text. Some values differ from the Color constants of the same name: "green" is
// 0x008000 here, and full green is "lime".
constexpr std::array<NamedColor, 23> kNamedColors = {{
    {"red", 0xff0000ff},     {"cyan", 0x00ffffff},      {"blue", 0x0000ffff},   {"darkblue", 0x0000a0ff},
    {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff},  {"yellow", 0xffff00ff}, {"lime", 0x00ff00ff},
    {"fuchsia", 0xff00ffff}, {"white", 0xffffffff},     {"silver", 0xc0c0c0ff}, {"grey", 0x808080ff},
    {"gray", 0x808080ff},    {"black", 0x000000ff},     {"orange", 0xffa500ff}, {"brown", 0xa52a2aff},
    {"maroon", 0x800000ff},  {"green", 0x008000ff},     {"olive", 0x808000ff},  {"navy", 0x000080ff},
    {"teal", 0x008080ff},    {"aqua", 0x00ffffff},      {"magenta", 0xff00ffff},
}};

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// b must already be lower case; only ASCII letters of a are folded.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != b[i]) return false;
  }
  return true;
}

Color32 FromRgba(std::uint32_t v) {
  // Each cast keeps the low 8 bits of the shifted value, so 0xffa500ff becomes (255, 165, 0, 255).
  return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v)};
}

// Digits after '#': one per channel (doubled, so "F" is 0xFF) or two; alpha is optional.
std::optional<Color32> ParseHex(std::string_view digits) {
  const std::size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  const std::size_t per = n <= 4 ? 1 : 2;
  // Alpha stays 255 when the text has only 3 or 6 digits.
  std::uint8_t channels[4] = {0, 0, 0, 255};
  for (std::size_t c = 0; c < n / per; ++c) {
    int value = 0;
    for (std::size_t i = 0; i < per; ++i) {
      const std::optional<int> d = HexDigit(digits[c * per + i]);
      if (!d) return std::nullopt;
      value = value * 16 + *d;
    }
    // Times 17 repeats a single digit: 8 becomes 136, which is 0x88.
    channels[c] = static_cast<std::uint8_t>(per == 1 ? value * 17 : value);
  }
  return Color32(channels[0], channels[1], channels[2], channels[3]);
}

std::string Hex(std::initializer_list<std::uint8_t> bytes) {
  std::string text;
  // Two digits and the terminating zero.
  char pair[3];
  for (std::uint8_t b : bytes) {
    std::snprintf(pair, sizeof pair, "%02X", b);
    text += pair;
  }
  return text;
}

}  // namespace

bool TryParseHtmlString(std::string_view text, Color& color) {
  std::optional<Color32> parsed;
  if (!text.empty() && text[0] == '#') {
    parsed = ParseHex(text.substr(1));
  } else {
    for (const NamedColor& named : kNamedColors)
      if (EqualsIgnoringCase(text, named.name)) parsed = FromRgba(named.rgba);
  }
  if (!parsed) return false;
  // Reached only on success; a failed parse leaves the caller's colour as it was.
  color = *parsed;
  return true;
}

std::string ToHtmlStringRGB(Color color) {
  // The conversion clamps to 0..1 and rounds, so HDR values above 1 come out as FF and 0.5 as 80.
  const Color32 c = color;
  return Hex({c.r, c.g, c.b});
}

std::string ToHtmlStringRGBA(Color color) {
  const Color32 c = color;
  return Hex({c.r, c.g, c.b, c.a});
}

}  // namespace Engine::ColorUtility
