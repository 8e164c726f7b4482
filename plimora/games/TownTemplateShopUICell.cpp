/*
 * Sells a town template in two stages: a tap checks the balance and opens a confirmation, and
 * confirming starts an asynchronous purchase. Success reloads the coin counter and the user's
 * grounds.
 */
#include "plimora/games/TownTemplateShopUICell.h"

#include "plimora/backend/NetworkManager.h"
#include "plimora/games/TemplateShopPurchase.h"
#include "plimora/games/UserPoint.h"
#include "plimora/ui/PlimoraUIConfirmCancelPopup.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

void TownTemplateShopUICell::OnAssignedModel(const std::shared_ptr<TemplateShopUICellData>& model) {
  TemplateShopUICell::OnAssignedModel(model);
  // Comes after the base call so that it overrides the button state set there for a bought
  // template.
  if (buyButton) buyButton->SetInteractable(true);
}

void TownTemplateShopUICell::OnBuyButtonClicked() {
  const auto* record = Record();
  if (!record) return;
  const UserPoint* coins = UserPoint::Instance();
  if (!coins || !coins->CanUsePoint(record->homeTemplatePriceMCoin)) {
    TemplateShopPurchase::ShowShortBalancePopup();
    return;
  }
  auto* confirm = dynamic_cast<UI::PlimoraUIConfirmCancelPopup*>(
      UI::PlimoraUIManager::Instance().RequestGetPopup(kConfirmPopupName));
  if (!confirm) return;
  // The popup can outlive the cell, so the callback holds a Ref and does nothing once the cell is
  // gone.
  confirm->AddConfirmButtonClicked([self = Engine::Ref<TownTemplateShopUICell>(this)] {
    if (self) self->PurchaseMiboTownTemplate();
  });
  confirm->Show();
}

void TownTemplateShopUICell::PurchaseMiboTownTemplate() {
  if (const auto* record = Record()) Purchase(record->homeTemplateSeqNo).Forget();
}

// Static, with the number passed by value, so the purchase can finish without the cell.
Engine::Task<> TownTemplateShopUICell::Purchase(std::int32_t templateSeqNo) {
  std::optional<Network::MCoin> coins =
      co_await TemplateShopPurchase::Buy(StoreSeqNos::DownTown_TownTemplateStore, templateSeqNo);
  if (!coins) co_return;
  if (UserPoint* counter = UserPoint::Instance()) counter->LoadUserPointData();
  if (Network::NetworkManager* client = Network::NetworkManager::GetInstance()) client->DownloadMyGrounds({}, {});
}

}  // namespace Plimora
