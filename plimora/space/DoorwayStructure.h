// DoorwayStructure: the record a door, window or glass object was built from, carried by every doorway template. Its Refresh writes nothing: a save gives the held
// record the object's placement, name and active flag (StateStructure). Owned by its object; main
// thread.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace ZARARezaz {

struct Doorway;

class DoorwayStructure : public Engine::Component {
 public:
  std::shared_ptr<Doorway> data;

  DoorwayStructure() = default;
  DoorwayStructure(const DoorwayStructure&) = default;

  void Refresh() const {}
};

}  // namespace ZARARezaz
