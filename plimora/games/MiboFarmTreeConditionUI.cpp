/*
 * Fits the condition screen to one tree: UpdateButtonEvent points the four buttons at its care and
 * harvest methods, and UpdateButtonInteractable shows which of them apply now.
 */
#include "plimora/games/MiboFarmTreeConditionUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/games/MiboFarmTree.h"

namespace Plimora {

void MiboFarmTreeConditionUI::ClearEvents() {
  for (Engine::Button* button : {_waterButton.get(), _killbugButton.get(), _healButton.get(), _harvestButton.get()})
    if (button) button->onClick.RemoveAllListeners();
}

void MiboFarmTreeConditionUI::UpdateButtonEvent(MiboFarmTree& tree) {
  // Listeners add up, so without clearing first a second update would run the action twice per
  // click, or still act on the former tree.
  ClearEvents();
  const Engine::Ref<MiboFarmTree> target(&tree);
  const std::pair<Engine::Button*, void (MiboFarmTree::*)()> actions[] = {{_waterButton.get(), &MiboFarmTree::OnWater},
                                                                          {_killbugButton.get(), &MiboFarmTree::OnKillBug},
                                                                          {_healButton.get(), &MiboFarmTree::OnHeal},
                                                                          {_harvestButton.get(), &MiboFarmTree::OnHarvest}};
  for (const auto& [button, action] : actions)
    if (button)
      button->onClick.AddListener([target, action = action] {
        if (target) (target.get()->*action)();
      });
}

void MiboFarmTreeConditionUI::UpdateButtonInteractable(MiboFarmTreeType type, const TreeCondition& condition,
                                                       bool fullyGrown, bool harvested) {
  if (_waterButton) _waterButton->SetInteractable(condition.IsWithered);
  if (_killbugButton) _killbugButton->SetInteractable(condition.IsDamaged);
  if (_healButton) _healButton->SetInteractable(condition.IsSick);
  for (Engine::Button* care : {_waterButton.get(), _killbugButton.get(), _healButton.get()}) {
    if (!care) continue;
    care->gameObject()->SetActive(!fullyGrown);
    // A button's surrounding group is hidden with it, unless that parent is this screen itself,
    // which would take the harvest button away too.
    if (Engine::Transform* group = care->transform()->parent(); group && group != transform())
      group->gameObject()->SetActive(!fullyGrown);
  }
  if (_treeTypeIcon)
    _treeTypeIcon->SetSprite(
        ResourceManager::LoadSprite(std::string(kIconFolder) + std::string(MiboFarmTreeTypeName(type)), ".png"));
  // Care and harvest exclude each other: at level 5 the care buttons go and this one appears until
  // the harvest begins.
  if (_harvestButton) _harvestButton->gameObject()->SetActive(fullyGrown && !harvested);
}

}  // namespace Plimora
