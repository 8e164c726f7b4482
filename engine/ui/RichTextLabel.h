// RichTextLabel: the rich-text label, a text kind distinct from the plain Text label (screens find
// "the first rich-text label" apart from "the first plain label"). Its tags count wherever they stand
// (see RichTextMarkup, lenient). Owned by its GameObject; main thread only.
//
//   auto* line = bubble->AddComponent<Engine::RichTextLabel>();
//   line->SetText("<b>bold to the end");
#pragma once

#include "engine/ui/TextGraphic.h"

namespace Engine {

class RichTextLabel : public TextGraphic {
 public:
  RichTextLabel() : TextGraphic(RichTextMarkup::Mode::Lenient) {}
  RichTextLabel(const RichTextLabel& other) = default;
};

}  // namespace Engine
