/*
 * Builds the text of a float tuple, one value at a time.
 */
#include "engine/math/FloatText.h"

#include <cstdio>

namespace Engine {

std::string FormatFloats(const char* prefix, std::initializer_list<float> values, int decimals) {
  std::string text = prefix;
  text += '(';
  // A sign, 39 integer digits and the point leave room for 22 decimals; snprintf cuts longer text.
  char buffer[64];
  bool first = true;
  for (float v : values) {
    if (!first) text += ", ";
    first = false;
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(v));
    text += buffer;
  }
  text += ')';
  return text;
}

}  // namespace Engine
