/*
 * Checks the index before reading the table, and ends both failure paths in red, so any number
 * yields a usable colour.
 */
#include "plimora/core/ColorDefine.h"

#include "engine/math/ColorUtility.h"

namespace Plimora {

Engine::Color ColorDefine::InputErrorColor(int errorIndex) {
  if (errorIndex < 0 || errorIndex >= static_cast<int>(RNS_InpErr_Colors.size())) return Engine::Color::red();
  Engine::Color color;
  if (!Engine::ColorUtility::TryParseHtmlString(RNS_InpErr_Colors[errorIndex], color)) return Engine::Color::red();
  return color;
}

}  // namespace Plimora
