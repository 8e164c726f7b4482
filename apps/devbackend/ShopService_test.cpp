/*
 * Posts shop requests as a client would and checks the JSON replies, covering paging, bundles,
 * item and outfit purchases, and templates. The expected seq nos, prices and balances come from
 * the default profile's data, so a change to that data has to be matched here. Purchases are
 * confirmed by reading the balance and the bought flags back through further requests, and those
 * answers belong to whichever user the current token names.
 */
#include "apps/devbackend/ShopService.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

class ShopServiceTest : public DefaultProfileTest {
 protected:
  // The group is fixed to "2501", so entries of other groups never show up in these pages,
  // whatever the type.
  nlohmann::json Page(const std::string& store, const std::string& type, int pageNo, int perPage) {
    return Post("ItemStore/GetItemStoreContentAssetListByPage", {{"itemStoreSeqNo", store},
                                                                 {"assetGroupCode", "2501"},
                                                                 {"assetTypeCode", type},
                                                                 {"pageNo", std::to_string(pageNo)},
                                                                 {"itemCountPage", std::to_string(perPage)}});
  }
  // The defaults suit a catalogue page; the store list passes its own array and key names.
  // Indexing a const JSON value needs the key to exist, so callers assert the reply code first.
  static std::vector<int> SeqNos(const nlohmann::json& page, const char* list = "purchaseAssetsList",
                                 const char* key = "assetSeqNo") {
    std::vector<int> seqNos;
    for (const auto& entry : page["result"][list]) seqNos.push_back(entry[key]);
    return seqNos;
  }
  // Looks in store 1 only, among the first 100 entries of the type. An item that is not listed
  // fails the test outright; a bare false would let an EXPECT_FALSE pass on a mistyped seq no.
  bool Bought(const std::string& type, int seqNo) {
    const nlohmann::json page = Page("1", type, 1, 100);
    for (const auto& entry : page["result"]["purchaseAssetsList"])
      if (entry["assetSeqNo"] == seqNo) return entry["purchaseAssetsYn"].get<bool>();
    ADD_FAILURE() << seqNo << " is not listed";
    return false;
  }
  int Coins() { return Post("MCoin/GetMCoin", {}).at("result").value("userMCoin", -1); }
  // A reply without a code gives 0, which no check here takes for success.
  static int Code(const nlohmann::json& reply) { return reply.value("code", 0); }
};

