#include "plimora/games/FarmBlueprints.h"

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "plimora/games/MiboFarmTree.h"
#include "plimora/games/Soil.h"

namespace Plimora {

void FarmBlueprints::BuildTree(Engine::GameObject& root) {
  auto* tree = root.AddComponent<MiboFarmTree>();
  tree->animatorHandler = root.AddComponent<TreeAnimatorHandler>();
}

void FarmBlueprints::Register() {
  for (int kind = 0; kind < static_cast<int>(MiboFarmTreeType::Cnt); ++kind)
    Engine::Blueprints::Register(Soil::TreeBlueprintPath(static_cast<MiboFarmTreeType>(kind)), &BuildTree);
}

}  // namespace Plimora
