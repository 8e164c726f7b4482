/*
 * Checks the manager against a scripted or default development backend: the order of month
 * refreshes, what failures leave behind, the fields sent for orders and cancellations, and the
 * reading of the store record. The manager is one object for the whole process, so the fixture
 * resets it around each test. Calls are awaited to their end, and then both the returned value and
 * the recorded requests are examined.
 */
#include "plimora/campus/CafeMarlowManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "plimora/backend/MiboNetworkManagerTesting.h"
#include "plimora/backend/PlimoraExceptionExtensions.h"

namespace Plimora {
namespace {

using namespace std::chrono;
using Network::Reply;

constexpr const char* kMonthPath = "BhStore/GetMyBhStoreItemPurchase";
constexpr const char* kOrderPath = "BhStore/CreateBhStoreItemPurchase";

class CafeMarlowManagerTest : public Network::MiboNetworkManagerTest {
 protected:
  void SetUp() override {
    MiboNetworkManagerTest::SetUp();
    Cafe().TEST_Reset();
    SignIn();
  }
  void TearDown() override {
    Cafe().TEST_Reset();
    MiboNetworkManagerTest::TearDown();
  }
  static CafeMarlowManager& Cafe() { return CafeMarlowManager::Instance(); }
  // Midnight unless an hour is given, which is how the backend's order dates read back.
  static local_seconds Day(int year, unsigned month, unsigned day, int hour = 0) {
    return local_days(year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)}) + hours(hour);
  }
  // Builds a month's answer with one order for each day given, numbered from 1 and all for item
  // 101. The year is fixed at 2024, so the days should lie in it.
  static Reply MonthReply(int month, std::vector<std::string> days) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    int seqNo = 1;
    for (const std::string& day : days)
      list.push_back({{"purchaseSeqNo", seqNo++}, {"purchaseDatetime", day + "T00:00:00"}, {"bhStoreItemSeqNo", 101},
                      {"bhStoreItemName", "아메리카노"}, {"purchaseStatusCode", "5503"}, {"purchaseStatusCodeName", "예약"}});
    return Reply::Envelope(200, "ok", {{"bhStoreSeqNo", 1}, {"purchaseYear", 2024}, {"purchaseMonth", month},
                                       {"purchaseCount", list.size()}, {"list", list}});
  }
};

// Without the gate the slow May answer would land last and be the one kept.
TEST_F(CafeMarlowManagerTest, RefreshesStartedTogetherRunInTurnAndTheLastOneIsKept) {
  EXPECT_FALSE(Cafe().WaitForGetPurchaseList().has_value());
  // May is answered late and June at once, so the answers would arrive in the wrong order if both
  // requests were sent together.
  backend.Script(kMonthPath, MonthReply(5, {"2024-05-07", "2024-05-08"}).WithDelay(300ms));
  backend.Script(kMonthPath, MonthReply(6, {"2024-06-03"}));
  Engine::Task<CafeMarlowManager::PurchaseList> may = Cafe().UpdatePurchaseList(2024, 5);
  // Started before May is awaited, so it finds May's gate still closed and has to wait for it.
  Engine::Task<CafeMarlowManager::PurchaseList> june = Cafe().UpdatePurchaseList(2024, 6);
  // Each caller gets its own month's list, although the stored one is replaced by June's single
  // order afterwards.
  EXPECT_EQ(Await(may).size(), 2u);
  ASSERT_EQ(Await(june).size(), 1u);
  ASSERT_EQ(Cafe().PurchaseDetails().size(), 1u);
  EXPECT_EQ(Cafe().PurchaseDetails()[0].purchaseDate(), Day(2024, 6, 3));
  ASSERT_TRUE(Cafe().WaitForGetPurchaseList().has_value());
  EXPECT_TRUE(Cafe().WaitForGetPurchaseList()->IsCompleted());
  const std::vector<Plimora::Dev::RecordedRequest> sent = backend.Requests(kMonthPath);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].Field("purchaseMonth"), "5");
  EXPECT_EQ(sent[1].Field("purchaseMonth"), "6");
  EXPECT_EQ(sent[1].Field("bhStoreSeqNo"), "1");
}

TEST_F(CafeMarlowManagerTest, AFailedOrEmptyMonthLeavesNoOrdersAndOpensTheGate) {
  // A server error, a valid month without orders, and an answer that cannot be parsed must all end
  // alike.
  for (const Reply& reply : {Reply::HttpError(500, 500, "down"), MonthReply(5, {}), Reply::NotJson()}) {
    backend.Script(kMonthPath, MonthReply(5, {"2024-05-07"}));
    // A month with one order is loaded first, so that the empty list below proves that old orders
    // are cleared and not merely that none were there.
    ASSERT_EQ(Await(Cafe().UpdatePurchaseList(2024, 5)).size(), 1u);
    // Takes away the good answer, so that the next request meets the one under test.
    backend.ClearScripts();
    backend.Script(kMonthPath, reply);
    EXPECT_TRUE(Await(Cafe().UpdatePurchaseList(2024, 5)).empty());
    EXPECT_TRUE(Cafe().PurchaseDetails().empty());
    EXPECT_TRUE(Cafe().WaitForGetPurchaseList()->IsCompleted());
    backend.ClearScripts();
  }
}

