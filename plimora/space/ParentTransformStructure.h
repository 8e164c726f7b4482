// ParentTransformStructure: the record of an empty parent node, written back as it was read. Its Refresh writes nothing: a save gives the held
// record the object's placement, name and active flag (StateStructure). Owned by its object; main
// thread.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace ZARARezaz {

struct ParentTransform;

class ParentTransformStructure : public Engine::Component {
 public:
  std::shared_ptr<ParentTransform> data;

  ParentTransformStructure() = default;
  ParentTransformStructure(const ParentTransformStructure&) = default;

  void Refresh() const {}
};

}  // namespace ZARARezaz
