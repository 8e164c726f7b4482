// CheckPointStructure: the record a check-point object was built from; its name stays in the record only. Its Refresh writes nothing: a save gives the held
// record the object's placement, name and active flag (StateStructure). Owned by its object; main
// thread.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace ZARARezaz {

struct CheckPoint;

class CheckPointStructure : public Engine::Component {
 public:
  std::shared_ptr<CheckPoint> data;

  CheckPointStructure() = default;
  CheckPointStructure(const CheckPointStructure&) = default;

  void Refresh() const {}
};

}  // namespace ZARARezaz
