/*
 * Picks the backend call that matches the store and turns a thrown refusal into an empty optional,
 * so callers test a value instead of catching.
 */
#include "plimora/games/TemplateShopPurchase.h"

#include <exception>

#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora::TemplateShopPurchase {

void ShowShortBalancePopup() {
  if (UI::PlimoraUICommonPopup* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() |
                                        UI::setContent(kShortBalanceText))
    popup->Show();
}

Engine::Task<std::optional<Network::MCoin>> Buy(StoreSeqNos store, std::int32_t templateSeqNo) {
  Network::MiboNetworkManager& client = Network::MiboNetworkManager::Instance();
  const auto storeNo = static_cast<std::int32_t>(store);
  try {
    // Store 11 takes the home call; any other value, such as 12, falls through to the town call.
    if (store == StoreSeqNos::DownTown_HomeTemplateStore)
      co_return co_await client.SetMCoinHomeTemplatePurchase(storeNo, templateSeqNo);
    // Awaited inside the try block, so an exception raised while the request runs is caught here
    // as well.
    co_return co_await client.SetMCoinTownTemplatePurchase(storeNo, templateSeqNo);
  } catch (const std::exception& refused) {
    Engine::Debug::LogWarning(std::string("[TemplateShop] purchase refused: ") + refused.what());
  }
  co_return std::nullopt;
}

}  // namespace Plimora::TemplateShopPurchase
