// ColorUtility: html colour texts to colours and back. Stateless; any thread may call it.
// Accepted texts: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case) and the
// names red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver, grey,
// gray, black, orange, brown, maroon, green, olive, navy, teal, aqua, magenta (any case).
//
//   Engine::Color tint;
//   if (!Engine::ColorUtility::TryParseHtmlString("#829FFF", tint)) tint = Engine::Color::white();
//   std::string hex = Engine::ColorUtility::ToHtmlStringRGB(tint);  // "829FFF"
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace Engine::ColorUtility {

// False for any other text, leaving color as it was.
bool TryParseHtmlString(std::string_view text, Color& color);
// Six upper-case hex digits without '#', each channel clamped and rounded to a byte.
std::string ToHtmlStringRGB(Color color);
// Eight digits, alpha last.
std::string ToHtmlStringRGBA(Color color);

}  // namespace Engine::ColorUtility
