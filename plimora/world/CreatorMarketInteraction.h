// CreatorMarketInteraction: the "Buy" button of a creator market's NPC, shown only while that market
// is open; a click opens the item or the furniture market's shop. Owned by its GameObject, below the
// NPC; main thread only.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "plimora/world/CreatorMarketNPC.h"
#include "plimora/world/TownActionUICanvasButtonInteraction.h"

namespace Plimora {

class CreatorMarketInteraction : public TownActionUICanvasButtonInteraction {
 public:
  static constexpr const char* kItemShopPanel = "CreatorItemMarketShopUI";
  static constexpr const char* kFurnitureShopPanel = "CreatorFurnitureMarketShopUI";

  std::string actionButtonName() const override { return "Buy"; }
  void Init() override;
  void OnStartInteraction() override {
    if (IsOpen()) TownActionUICanvasButtonInteraction::OnStartInteraction();
  }
  // A market that closed while the player stood at it still takes its button away.
  void OnFinshInteraction() override {
    if (IsStarted()) TownActionUICanvasButtonInteraction::OnFinshInteraction();
  }
  void OnButtonClicked() override;
  // The panel a click opens; empty for no market.
  std::string ShopPanelName() const;

 private:
  bool IsOpen() const { return creatorNPC && creatorNPC->GetServerStatusCode() == ServerStatusCodes::Normal; }

  Engine::Ref<CreatorMarketNPC> creatorNPC;
};

}  // namespace Plimora
