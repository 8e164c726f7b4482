#include "apps/devbackend/AdService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

class AdServiceTest : public DefaultProfileTest {
 protected:
  int Coins() { return Post("MCoin/GetMCoin", {})["result"].value("userMCoin", -1); }
  nlohmann::json Ads(const char* screen = "1") { return Post("Ad/GetAdList", {{"adScreenSeqNo", screen}})["result"]; }
  nlohmann::json Claim(const char* asset, const char* screen = "1") {
    return Post("Ad/SetAdReward", {{"userSeqNo", "1002"}, {"adScreenSeqNo", screen}, {"mediaAssetSeqNo", asset}});
  }
};

TEST_F(AdServiceTest, AWatchedAdPaysTheBearerOnceADayAndListsAsWatched) {
  const nlohmann::json ads = Ads();
  ASSERT_EQ(ads["totalItemCount"], 4);
  std::vector<int> sorted;
  for (const auto& ad : ads["adList"]) {
    sorted.push_back(ad["adSortNo"]);
    EXPECT_EQ(ad["todayWatchYn"], "N");
  }
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4}));
  const int before = Coins();
  const nlohmann::json paid = Claim("9004");
  ASSERT_EQ(paid["code"], 200);
  EXPECT_EQ(paid["result"]["userSeqNo"], 1001) << "the token's user, not the form's";
  EXPECT_EQ(paid["result"]["userMCoin"], before + 100);
  EXPECT_NE(Claim("9004")["code"], 200) << "once a day";
  EXPECT_EQ(Coins(), before + 100);
  EXPECT_EQ(Ads()["adList"][3]["todayWatchYn"], "Y");
  EXPECT_EQ(Ads()["adList"][0]["todayWatchYn"], "N");
  token = backend.TEST_IssueToken(1002);
  EXPECT_EQ(Ads()["adList"][3]["todayWatchYn"], "N") << "each user watches for themselves";
}

TEST_F(AdServiceTest, UnknownAdsOtherScreensAndStrangersAreRefused) {
  EXPECT_EQ(Ads("2")["totalItemCount"], 0);
  const int before = Coins();
  for (const char* asset : {"9999", "x", ""}) {
    SCOPED_TRACE(asset);
    EXPECT_NE(Claim(asset)["code"], 200);
  }
  EXPECT_NE(Claim("9001", "2")["code"], 200) << "the ad belongs to screen 1";
  EXPECT_EQ(Coins(), before);
  token = "nobody";
  EXPECT_NE(Claim("9001")["code"], 200);
  EXPECT_TRUE(Ads().is_null());
}

}  // namespace
}  // namespace Plimora::Dev
