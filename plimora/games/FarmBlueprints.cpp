/*
 * Registers one builder under each tree kind's path, so the kinds differ here by path alone and
 * BuildTree puts the same parts on each root it is handed.
 */
#include "plimora/games/FarmBlueprints.h"

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "plimora/games/MiboFarmTree.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/games/Soil.h"

namespace Plimora {

void FarmBlueprints::BuildTree(Engine::GameObject& root) {
  auto* tree = root.AddComponent<MiboFarmTree>();
  tree->animatorHandler = root.AddComponent<TreeAnimatorHandler>();
  // Every harvest counts for the farming mission, the fifth for the hard-harvest one.
  for (MissionChallengeCode mission : {MissionChallengeCode::FARMING, MissionChallengeCode::HARVEST_HARD}) {
    // Two components of one type share this object, so the tree holds both in its list.
    auto* interaction = root.AddComponent<MissionInteraction>();
    interaction->challengeCode = static_cast<std::int32_t>(mission);
    tree->missionInteractions.emplace_back(interaction);
  }
}

void FarmBlueprints::Register() {
  // Stops before Cnt, so a new kind placed ahead of Cnt is registered without a change here.
  for (int kind = 0; kind < static_cast<int>(MiboFarmTreeType::Cnt); ++kind)
    Engine::Blueprints::Register(Soil::TreeBlueprintPath(static_cast<MiboFarmTreeType>(kind)), &BuildTree);
}

}  // namespace Plimora
