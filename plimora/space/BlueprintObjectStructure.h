// BlueprintObjectStructure: the record of a furniture object, with its creator-asset fields. Its Refresh writes nothing: a save gives the held
// record the object's placement, name and active flag (StateStructure). Owned by its object; main
// thread.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace ZARARezaz {

struct BlueprintObject;

class BlueprintObjectStructure : public Engine::Component {
 public:
  std::shared_ptr<BlueprintObject> data;

  BlueprintObjectStructure() = default;
  BlueprintObjectStructure(const BlueprintObjectStructure&) = default;

  void Refresh() const {}
};

}  // namespace ZARARezaz
