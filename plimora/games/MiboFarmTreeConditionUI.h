// MiboFarmTreeConditionUI: the farm's care and harvest buttons for the selected tree: water, kill
// bug and heal usable only for the matching condition and shown only before the tree is fully
// grown, harvest shown only for a grown tree not yet harvested, and the tree kind's icon. Owned by
// its GameObject in the farm; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "plimora/games/MiboFarmTreeType.h"
#include "plimora/games/TreeCondition.h"

namespace Plimora {

class MiboFarmTree;

class MiboFarmTreeConditionUI : public Engine::Behaviour {
 public:
  static constexpr const char* kIconFolder = "Sprites/MiboFarm/";

  Engine::Ref<Engine::Button> _waterButton, _killbugButton, _healButton, _harvestButton;
  Engine::Ref<Engine::Image> _treeTypeIcon;

  MiboFarmTreeConditionUI() = default;
  MiboFarmTreeConditionUI(const MiboFarmTreeConditionUI& other) = default;

  // The four buttons act on that tree.
  void UpdateButtonEvent(MiboFarmTree& tree);
  void ClearEvents();
  void UpdateButtonInteractable(MiboFarmTreeType type, const TreeCondition& condition, bool fullyGrown,
                                bool harvested);
};

}  // namespace Plimora
