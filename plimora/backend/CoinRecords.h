// The records of the coin and ad endpoints: the balance after a read, purchase or use, a page of the
// coin history (a whole reply), the ads of an ad screen and the answer to a reward claim. Plain
// records read by the JSON reader; any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/MediaRecords.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/backend/PlimoraDataBase.h"

namespace Plimora::Network {

struct MCoin {
  std::int32_t userMCoin = 0;
  std::int32_t userSeqNo = 0;
  OptionalText lastUpdateDateTime;
};
PLIMORA_JSON_RECORD(MCoin, userMCoin, userSeqNo, lastUpdateDateTime)

struct ResUseMCoinList : PlimoraDataBase<> {
  struct Item {
    std::int32_t userSeqNo = 0;
    OptionalText mcoinUseDatetime;  // "yyyy-MM-dd HH:mm:ss"
    std::int32_t useMCoin = 0;
    OptionalText usageName;
    OptionalText usageTypeCode;
    OptionalText usageTypeCodeName;
  };

  std::int32_t totalItemCount = 0;
  std::int32_t totalPageCount = 0;
  std::int32_t itemCountPage = 0;
  std::int32_t pageNo = 0;
  std::vector<Item> result;
};
PLIMORA_JSON_RECORD(ResUseMCoinList::Item, userSeqNo, mcoinUseDatetime, useMCoin, usageName, usageTypeCode,
                    usageTypeCodeName)
PLIMORA_JSON_RECORD_DERIVED(ResUseMCoinList, PlimoraDataBase<>, totalItemCount, totalPageCount, itemCountPage, pageNo,
                            result)

struct AdvertisementDetail {
  std::int32_t adSortNo = 0;
  std::int32_t adRewardMCoin = 0;
  OptionalText todayWatchYn;
  MediaData adMediaAsset;  // its seq no goes with the reward claim

  bool todayWatch() const { return todayWatchYn == "Y"; }
};
PLIMORA_JSON_RECORD(AdvertisementDetail, adSortNo, adRewardMCoin, todayWatchYn, adMediaAsset)

struct AdvertisementInfo {
  std::int32_t totalItemCount = 0;
  std::vector<AdvertisementDetail> adList;
};
PLIMORA_JSON_RECORD(AdvertisementInfo, totalItemCount, adList)

struct AdvertisementReward {
  std::int32_t userSeqNo = 0;
  std::int32_t userMCoin = 0;  // the new balance
  OptionalText lastUpdateDatetime;
};
PLIMORA_JSON_RECORD(AdvertisementReward, userSeqNo, userMCoin, lastUpdateDatetime)

}  // namespace Plimora::Network
