// Color32: an RGBA colour in bytes (pixels, html colour texts). A plain value type with exact
// equality; any thread may use it. Converts to and from Color implicitly, as in the engine.
//
//   Engine::Color32 pixel = Engine::Color(0.5f, 0.25f, 1.0f);  // (128, 64, 255, 255)
//   Engine::Color back = pixel;                                 // each byte / 255
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace Engine {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Clamped to 0..1, then rounded half to even.
  Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
  constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  // Truncates towards zero like the engine's byte cast.
  static Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
    return {Mix(x.r, y.r, t), Mix(x.g, y.g, t), Mix(x.b, y.b, t), Mix(x.a, y.a, t)};
  }
  static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

  // Appended piece by piece: "RGBA(" + ... trips a false -Wrestrict in g++ 12 at -O3.
  std::string ToString() const {
    std::string text = "RGBA(";
    text += std::to_string(r), text += ", ", text += std::to_string(g), text += ", ", text += std::to_string(b);
    text += ", ", text += std::to_string(a), text += ')';
    return text;
  }
  friend constexpr bool operator==(Color32, Color32) = default;

 private:
  static std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
  }
  static std::uint8_t Mix(std::uint8_t x, std::uint8_t y, float t) {
    return static_cast<std::uint8_t>(static_cast<int>(x + (y - x) * t));
  }
};

inline std::ostream& operator<<(std::ostream& out, Color32 c) { return out << c.ToString(); }

}  // namespace Engine

template <>
struct std::hash<Engine::Color32> {
  std::size_t operator()(Engine::Color32 c) const noexcept {
    return std::hash<std::uint32_t>{}(std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 |
                                      c.a);
  }
};
