#include "apps/devbackend/FarmService.h"

#include <gtest/gtest.h>

#include "apps/devbackend/DefaultProfileTest.h"
#include "apps/devbackend/FieldCipher.h"

namespace Plimora::Dev {
namespace {

// The developer (1001) holds 1500 coins and no farm; 1002 is another user.
class FarmServiceTest : public DefaultProfileTest {
 protected:
  int Code(const std::string& path, const httplib::Params& form) { return Post(path, form).value("code", 0); }
  int SendFarm(const std::string& path, const std::string& bytes, const std::string& owner = "1001") {
    httplib::Client client("127.0.0.1", backend.Port());
    httplib::MultipartFormDataItems items = {{"userSeqNo", owner, "", ""},
                                             {"userFarmFile", bytes, "userfarm.mibofarm", "application/octet-stream"}};
    auto res = client.Post("/MiniGame/" + path, {{"Authorization", "Bearer " + token}}, items);
    return res ? nlohmann::json::parse(res->body, nullptr, false).value("code", 0) : 0;
  }
  std::string FarmFile(const std::string& owner) {
    const nlohmann::json farm = Post("MiniGame/GetFarm", {{"userSeqNo", owner}});
    if (farm.value("code", 0) != 200) return "none";
    const std::string address = farm["result"]["userFarmFilePath"];
    httplib::Client client("127.0.0.1", backend.Port());
    auto res = client.Get(address.substr(address.find('/', address.find("//") + 2)),
                          {{"Authorization", "Bearer " + token}});
    return res && res->status == 200 ? res->body : "unreadable";
  }
  // The held count of each seed (2, 3, 4) as "peach apple grape".
  std::string Seeds(const nlohmann::json& reply) {
    std::map<std::string, std::string> counts;
    for (const auto& entry : reply["result"]["userInventoryList"])
      counts[entry["itemSeqNo"].get<std::string>()] =
          cipher.AesDecrypt(entry["itemCount"].get<std::string>()).value_or("?");
    return counts["2"] + " " + counts["3"] + " " + counts["4"];
  }
  int Coins() { return Post("MCoin/GetMCoin", {}).at("result").value("userMCoin", -1); }
  static httplib::Params Seed(const std::string& item, const std::string& store = "3") {
    return {{"itemStoreSeqNo", store}, {"itemGroupCode", "5101"}, {"itemTypeCode", "5201"}, {"itemSeqNo", item}};
  }

  const FieldCipher cipher{"QPIYRQGOBYDNNIUYUG", Base64Decode("pRI1fgYBV6PbdavXcA==").value_or("")};
};

TEST_F(FarmServiceTest, AFarmIsReadOnlyOnceMadeAndWrittenOnlyByItsOwner) {
  EXPECT_EQ(Post("MiniGame/GetFarm", {{"userSeqNo", "1001"}}).value("code", 0), FarmService::kNoFarmCode);
  EXPECT_EQ(SendFarm("SetFarm", R"({"SaveData":"a"})"), FarmService::kNoFarmCode) << "a save needs a farm";
  ASSERT_EQ(SendFarm("CreateFarm", R"({"SaveData":null})"), 200);
  ASSERT_EQ(SendFarm("SetFarm", R"({"SaveData":"b"})"), 200);
  EXPECT_EQ(FarmFile("1001"), R"({"SaveData":"b"})");
  EXPECT_NE(SendFarm("SetFarm", R"({"SaveData":"c"})", "1002"), 200) << "not the token's farm";
  token = backend.TEST_IssueToken(1002);
  EXPECT_EQ(FarmFile("1001"), R"({"SaveData":"b"})") << "a visitor reads the owner's farm";
  EXPECT_EQ(FarmFile("1002"), "none");
}

TEST_F(FarmServiceTest, SeedsAreBoughtWithCoinsThenSpentOneAtATime) {
  EXPECT_EQ(Seeds(Post("Inventory/GetUserInventory", {})), "  ") << "nothing held at first";
  ASSERT_EQ(Code("MCoin/SetMCoinItemPurchase", Seed("3")), 200);
  const nlohmann::json bought = Post("MCoin/SetMCoinItemPurchase", Seed("2"));
  ASSERT_EQ(bought.value("code", 0), 200);
  EXPECT_EQ(Seeds(bought), "1 1 ") << "the reply carries the inventory";
  EXPECT_EQ(Coins(), 1500 - 2 * FarmService::kSeedPrice);

  const struct {
    const char* name;
    httplib::Params form;
  } refused[] = {{"another store", Seed("3", "1")}, {"no seed", Seed("5")}, {"no item", Seed("")}};
  for (const auto& c : refused) EXPECT_NE(Code("MCoin/SetMCoinItemPurchase", c.form), 200) << c.name;
  EXPECT_EQ(Coins(), 1500 - 2 * FarmService::kSeedPrice) << "a refusal charges nothing";

  const auto use = [&](const std::string& item, const std::string& count) {
    return Post("Inventory/UseInventoryItem", {{"itemGroupCode", "5101"},
                                               {"itemTypeCode", "5201"},
                                               {"itemSeqNo", item},
                                               {"useCount", cipher.AesEncrypt(count)}});
  };
  EXPECT_EQ(Seeds(use("3", "1")), "1 0 ");
  EXPECT_NE(use("3", "1").value("code", 0), 200) << "no apple seed left";
  EXPECT_NE(use("2", "0").value("code", 0), 200) << "a count of none";
  EXPECT_EQ(Seeds(Post("Inventory/GetUserInventory", {})), "1 0 ");
}

TEST_F(FarmServiceTest, ShortOfCoinsAPurchaseIsRefusedAndTheBalanceKept) {
  token = backend.TEST_IssueToken(1002);
  const int before = Coins();
  ASSERT_LT(before, FarmService::kSeedPrice);
  EXPECT_EQ(Code("MCoin/SetMCoinItemPurchase", Seed("4")), FarmService::kNotEnoughCoinsCode);
  EXPECT_EQ(Coins(), before);
  EXPECT_EQ(Seeds(Post("Inventory/GetUserInventory", {})), "  ");
}

TEST_F(FarmServiceTest, EachHarvestCountsForItsUserAlone) {
  for (int expected = 1; expected <= 3; ++expected)
    EXPECT_EQ(Post("MiniGame/SetFarmHarvest", {{"userSeqNo", "1001"}})["result"].value("userHarvestCount", 0), expected);
  token = backend.TEST_IssueToken(1002);
  EXPECT_EQ(Post("MiniGame/SetFarmHarvest", {})["result"].value("userHarvestCount", 0), 1);
  token = "not-a-token";
  EXPECT_NE(Code("MiniGame/SetFarmHarvest", {}), 200);
}

}  // namespace
}  // namespace Plimora::Dev
