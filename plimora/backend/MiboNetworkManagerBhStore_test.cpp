/*
 * Runs the store operations of the client against a scripted backend. A table pairs each operation
 * with the reply to play, the fields that must be sent and the value that must come back, and the
 * shared fixture plays its rows. One more test covers the order inside the menu call, where the
 * log line must come before the refusal.
 */
#include <gtest/gtest.h>

#include "plimora/backend/EndpointTableTesting.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;
using namespace std::chrono;

// The description doubles as the marker that the logging test looks for, so the two texts must
// change together.
const Json kMenu = {{"bhStoreSeqNo", 1},
                    {"bhStoreName", "Marlow"},
                    {"bhStoreDescriptionContent", "오늘은 휴무입니다"},
                    {"bhStorePurchaseExpiryDayCount", "7"},
                    {"list", Json::array({{{"bhStoreItemSeqNo", 7},
                                           {"bhStoreItemName", "라떼"},
                                           {"bhStoreItemPriceNo", 3000},
                                           {"bhStoreItemMaxCount", 2}}})}};
// Kept apart from the month because the two month rows play the whole month but expect only this
// list back.
const Json kPurchases = Json::array({{{"purchaseSeqNo", 90},
                                      {"purchaseDatetime", "2024-03-05T00:00:00"},
                                      {"bhStoreItemSeqNo", 7},
                                      {"purchaseStatusCode", "5503"}}});
const Json kMonth = {{"bhStoreSeqNo", 1}, {"purchaseYear", 2024}, {"purchaseMonth", 3}, {"purchaseCount", 1},
                     {"list", kPurchases}};

std::vector<EndpointRow> BhStoreRows() {
  // The expected values are text, as form fields are: month 3 is sent as "3", without a leading
  // zero.
  const std::vector<SentField> month = {{"bhStoreSeqNo", "1"}, {"purchaseYear", "2024"}, {"purchaseMonth", "3"}};
  // What a 200 without a result leads to differs by row: the menu returns nothing, the two writes
  // still give true, and the two month queries throw.
  return {
      {"GetBhStoreItemList", "BhStore/GetBhStoreItemList", ErrorKind::Action, kMenu, {{"bhStoreSeqNo", "1"}}, {},
       kMenu, WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetBhStoreItemList(BhStoreType::Marlow, c.errors.Action())); }},
      {"CreateBhStoreItemPurchase", "BhStore/CreateBhStoreItemPurchase", ErrorKind::Exception, nullptr,
       {{"bhStoreSeqNo", "1"},
        {"bhStoreItemSeqNo", "7"},
        {"bhStoreItemPurchaseStatusCode", "5503"},
        {"purchaseDatetime", "2024-03-05"},
        {"bhStoreItemCount", "1"}},
       {}, true, WithoutResult::True,
       [](RowContext c) {
         // The hour and minute make the row prove that the time is dropped: 15:30 has to arrive as
         // the bare "2024-03-05".
         const local_seconds afternoon = local_days(2024y / March / 5) + 15h + 30min;
         return Yielding(c.client.CreateBhStoreItemPurchase(BhStoreType::Marlow, 7, BhStorePurchaseType::Reservation,
                                                            afternoon, 1, c.errors.Exception()));
       },
       Refusal::ToCallback},
      {"GetMyBhStoreItemPurchase", "BhStore/GetMyBhStoreItemPurchase", ErrorKind::Action, kMonth, month, {},
       kPurchases, WithoutResult::Throws,
       [](RowContext c) {
         return Yielding(c.client.GetMyBhStoreItemPurchase(BhStoreType::Marlow, 2024, 3, c.errors.Action()));
       }},
      {"UpdateBhStoreItemPurchase", "BhStore/UpdateBhStoreItemPurchase", ErrorKind::Action,
       Json::array({"90"}),
       {{"userSeqNo", "1001"},
        {"bhStoreSeqNo", "1"},
        {"bhStoreItemSeqNo", "7"},
        {"purchaseSeqNo", "90"},
        {"bhStoreItemPurchaseStatusCode", "5500"}},
       {}, true, WithoutResult::True,
       [](RowContext c) {
         // The user's number is not an argument here, yet "1001" is expected among the fields,
         // since the client adds it by itself.
         return Yielding(c.client.UpdateBhStoreItemPurchase(BhStoreType::Marlow, 7, 90, BhStorePurchaseType::Delete,
                                                            c.errors.Action()));
       }},
      {"GetBhStoreItemPurchase", "BhStore/GetBhStoreItemPurchase", ErrorKind::Action, kMonth, month, {}, kPurchases,
       WithoutResult::Throws,
       [](RowContext c) {
         return Yielding(c.client.GetBhStoreItemPurchase(BhStoreType::Marlow, 2024, 3, c.errors.Action()));
       }},
  };
}

class MiboNetworkManagerBhStoreTest : public EndpointTableTest {};

TEST_F(MiboNetworkManagerBhStoreTest, EveryOperationInEverySituation) { RunEverySituation(BhStoreRows()); }

// The menu is logged even when its code is refused.
TEST_F(MiboNetworkManagerBhStoreTest, TheMenuIsLoggedBeforeItsCodeIsJudged) {
  // The refusal carries a full menu, so the reply has something to log as well as a code to
  // reject.
  backend.Script("BhStore/GetBhStoreItemList", Reply::Envelope(403, "closed", kMenu));
  // Must exist before the call, or the menu line would be missed.
  Engine::LogCapture log;
  auto menu = Client().GetBhStoreItemList(BhStoreType::Marlow);
  // The menu did arrive, but the 403 keeps it from the caller.
  EXPECT_FALSE(Await(std::move(menu)).has_value());
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "오늘은 휴무입니다"));
  // The refusal is logged as an error of its own, next to the plain log line that holds the menu.
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[403] : closed"));
}

}  // namespace
}  // namespace Plimora::Network
