// TextStructure: the record a text panel was built from; a save writes the panel's current text and
// look into it. Owned by its object; main thread.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace ZARARezaz {

struct Text;

class TextStructure : public Engine::Component {
 public:
  std::shared_ptr<Text> data;

  TextStructure() = default;
  TextStructure(const TextStructure&) = default;

  // The panel's values into `data` (the font name stays).
  void Refresh() const;
};

}  // namespace ZARARezaz
