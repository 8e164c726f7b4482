// TownTemplateShopUICell: a town template of the town template shop: buying asks for confirmation
// ("TownTemplateConfirmPopup"), then takes the coins and downloads the user's grounds again; its buy
// button stays usable, bought or not. Owned by its GameObject; main thread only.
#pragma once

#include "engine/async/Task.h"
#include "plimora/games/TemplateShopUICell.h"

namespace Plimora {

class TownTemplateShopUICell : public TemplateShopUICell {
 public:
  static constexpr const char* kBlueprintPath = "_Local/Blueprints/UI/TownTemplateShopCellUI";
  static constexpr const char* kConfirmPopupName = "TownTemplateConfirmPopup";
  static constexpr const char* kConfirmPopupPath = "_Local/Blueprints/UI/Popup/TownTemplateConfirmPopup";

  TownTemplateShopUICell() = default;
  TownTemplateShopUICell(const TownTemplateShopUICell& other) = default;

  void OnBuyButtonClicked() override;
  void PurchaseMiboTownTemplate();

 protected:
  void OnAssignedModel(const std::shared_ptr<TemplateShopUICellData>& model) override;

 private:
  static Engine::Task<> Purchase(std::int32_t templateSeqNo);
};

}  // namespace Plimora