TEST_F(ShopServiceTest, TheStoresAndTheirCataloguesComePageByPage) {
  const nlohmann::json stores = Post("ItemStore/GetItemStoreList", {});
  ASSERT_EQ(Code(stores), 200);
  EXPECT_EQ(SeqNos(stores, "itemStore", "itemStoreSeqNo"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Three items at 2 per page make 2 pages, the second with one item; page 3 lies past the end and
  // is still a success with the same totals. Size 10000 is the largest accepted, and a type the
  // store does not carry gives 0 items on 0 pages.
  struct Case {
    std::string store, type;
    int pageNo, perPage;
    std::vector<int> seqNos;
    int total, pages;
  } cases[] = {{"1", "2611", 1, 2, {26111, 26112}, 3, 2}, {"1", "2611", 2, 2, {26113}, 3, 2},
               {"1", "2611", 3, 2, {}, 3, 2},                 {"1", "2611", 1, 10000, {26111, 26112, 26113}, 3, 1},
               {"2", "2611", 1, 10, {}, 0, 0},                {"5", "2612", 1, 10, {56121}, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.store + "/" + c.type + " page " + std::to_string(c.pageNo));
    const nlohmann::json page = Page(c.store, c.type, c.pageNo, c.perPage);
    ASSERT_EQ(Code(page), 200);
    EXPECT_EQ(SeqNos(page), c.seqNos);
    EXPECT_EQ(page["result"]["assetTypeCode"], c.type) << "the shop drops pages of another type";
    EXPECT_EQ(page["result"]["totalItemCount"], c.total);
    EXPECT_EQ(page["result"]["totalPageCount"], c.pages);
  }
  EXPECT_EQ(Page("5", "2612", 1, 10)["result"]["purchaseAssetsList"][0]["registrationUserNickName"], "개발자2");
  // One bad value per case: page 0, size 0, a size one above the limit, and an empty type.
  for (const auto& [type, pageNo, perPage] : {std::tuple{"2611", 0, 10}, std::tuple{"2611", 1, 0},
                                              std::tuple{"2611", 1, 10001}, std::tuple{"", 1, 10}})
    EXPECT_NE(Code(Page("1", type, pageNo, perPage)), 200) << type << " " << pageNo << " " << perPage;
  token = "not-a-token";
  EXPECT_NE(Code(Post("ItemStore/GetItemStoreList", {})), 200);
}

TEST_F(ShopServiceTest, AnItemWithABundleNamesItsServedFileAndOthersAreRefused) {
  auto asset = [this](const char* group, const char* type, const char* seqNo) {
    return Post("ItemStore/GetAndDownloadItemStoreContentAsset",
                {{"assetGroupCode", group}, {"assetTypeCode", type}, {"assetSeqNo", seqNo}});
  };
  const nlohmann::json sofa = asset("2502", "2701", "27011");
  ASSERT_EQ(Code(sofa), 200);
  EXPECT_EQ(sofa["result"]["assetAosFilePath"], "files/bundles/item_2701_27011");
  EXPECT_EQ(sofa["result"]["assetVersionNo"], 1);
  // The request names no store; this number comes from the item found.
  EXPECT_EQ(sofa["result"]["itemStoreSeqNo"], 2);
  EXPECT_FALSE(Page("2", "2701", 1, 10)["result"]["purchaseAssetsList"][0].contains("assetAosFilePath"))
      << "the catalogue lists no bundle";
  // In turn: a listed item that has no bundle, the sofa under the wrong group, and a seq no that
  // does not exist.
  for (const auto& [group, type, seqNo] : {std::tuple{"2501", "2611", "26111"}, std::tuple{"2501", "2701", "27011"},
                                           std::tuple{"2502", "2701", "99999"}})
    EXPECT_NE(Code(asset(group, type, seqNo)), 200) << type << " " << seqNo;
}

TEST_F(ShopServiceTest, APurchaseChargesTheBuyerOnceAndAShortBalanceChargesNothing) {
  ASSERT_EQ(Coins(), 1500);
  const httplib::Params cap = {{"itemStoreSeqNo", "1"}, {"assetGroupCode", "2501"}, {"assetTypeCode", "2601"}, {"assetSeqNo", "26012"}};
  ASSERT_EQ(Code(Post("MCoin/SetMCoinAssetPurchase", cap)), 200);
  EXPECT_EQ(Coins(), 1350);
  EXPECT_TRUE(Bought("2601", 26012));
  EXPECT_NE(Code(Post("MCoin/SetMCoinAssetPurchase", cap)), 200) << "bought already";
  EXPECT_EQ(Coins(), 1350);
  for (const auto& [key, value] : {std::pair{"assetTypeCode", "2602"}, std::pair{"itemStoreSeqNo", "2"},
                                   std::pair{"assetGroupCode", "2502"}, std::pair{"assetSeqNo", "999"}}) {
    // Starts from an order that would succeed and spoils one field, so the refusal can only come
    // from that field. The item differs from the cap because the cap is already bought and would
    // be refused for that alone.
    httplib::Params wrong = {{"itemStoreSeqNo", "1"}, {"assetGroupCode", "2501"}, {"assetTypeCode", "2611"}, {"assetSeqNo", "26111"}};
    wrong.find(key)->second = value;
    EXPECT_NE(Code(Post("MCoin/SetMCoinAssetPurchase", wrong)), 200) << key << " " << value;
  }
  EXPECT_EQ(Coins(), 1350) << "a refused order charges nothing";

  // No plain type field is sent: the type codes 2611 and 2612 sit in the field names.
  const httplib::Params outfit = {{"assetSeqNo_2611", "26113"}, {"assetSeqNo_2612", "26121"},
                                  {"itemStoreSeqNo", "1"}, {"assetGroupCode", "2501"}};
  token = backend.TEST_IssueToken(1002);
  const nlohmann::json shortOfCoins = Post("MCoin/SetMCoinMultiAssetPurchase", outfit);
  // Compares the exact code, since a plain "not 200" would also pass if the order were refused for
  // a wrong item.
  EXPECT_EQ(Code(shortOfCoins), ShopService::kShortBalanceCode);
  EXPECT_FALSE(Bought("2611", 26113));
  EXPECT_FALSE(Bought("2601", 26012)) << "another user's purchase is not this user's";

  token = backend.TEST_IssueToken(1001);
  ASSERT_EQ(Code(Post("MCoin/SetMCoinMultiAssetPurchase", outfit)), 200);
  EXPECT_EQ(Coins(), 1350 - 200 - 100);
  EXPECT_TRUE(Bought("2611", 26113));
  EXPECT_TRUE(Bought("2612", 26121));
  // The first item could be bought on its own; the second spoils the order, which shows that
  // nothing is marked until every field has been accepted.
  httplib::Params mixed = {{"assetSeqNo_2612", "26122"}, {"assetSeqNo_2701", "27011"}, {"itemStoreSeqNo", "1"},
                           {"assetGroupCode", "2501"}};
  EXPECT_NE(Code(Post("MCoin/SetMCoinMultiAssetPurchase", mixed)), 200) << "a home item is no avatar item";
  EXPECT_FALSE(Bought("2612", 26122)) << "a refused order buys none of its items";
}

TEST_F(ShopServiceTest, TemplatesAreListedWithTheBuyersFlagAndBoughtFromTheirStore) {
  // Joins seq no and flag into one text, such as "101N", so a single comparison covers order,
  // numbers and flags. A page size of 1000 brings the whole list at once.
  auto listed = [this](const char* path) {
    std::vector<std::string> flags;
    const nlohmann::json page = Post(path, {{"pageNo", "1"}, {"itemCountPage", "1000"}});
    for (const auto& entry : page["result"]["homeTemplateList"])
      flags.push_back(std::to_string(entry["homeTemplateSeqNo"].get<int>()) + entry["myPurchaseYn"].get<std::string>());
    return flags;
  };
  EXPECT_EQ(listed("ItemStore/GetHomeTemplateListByPage"), (std::vector<std::string>{"101N", "102N", "103N"}));
  const nlohmann::json bought =
      Post("MCoin/SetMCoinHomeTemplatePurchase", {{"itemStoreSeqNo", "11"}, {"homeTemplateSeqNo", "101"}});
  ASSERT_EQ(Code(bought), 200);
  EXPECT_EQ(bought["result"]["userMCoin"], 1000) << "the reply is the balance after it";
  EXPECT_EQ(listed("ItemStore/GetHomeTemplateListByPage"), (std::vector<std::string>{"101Y", "102N", "103N"}));
  // With 1000 coins left, template 103 costs more than the balance.
  EXPECT_EQ(Code(Post("MCoin/SetMCoinHomeTemplatePurchase", {{"itemStoreSeqNo", "11"}, {"homeTemplateSeqNo", "103"}})),
            ShopService::kShortBalanceCode);
  EXPECT_NE(Code(Post("MCoin/SetMCoinTownTemplatePurchase", {{"itemStoreSeqNo", "11"}, {"townTemplateSeqNo", "201"}})), 200)
      << "town templates are sold by their own store";
  ASSERT_EQ(Code(Post("MCoin/SetMCoinTownTemplatePurchase", {{"itemStoreSeqNo", "12"}, {"townTemplateSeqNo", "201"}})), 200);
  EXPECT_EQ(listed("ItemStore/GetTownTemplateListByPage"), (std::vector<std::string>{"201Y", "202N"}));
  // The 1000 coins left after the home template, less 700 for town template 201; the two refused
  // orders in between took nothing.
  EXPECT_EQ(Coins(), 300);
}

}  // namespace
}  // namespace Plimora::Dev
