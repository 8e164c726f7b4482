/*
 * Tables of raw text against expected values for the purchase state and purchase time getters,
 * with malformed and absent text among the rows.
 */
#include "plimora/backend/BhStoreRecords.h"

#include <gtest/gtest.h>

namespace Plimora::Network {
namespace {

using namespace std::chrono;

TEST(BhStoreRecordsTest, PurchaseStateFromItsCode) {
  // The code "55o1" holds a letter o, so it is not a number and must fall to NonType, as the
  // unlisted 9999 does.
  const std::pair<OptionalText, BhStorePurchaseType> cases[] = {
      {"5500", BhStorePurchaseType::Delete},   {"5501", BhStorePurchaseType::Receipt},
      {"5503", BhStorePurchaseType::Reservation}, {"9999", BhStorePurchaseType::NonType},
      {"", BhStorePurchaseType::NonType},       {std::nullopt, BhStorePurchaseType::NonType},
      {"55o1", BhStorePurchaseType::NonType},
  };
  for (const auto& [code, state] : cases) {
    SCOPED_TRACE(code.value_or("(null)"));
    PurchaseDetail purchase;
    purchase.purchaseStatusCode = code;
    EXPECT_EQ(purchase.bhStorePurchaseType(), state);
  }
}

TEST(BhStoreRecordsTest, PurchaseDayFromItsText) {
  // Midnight of the day; rows with a time add hours and minutes to it, and the fraction .123 adds
  // nothing.
  const local_days march5 = local_days(2024y / March / 5);
  const std::pair<OptionalText, std::optional<local_seconds>> cases[] = {
      {"2024-03-05", march5},
      {"2024-03-05T15:30:00", march5 + 15h + 30min},
      {"2024-03-05 15:30", march5 + 15h + 30min},
      {"2024-03-05T15:30:00.123", march5 + 15h + 30min},
      {"2024-02-30", std::nullopt},
      {"2024-3-5", std::nullopt},
      {"2024-03-05T25:00:00", std::nullopt},
      {"2024-03-05X", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& [text, day] : cases) {
    SCOPED_TRACE(text.value_or("(null)"));
    PurchaseDetail purchase;
    purchase.purchaseDatetime = text;
    EXPECT_EQ(purchase.purchaseDate(), day);
  }
}

}  // namespace
}  // namespace Plimora::Network
