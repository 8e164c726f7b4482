// HomeInteriorShopUICell: a home template of the home interior shop: buying takes the price in coins
// at once; a bought template keeps its buy button disabled. Owned by its GameObject; main thread only.
#pragma once

#include "engine/async/Task.h"
#include "plimora/games/TemplateShopUICell.h"

namespace Plimora {

class HomeInteriorShopUICell : public TemplateShopUICell {
 public:
  static constexpr const char* kBlueprintPath = "_Local/Blueprints/UI/HomeInteriorShopCellUI";

  HomeInteriorShopUICell() = default;
  HomeInteriorShopUICell(const HomeInteriorShopUICell& other) = default;

  // The button stays disabled while the purchase runs, so a second tap cannot buy twice.
  void OnBuyButtonClicked() override;

 private:
  static Engine::Task<> Purchase(Engine::Ref<HomeInteriorShopUICell> self, std::int32_t templateSeqNo);
};

}  // namespace Plimora
