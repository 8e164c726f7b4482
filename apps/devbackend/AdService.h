// AdService: the free-coin advertisements of the default profile (ads.json): the ads of one ad
// screen with whether the bearer watched each today ("Ad/GetAdList"), and the reward of a watched ad
// ("Ad/SetAdReward"), credited to the bearer's balance once a day per ad. Owned by the Profile;
// every method is thread-safe.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class AdService {
public:
  using Answer = std::function<Reply(const RecordedRequest&)>;
  AdService(AccountService& accounts, const TokenBook& tokens) : accounts_(accounts), tokens_(tokens) {}

  // {"ads": [{"adScreenSeqNo", "adSortNo", "adRewardMCoin", "adMediaAsset": {...}}]}
  Status Load(const Json& document, const std::string& where);
  std::vector<std::pair<std::string, Answer>> Routes();

private:
  struct Ad {
    int screen = 0;
    int sortNo = 0;
    int reward = 0;
    int assetSeqNo = 0;
    Json mediaAsset;
  };
  Reply List(const RecordedRequest& request) const;
  Reply Reward(const RecordedRequest& request);
  bool WatchedTodayLocked(int user, const Ad& ad) const;

  AccountService& accounts_;
  const TokenBook& tokens_;
  mutable std::mutex mutex_;
  std::vector<Ad> ads_;
  std::map<std::tuple<int, int, int>, long long> watched_;  // user, screen, asset -> day of the reward
};

}  // namespace Plimora::Dev
