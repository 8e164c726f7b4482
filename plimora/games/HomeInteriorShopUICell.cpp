/*
 * Turns a tap on the buy button into a purchase: the price is checked against the user's coins,
 * the button goes off, and a coroutine places the order, then reloads the coin count if it went
 * through.
 */
#include "plimora/games/HomeInteriorShopUICell.h"

#include "plimora/games/TemplateShopPurchase.h"
#include "plimora/games/UserPoint.h"

namespace Plimora {

void HomeInteriorShopUICell::OnBuyButtonClicked() {
  const auto* record = Record();
  if (!record || (buyButton && !buyButton->interactable())) return;
  const UserPoint* coins = UserPoint::Instance();
  if (!coins || !coins->CanUsePoint(record->homeTemplatePriceMCoin)) {
    TemplateShopPurchase::ShowShortBalancePopup();
    return;
  }
  // Switched off before the coroutine starts, since the early return above relies on this state to
  // turn down a second tap.
  if (buyButton) buyButton->SetInteractable(false);
  Purchase(Engine::Ref<HomeInteriorShopUICell>(this), record->homeTemplateSeqNo).Forget();
}

Engine::Task<> HomeInteriorShopUICell::Purchase(Engine::Ref<HomeInteriorShopUICell> self, std::int32_t templateSeqNo) {
  std::optional<Network::MCoin> coins =
      co_await TemplateShopPurchase::Buy(StoreSeqNos::DownTown_HomeTemplateStore, templateSeqNo);
  // The reload does not need the cell, so the coin count is updated even when the cell was
  // destroyed during the request.
  if (coins)
    if (UserPoint* counter = UserPoint::Instance()) counter->LoadUserPointData();
  // Bought, the button stays off; a failed purchase gives it back.
  if (self && self->buyButton) self->buyButton->SetInteractable(!coins.has_value());
}

}  // namespace Plimora
