#include "apps/devbackend/BhStoreService.h"

#include <gtest/gtest.h>

#include <string>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

class BhStoreServiceTest : public DefaultProfileTest {
 protected:
  nlohmann::json Order(const std::string& item, const std::string& day, const std::string& count = "1") {
    return Post("BhStore/CreateBhStoreItemPurchase", {{"bhStoreSeqNo", "1"},
                                                      {"bhStoreItemSeqNo", item},
                                                      {"bhStoreItemPurchaseStatusCode", "5503"},
                                                      {"purchaseDatetime", day},
                                                      {"bhStoreItemCount", count}});
  }
  nlohmann::json Month(int year, int month) {
    return Post("BhStore/GetMyBhStoreItemPurchase", {{"bhStoreSeqNo", "1"},
                                                     {"purchaseYear", std::to_string(year)},
                                                     {"purchaseMonth", std::to_string(month)}})["result"]["list"];
  }
  nlohmann::json SetStatus(const nlohmann::json& order, const std::string& code) {
    return Post("BhStore/UpdateBhStoreItemPurchase",
                {{"userSeqNo", "1001"},
                 {"bhStoreSeqNo", "1"},
                 {"bhStoreItemSeqNo", std::to_string(order["bhStoreItemSeqNo"].get<int>())},
                 {"purchaseSeqNo", std::to_string(order["purchaseSeqNo"].get<int>())},
                 {"bhStoreItemPurchaseStatusCode", code}});
  }
  static int Code(const nlohmann::json& reply) { return reply.value("code", 0); }
};

TEST_F(BhStoreServiceTest, TheCafeShowsItsMenuAndNotice) {
  const nlohmann::json store = Post("BhStore/GetBhStoreItemList", {{"bhStoreSeqNo", "1"}});
  ASSERT_EQ(Code(store), 200) << store.dump();
  EXPECT_EQ(store["result"]["bhStoreName"], "Marlow");
  EXPECT_FALSE(store["result"]["bhStoreDescriptionContent"].get<std::string>().empty());
  ASSERT_EQ(store["result"]["list"].size(), 3u);
  EXPECT_EQ(store["result"]["list"][0]["bhStoreItemSeqNo"], 101);
  EXPECT_NE(Code(Post("BhStore/GetBhStoreItemList", {{"bhStoreSeqNo", "9"}})), 200);
}

TEST_F(BhStoreServiceTest, AnOrderListsInItsMonthUntilItsOwnerDeletesIt) {
  ASSERT_EQ(Code(Order("102", "2024-05-07")), 200);
  EXPECT_TRUE(Month(2024, 6).empty());
  const nlohmann::json may = Month(2024, 5);
  ASSERT_EQ(may.size(), 1u) << may.dump();
  EXPECT_EQ(may[0]["purchaseDatetime"], "2024-05-07T00:00:00") << "the ordered day at midnight";
  EXPECT_EQ(may[0]["bhStoreItemName"], "카페 라테");

  token = backend.TEST_IssueToken(1002);
  EXPECT_TRUE(Month(2024, 5).empty()) << "the month lists the asker's own orders";
  EXPECT_NE(Code(SetStatus(may[0], "5500")), 200) << "someone else's order stays";
  token = backend.TEST_IssueToken(1001);
  EXPECT_EQ(Code(SetStatus(may[0], "5500")), 200);
  EXPECT_TRUE(Month(2024, 5).empty());
  EXPECT_NE(Code(SetStatus(may[0], "5500")), 200) << "a deleted order is gone";
  EXPECT_EQ(Code(Order("101", "2024-05-07")), 200) << "the day is free again";
}

TEST_F(BhStoreServiceTest, ItRefusesASecondOrderOfADayWithAnHttpErrorAndMessage) {
  ASSERT_EQ(Code(Order("101", "2024-05-07")), 200);
  httplib::Client client("127.0.0.1", backend.Port());
  const auto res = client.Post("/BhStore/CreateBhStoreItemPurchase", {{"Authorization", "Bearer " + token}},
                               httplib::Params{{"bhStoreSeqNo", "1"},
                                               {"bhStoreItemSeqNo", "102"},
                                               {"bhStoreItemPurchaseStatusCode", "5503"},
                                               {"purchaseDatetime", "2024-05-07"},
                                               {"bhStoreItemCount", "1"}});
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, BhStoreService::kOneOrderADayHttpStatus);
  EXPECT_FALSE(nlohmann::json::parse(res->body).value("message", "").empty());
  EXPECT_EQ(Month(2024, 5).size(), 1u);
}

TEST_F(BhStoreServiceTest, ItRefusesMalformedOrders) {
  struct Case {
    const char* item;
    const char* day;
    const char* count;
  };
  for (const Case& c : {Case{"999", "2024-05-07", "1"}, Case{"101", "2024-05-07 00:00:00", "1"},
                        Case{"101", "2024-02-30", "1"}, Case{"101", "2024-05-08", "2"}, Case{"101", "2024-05-09", "0"}}) {
    SCOPED_TRACE(std::string(c.item) + " " + c.day + " " + c.count);
    EXPECT_NE(Code(Order(c.item, c.day, c.count)), 200);
  }
  EXPECT_TRUE(Month(2024, 5).empty());
  EXPECT_TRUE(Month(2024, 2).empty());
  token.clear();
  EXPECT_NE(Code(Order("101", "2024-05-07")), 200);
}

}  // namespace
}  // namespace Plimora::Dev
