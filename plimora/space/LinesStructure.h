// LinesStructure: the record a poly-line object was built from; a save writes the line renderer's
// current vertices and look into it. Owned by its object; main thread.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace ZARARezaz {

struct Lines;

class LinesStructure : public Engine::Component {
 public:
  std::shared_ptr<Lines> data;

  LinesStructure() = default;
  LinesStructure(const LinesStructure&) = default;

  void Refresh() const;
};

}  // namespace ZARARezaz
