#include <gtest/gtest.h>

#include "plimora/backend/EndpointTableTesting.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;

const Json kBalance = {{"userMCoin", 1500}, {"userSeqNo", 1001}, {"lastUpdateDateTime", "2026-12-28T09:10:00"}};
const Json kAds = {{"totalItemCount", 1},
                   {"adList", Json::array({{{"adSortNo", 1},
                                            {"adRewardMCoin", 30},
                                            {"todayWatchYn", "N"},
                                            {"adMediaAsset", {{"assetSeqNo", 77}, {"assetName", "겨울 축제"}}}}})}};
const Json kReward = {{"userSeqNo", 1001}, {"userMCoin", 1530}, {"lastUpdateDatetime", "2026-12-28T09:11:00"}};
const Json kHistory = {{"totalItemCount", 1},
                       {"totalPageCount", 1},
                       {"itemCountPage", 20},
                       {"pageNo", 1},
                       {"result", Json::array({{{"userSeqNo", 1001},
                                                {"mcoinUseDatetime", "2026-12-27 20:00:00"},
                                                {"useMCoin", -300},
                                                {"usageName", "램프"}}})}};

EndpointRow PurchaseRow(const char* name, const char* key,
                        std::function<Engine::Task<Engine::JsonValue>(RowContext)> call) {
  return {name, std::string("MCoin/") + name, ErrorKind::Action, kBalance,
          {{"userSeqNo", "1001"}, {"itemStoreSeqNo", "3"}, {key, "5"}}, {}, kBalance, WithoutResult::Nothing,
          std::move(call)};
}

std::vector<EndpointRow> CoinRows() {
  return {
      {"GetAdList", "Ad/GetAdList", ErrorKind::Exception, kAds, {{"adScreenSeqNo", "2"}}, {}, kAds,
       WithoutResult::Nothing, [](RowContext c) { return Yielding(c.client.GetAdList(2, c.errors.Exception())); },
       Refusal::PassOn},
      {"SetAdReward", "Ad/SetAdReward", ErrorKind::Exception, kReward,
       {{"userSeqNo", "1001"}, {"adScreenSeqNo", "2"}, {"mediaAssetSeqNo", "77"}}, {}, kReward,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.SetAdReward(2, 77, c.errors.Exception())); }, Refusal::PassOn},
      {"GetMCoin", "MCoin/GetMCoin", ErrorKind::Action, kBalance, {{"userSeqNo", "1001"}}, {}, kBalance,
       WithoutResult::Nothing, [](RowContext c) { return Yielding(c.client.GetMCoin(c.errors.Action())); }},
      PurchaseRow("SetMCoinHomeTemplatePurchase", "homeTemplateSeqNo",
                  [](RowContext c) { return Yielding(c.client.SetMCoinHomeTemplatePurchase(3, 5, c.errors.Action())); }),
      PurchaseRow("SetMCoinTownTemplatePurchase", "townTemplateSeqNo",
                  [](RowContext c) { return Yielding(c.client.SetMCoinTownTemplatePurchase(3, 5, c.errors.Action())); }),
      PurchaseRow("SetMCoinEducationTownPurchase", "educationTownTemplateSeqNo",
                  [](RowContext c) {
                    return Yielding(c.client.SetMCoinEducationTownPurchase(3, 5, c.errors.Action()));
                  }),
      {"UseMCoinList", "MCoin/UseMCoinList", ErrorKind::Action, kHistory,
       {{"userSeqNo", "1001"}, {"pageNo", "1"}, {"itemCountPage", "20"}}, {}, kHistory, WithoutResult::Whole,
       [](RowContext c) { return Yielding(c.client.UseMCoinList(1, 20, c.errors.Action())); }},
      {"GetOrUseMCoin", "MCoin/GetOrUseMCoin", ErrorKind::Action, kBalance,
       {{"userSeqNo", "1001"}, {"usageName", "출석"}, {"usageTypeCode", "6101"}}, {}, kBalance,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetOrUseMCoin("출석", "6101", c.errors.Action())); }},
  };
}

class MiboNetworkManagerCoinTest : public EndpointTableTest {};

TEST_F(MiboNetworkManagerCoinTest, EveryOperationInEverySituation) { RunEverySituation(CoinRows()); }

TEST_F(MiboNetworkManagerCoinTest, AnAdIsWatchedOnlyWhenMarkedY) {
  const std::pair<OptionalText, bool> cases[] = {{"Y", true}, {"N", false}, {"", false}, {std::nullopt, false}};
  for (const auto& [flag, watched] : cases) {
    AdvertisementDetail ad;
    ad.todayWatchYn = flag;
    EXPECT_EQ(ad.todayWatch(), watched) << flag.value_or("(null)");
  }
}

}  // namespace
}  // namespace Plimora::Network
