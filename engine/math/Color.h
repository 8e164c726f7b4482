// Color: an RGBA colour in floats, normally 0..1 (HDR values may exceed 1). A plain value type;
// any thread may use it. Equality is approximate, like Vector4's.
//
//   Engine::Color faded = Engine::Color::Lerp(Engine::Color::white(), Engine::Color::clear(), t);
//   float h, s, v;
//   Engine::Color::RGBToHSV(faded, h, s, v);
#pragma once

#include <cassert>
#include <cstddef>
#include <iosfwd>
#include <string>

#include "engine/math/FloatText.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace Engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  // Implicit both ways, as in the engine.
  constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  constexpr operator Vector4() const { return {r, g, b, a}; }

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  // The engine's yellow is a warm one, not pure (1, 1, 0).
  static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color grey() { return gray(); }

  float& operator[](int i) {
    assert(i >= 0 && i < 4);
    return i == 0 ? r : i == 1 ? g : i == 2 ? b : a;
  }
  float operator[](int i) const {
    assert(i >= 0 && i < 4);
    return i == 0 ? r : i == 1 ? g : i == 2 ? b : a;
  }

  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
  // sRGB to linear and back, per colour channel; alpha stays.
  Color linear() const;
  Color gamma() const;

  static constexpr Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
  // Hue, saturation and value, each 0..1.
  static void RGBToHSV(Color rgb, float& h, float& s, float& v);
  // hdr keeps values above 1 (from v above 1); without it the channels are clamped to 0..1.
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);

  std::string ToString() const;

  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
  friend constexpr Color operator*(float d, Color x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
  friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
  friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
};

std::ostream& operator<<(std::ostream& out, Color c);

}  // namespace Engine

template <>
struct std::hash<Engine::Color> {
  std::size_t operator()(Engine::Color c) const noexcept { return Engine::HashFloats({c.r, c.g, c.b, c.a}); }
};
