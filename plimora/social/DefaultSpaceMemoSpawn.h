// DefaultSpaceMemoSpawn: the marker on the memo creator furniture where a family home's default
// memo stands. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace Plimora {

class DefaultSpaceMemoSpawn : public Engine::Behaviour {
 public:
  DefaultSpaceMemoSpawn() = default;
  DefaultSpaceMemoSpawn(const DefaultSpaceMemoSpawn& other) = default;

  Engine::Vector3 pos() const { return transform()->position(); }
};

}  // namespace Plimora
