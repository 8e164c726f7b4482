// MiboFarmTree: a tree planted in a farm soil: its growth level and its animator. So far only what
// the session's replays read; growing comes with the farm's own work. Owned by its GameObject; main
// thread only.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/games/MiboFarmTreeType.h"
#include "plimora/games/TreeAnimatorHandler.h"

namespace Plimora {

class MiboFarmTree : public Engine::Behaviour {
 public:
  std::int32_t currentLevel = 0;
  MiboFarmTreeType treeType = MiboFarmTreeType::Coffee;
  Engine::Ref<TreeAnimatorHandler> animatorHandler;

  MiboFarmTree() = default;
  MiboFarmTree(const MiboFarmTree& other) = default;
};

}  // namespace Plimora
