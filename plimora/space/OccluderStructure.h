// OccluderStructure: the record an occluder object (cube, cylinder, quad, sphere or gas tank template) was built from. Its Refresh writes nothing: a save gives the held
// record the object's placement, name and active flag (StateStructure). Owned by its object; main
// thread.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace ZARARezaz {

struct Occluder;

class OccluderStructure : public Engine::Component {
 public:
  std::shared_ptr<Occluder> data;

  OccluderStructure() = default;
  OccluderStructure(const OccluderStructure&) = default;

  void Refresh() const {}
};

}  // namespace ZARARezaz
