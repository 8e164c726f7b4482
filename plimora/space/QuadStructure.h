// QuadStructure: the record a quad object was built from; a save writes the object's current mesh,
// placement and look into it. Owned by its object; main thread.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace ZARARezaz {

struct Quad;

class QuadStructure : public Engine::Component {
 public:
  std::shared_ptr<Quad> quad;

  QuadStructure() = default;
  explicit QuadStructure(std::shared_ptr<Quad> quad) : quad(std::move(quad)) {}
  QuadStructure(const QuadStructure&) = default;

  std::shared_ptr<Quad> Refresh() const;
};

}  // namespace ZARARezaz
