/*
 * Converts colours between sRGB and linear light, and between RGB and HSV. The first pair applies
 * a curve to each colour channel and passes alpha through. RGBToHSV picks the dominant channel and
 * leaves the arithmetic to one shared helper, while HSVToRGB rebuilds the channels from the sixth
 * of the wheel the hue falls in.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <ostream>

namespace Engine {
namespace {

float GammaToLinear(float c) {
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float LinearToGamma(float c) {
  // Negative input takes the straight piece too; pow of a negative base with this exponent would
  // give NaN.
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// offset is the hue sector (0, 2 or 4) of the dominant channel; c1 and c2 follow it round the wheel.
void HSVFromDominant(float offset, float dominant, float c1, float c2, float& h, float& s, float& v) {
  v = dominant;
  // Leaves before the division by v below.
  if (v == 0.0f) {
    h = s = 0.0f;
    return;
  }
  const float diff = v - Mathf::Min(c1, c2);
  if (diff != 0.0f) {
    s = diff / v;
    h = offset + (c1 - c2) / diff;
  } else {
    s = 0.0f;
    h = offset + (c1 - c2);
  }
  // Turns sectors into 0..1. For (1, 0, 0.5) red dominates and h is (0 - 0.5) / 1 = -0.5, then
  // -0.083, which wraps to about 0.917.
  h /= 6.0f;
  if (h < 0.0f) h += 1.0f;
}

}  // namespace

Color Color::linear() const { return {GammaToLinear(r), GammaToLinear(g), GammaToLinear(b), a}; }

Color Color::gamma() const { return {LinearToGamma(r), LinearToGamma(g), LinearToGamma(b), a}; }

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
  // The comparisons are strict, so ties between red and green fall to red, and a grey gets hue 0.
  if (rgb.b > rgb.g && rgb.b > rgb.r)
    HSVFromDominant(4.0f, rgb.b, rgb.r, rgb.g, h, s, v);
  else if (rgb.g > rgb.r)
    HSVFromDominant(2.0f, rgb.g, rgb.b, rgb.r, h, s, v);
  else
    HSVFromDominant(0.0f, rgb.r, rgb.g, rgb.b, h, s, v);
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color c(v, v, v);
  if (s != 0.0f && v != 0.0f) {
    const float sector = h * 6.0f;
    const float whole = std::floor(sector);
    // How far the hue lies into its sector. Hue 0.25 at full s and v gives sector 1.5, t = 0.5 and
    // q = 0.5, so (0.5, 1, 0).
    const float t = sector - whole;
    const float p = v * (1.0f - s), q = v * (1.0f - s * t), u = v * (1.0f - s * (1.0f - t));
    switch (static_cast<int>(whole)) {
      // A hue of exactly 1 gives sector 6 with t = 0, the same red as hue 0. Hues just below 0
      // share sector 5; those further out keep the grey set above.
      case 0: case 6: c = {v, u, p}; break;
      case 1: c = {q, v, p}; break;
      case 2: c = {p, v, u}; break;
      case 3: c = {p, q, v}; break;
      case 4: c = {u, p, v}; break;
      case -1: case 5: c = {v, p, q}; break;
      default: break;
    }
  }
  if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b)};
  return c;
}

std::string Color::ToString() const { return FormatFloats("RGBA", {r, g, b, a}, 3); }

std::ostream& operator<<(std::ostream& out, Color c) { return out << c.ToString(); }

}  // namespace Engine
