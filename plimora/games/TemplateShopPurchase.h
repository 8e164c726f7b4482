// TemplateShopPurchase: what both template cells do around a purchase: the short-balance popup and
// a purchase call whose refusal or failure reads as no coin record. Stateless; main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/async/Task.h"
#include "plimora/backend/CoinRecords.h"
#include "plimora/games/StoreSeqNos.h"

namespace Plimora::TemplateShopPurchase {

inline constexpr const char* kShortBalanceText = "W코인이 부족합니다";

void ShowShortBalancePopup();
// The coin record of a purchase the backend made, or nothing.
Engine::Task<std::optional<Network::MCoin>> Buy(StoreSeqNos store, std::int32_t templateSeqNo);

}  // namespace Plimora::TemplateShopPurchase
