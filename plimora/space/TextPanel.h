// TextPanel: the rich-text panel a text state shows in the space: its text, style bits, size,
// alignment flags, colours, outline and line spacing, as data a renderer draws in the panel's
// rectangle (the object's RectTransform). Owned by its object; main thread.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace ZARARezaz {

class TextPanel : public Engine::Component {
 public:
  std::string text;
  std::int32_t fontStyle = 0;  // the bit set of Text::fontStyle
  float fontSize = 36;
  std::int32_t alignment = 257;  // top left
  Engine::Color color = Engine::Color(1, 1, 1, 1);
  float outlineWidth = 0;
  Engine::Color32 outlineColor = Engine::Color32(0, 0, 0, 255);
  float lineSpacing = 0;

  TextPanel() = default;
  TextPanel(const TextPanel&) = default;
};

}  // namespace ZARARezaz
