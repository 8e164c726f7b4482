/*
 * Checks the item store's page endpoint against the items seeded by the default profile. The table
 * test covers filters and page limits and then repeats one request as another user; the second
 * test sends bad pages and a bad token. Page builds the request and SeqNos reduces a reply to its
 * item numbers, so expectations are short lists in file order.
 */
#include "apps/devbackend/ItemStoreService.h"

#include <gtest/gtest.h>

#include <vector>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

class ItemStoreServiceTest : public DefaultProfileTest {
 protected:
  nlohmann::json Page(const std::string& group, const std::string& type, int pageNo, int perPage) {
    return Post("ItemStore/GetMyContentAssetListByPageV2", {{"assetGroupCode", group},
                                                            {"assetTypeCode", type},
                                                            {"pageNo", std::to_string(pageNo)},
                                                            {"itemCountPage", std::to_string(perPage)}});
  }
  // Expects a successful reply: operator[] on a const JSON value requires the key to exist, so
  // callers check the code first where it is in doubt.
  static std::vector<int> SeqNos(const nlohmann::json& reply) {
    std::vector<int> seqNos;
    for (const auto& item : reply["result"]["purchaseAssetsList"]) seqNos.push_back(item["assetSeqNo"]);
    return seqNos;
  }
};

TEST_F(ItemStoreServiceTest, TheDefaultProfileGivesEveryUserThePetsItemsOfEachSlotPageByPage) {
  struct Case {
    std::string group, type;
    int pageNo, perPage;
    std::vector<int> seqNos;
    int total;
  };
  // Two items of type 7202 at one per page put 2202 on page 2 and nothing on page 3, while the
  // total stays 2. An empty group filters by type alone; a group or type without items succeeds
  // with a total of 0.
  const Case cases[] = {{"2502", "7201", 1, 12, {2101, 2102}, 2}, {"2502", "7202", 1, 12, {2201, 2202}, 2},
                        {"2502", "7203", 1, 12, {2301, 2302}, 2}, {"2502", "7204", 1, 12, {2401, 2402}, 2},
                        {"2502", "7202", 2, 1, {2202}, 2},       {"2502", "7202", 3, 1, {}, 2},
                        {"", "7204", 1, 12, {2401, 2402}, 2},     {"2501", "7202", 1, 12, {}, 0},
                        {"2502", "1101", 1, 12, {}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group + "/" + c.type + " page " + std::to_string(c.pageNo));
    const nlohmann::json reply = Page(c.group, c.type, c.pageNo, c.perPage);
    // A fatal assertion, because the lines below read members that a refused reply need not have.
    ASSERT_EQ(reply.value("code", 0), 200);
    EXPECT_EQ(SeqNos(reply), c.seqNos);
    EXPECT_EQ(reply["result"]["totalItemCount"], c.total);
    EXPECT_EQ(reply["result"]["assetListCount"], c.seqNos.size());
  }
  token = backend.TEST_IssueToken(2001);
  EXPECT_EQ(SeqNos(Page("2502", "7201", 1, 12)), (std::vector<int>{2101, 2102})) << "another user owns them too";
}

TEST_F(ItemStoreServiceTest, ABadPageOrNoSignInIsRefused) {
  // Each row breaks one value only: the page, the size, then the type. The rows must share one
  // tuple type for the braced list to be deduced.
  for (const auto& [type, pageNo, perPage] : {std::tuple{"7201", 0, 12}, std::tuple{"7201", 1, 0}, std::tuple{"", 1, 12}})
    EXPECT_NE(Page("2502", type, pageNo, perPage).value("code", 0), 200) << type << " " << pageNo << " " << perPage;
  token = "not-a-token";
  EXPECT_NE(Page("2502", "7201", 1, 12).value("code", 0), 200);
}

}  // namespace
}  // namespace Plimora::Dev
