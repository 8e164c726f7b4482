// Soil: one planting place of the farm, numbered from 0 in the farm's list. So far the tree it holds
// and the guest's view of a tree the host planted; seeds and growth come with the farm's own work.
// Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/games/MiboFarmTree.h"

namespace Plimora {

class Soil : public Engine::Behaviour {
 public:
  Engine::Ref<MiboFarmTree> tree;

  Soil() = default;
  Soil(const Soil& other) = default;

  // Plants a tree of that type as a guest sees the host's farm: no seed used, nothing sent.
  void PlantTreeForGuest(std::int32_t id, MiboFarmTreeType type) {
    if (!tree) {
      Engine::GameObject* planted = Engine::GameObject::Create("Tree" + std::to_string(id), transform());
      tree = planted->AddComponent<MiboFarmTree>();
      tree->animatorHandler = planted->AddComponent<TreeAnimatorHandler>();
    }
    tree->treeType = type;
    tree->currentLevel = 0;
  }
};

}  // namespace Plimora