TEST_F(CafeMarlowManagerTest, AnOrderIsForTheDayAloneAndCancellingTakesItOffTheMonth) {
  int errors = 0;
  // Ordered for 15:00 on 7 May; the request carries the date alone, and the order reads back at
  // midnight.
  EXPECT_TRUE(Await(Cafe().CreateBhStoreItemPurchase(102, Day(2024, 5, 7, 15), [&](std::exception_ptr) { ++errors; })));
  const Plimora::Dev::RecordedRequest sent = backend.Requests(kOrderPath).back();
  EXPECT_EQ(sent.Field("purchaseDatetime"), "2024-05-07");
  EXPECT_EQ(sent.Field("bhStoreItemCount"), "1");
  EXPECT_EQ(sent.Field("bhStoreItemPurchaseStatusCode"), "5503");
  EXPECT_EQ(sent.Field("bhStoreSeqNo"), "1");
  EXPECT_EQ(errors, 0);

  const CafeMarlowManager::PurchaseList may = Await(Cafe().UpdatePurchaseList(2024, 5));
  ASSERT_EQ(may.size(), 1u);
  EXPECT_EQ(may[0].purchaseDate(), Day(2024, 5, 7)) << "the ordered day at midnight";
  EXPECT_EQ(may[0].bhStoreItemSeqNo, 102);

  EXPECT_TRUE(Await(Cafe().DeleteBhStoreItemPurchase(may[0].bhStoreItemSeqNo, may[0].purchaseSeqNo)));
  // Cancelling is a status change on the existing order: 5500 here, where the reservation was sent
  // with 5503.
  EXPECT_EQ(backend.Requests("BhStore/UpdateBhStoreItemPurchase").back().Field("bhStoreItemPurchaseStatusCode"), "5500");
  EXPECT_TRUE(Await(Cafe().UpdatePurchaseList(2024, 5)).empty());
  // The numbers come from the list fetched before the cancellation, so this names an order that is
  // already cancelled.
  EXPECT_FALSE(Await(Cafe().DeleteBhStoreItemPurchase(may[0].bhStoreItemSeqNo, may[0].purchaseSeqNo)))
      << "the backend refuses a second cancellation";
}

// The second order of a day is the dev backend's own refusal, an HTTP error answer.
TEST_F(CafeMarlowManagerTest, ARefusedOrderHandsTheBackendsAnswerToTheCallbackAndYieldsFalse) {
  // Takes up the day, so that the next order is refused.
  ASSERT_TRUE(Await(Cafe().CreateBhStoreItemPurchase(101, Day(2024, 5, 7), {})));
  std::optional<Network::PlimoraDataBase<>> answer;
  int errors = 0;
  // Another item on the same day, which shows that the limit is by day. The callback receives an
  // exception, from which the backend's answer is read back.
  EXPECT_FALSE(Await(Cafe().CreateBhStoreItemPurchase(102, Day(2024, 5, 7), [&](std::exception_ptr error) {
    ++errors;
    Network::PlimoraExceptionExtensions::TryReadFailedRequest(error, answer);
  })));
  EXPECT_EQ(errors, 1);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->message, "하루에 한 번만 예약할 수 있습니다.");

  // The connection is dropped with no answer. The 9th has no order yet, so the daily limit cannot
  // be the cause of the failure.
  backend.Script(kOrderPath, Reply::Drop());
  errors = 0;
  EXPECT_FALSE(Await(Cafe().CreateBhStoreItemPurchase(101, Day(2024, 5, 9), [&](std::exception_ptr) { ++errors; })));
  EXPECT_EQ(errors, 1) << "a transport error reaches the callback too";
}

TEST_F(CafeMarlowManagerTest, TheMenuAndNoticeComeFromTheStoreRecord) {
  const std::optional<std::vector<Network::BhstoreDetail>> menu = Await(Cafe().GetBhStoreItemList());
  ASSERT_TRUE(menu.has_value());
  ASSERT_EQ(menu->size(), 3u);
  EXPECT_EQ((*menu)[0].bhStoreItemName, "아메리카노");
  const std::optional<std::optional<std::string>> notice = Await(Cafe().GetBhStoreNotice());
  ASSERT_TRUE(notice.has_value() && notice->has_value());
  EXPECT_NE((*notice)->find("카운터"), std::string::npos);

  backend.Script("BhStore/GetBhStoreItemList",
                 Reply::Envelope(200, "ok", {{"bhStoreSeqNo", 1}, {"bhStoreDescriptionContent", ""}, {"list", nlohmann::ordered_json::array()}}));
  const std::optional<std::optional<std::string>> none = Await(Cafe().GetBhStoreNotice());
  // The outer value is present because the store was read; the inner one is missing because its
  // notice is empty.
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->has_value()) << "an empty notice is no notice";

  // Now the store itself is unreadable, so the outer value is missing. Each getter fetches the
  // record for itself, and both must report the failure.
  backend.Script("BhStore/GetBhStoreItemList", Reply::HttpError(500, 500, "down"));
  EXPECT_FALSE(Await(Cafe().GetBhStoreItemList()).has_value());
  EXPECT_FALSE(Await(Cafe().GetBhStoreNotice()).has_value());
}

}  // namespace
}  // namespace Plimora
