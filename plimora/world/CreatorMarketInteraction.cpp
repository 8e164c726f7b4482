/*
 * Finds the market NPC above the button and, on a click, opens the shop panel that fits the NPC's
 * market type.
 */
#include "plimora/world/CreatorMarketInteraction.h"

#include "engine/core/GameObject.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

void CreatorMarketInteraction::Init() {
  creatorNPC = gameObject()->GetComponentInParent<CreatorMarketNPC>(true);
  TownActionUICanvasButtonInteraction::Init();
}

std::string CreatorMarketInteraction::ShopPanelName() const {
  if (!creatorNPC) return {};
  switch (creatorNPC->creatorMarketType) {
    case CreatorMarketNPC::CreatorMarketTypes::Item: return kItemShopPanel;
    case CreatorMarketNPC::CreatorMarketTypes::Furniture: return kFurnitureShopPanel;
  }
  // Reached for a type outside the two, such as 7; the empty name makes the click do nothing.
  return {};
}

void CreatorMarketInteraction::OnButtonClicked() {
  const std::string panel = ShopPanelName();
  if (!panel.empty()) UI::PlimoraUIManager::Instance().RequestGetUI(panel, true);
}

}  // namespace Plimora
