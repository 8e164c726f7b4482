// Text: the plain text label. Its rich-text tags count only when properly closed and nested (see
// RichTextMarkup); by default it wraps at its width. Owned by its GameObject; main thread only.
//
//   auto* title = header->AddComponent<Engine::Text>();
//   title->SetText("<color=#829FFF>이름</color>");
#pragma once

#include "engine/ui/TextGraphic.h"

namespace Engine {

class Text : public TextGraphic {
 public:
  Text() : TextGraphic(RichTextMarkup::Mode::Strict) {}
  Text(const Text& other) = default;
};

}  // namespace Engine
