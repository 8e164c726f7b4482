/*
 * Lists the ads of a screen and pays the bearer coins for watching one, at most once per ad and
 * day. Load reads the ads and sorts them; List and Reward then share the record of the day on
 * which each user last earned each ad. The coins themselves live in the account service, which
 * Reward calls only after releasing its own lock.
 */
#include "apps/devbackend/AdService.h"

#include <algorithm>
#include <chrono>

namespace Plimora::Dev {
namespace {

long long DaysSinceEpoch() {
  using namespace std::chrono;
  // Whole days in UTC, so the day turns at midnight UTC whatever the local time zone: 36 hours
  // after the epoch gives 1.
  return floor<days>(system_clock::now()).time_since_epoch().count();
}

}  // namespace

Status AdService::Load(const Json& document, const std::string& where) {
  if (!document.is_object() || !document.contains("ads") || !document["ads"].is_array())
    return Status::Error("wants {\"ads\": [...]}", where);
  std::lock_guard lock(mutex_);
  for (const Json& entry : document["ads"]) {
    // An entry that isn't an object becomes null here and fails the next check, where value()
    // would have thrown.
    const Json asset = entry.is_object() ? entry.value("adMediaAsset", Json()) : Json();
    if (!asset.is_object() || !asset.contains("assetSeqNo") || !asset["assetSeqNo"].is_number_integer())
      return Status::Error("an ad wants its adMediaAsset with an assetSeqNo", where);
    ads_.push_back({entry.value("adScreenSeqNo", 0), entry.value("adSortNo", 0), entry.value("adRewardMCoin", 0),
                    asset["assetSeqNo"].get<int>(), asset});
  }
  // Sorted once, so List can walk the ads in order. Ads with equal sort numbers keep the
  // document's order.
  std::ranges::stable_sort(ads_, {}, &Ad::sortNo);
  return Status::Ok();
}

std::vector<std::pair<std::string, AdService::Answer>> AdService::Routes() {
  return {{"Ad/GetAdList", [this](const RecordedRequest& r) { return List(r); }},
          {"Ad/SetAdReward", [this](const RecordedRequest& r) { return Reward(r); }}};
}

bool AdService::WatchedTodayLocked(int user, const Ad& ad) const {
  // The screen is part of the key, so the same asset shown on two screens earns on each. An entry
  // from an earlier day counts as not watched.
  auto it = watched_.find({user, ad.screen, ad.assetSeqNo});
  return it != watched_.end() && it->second == DaysSinceEpoch();
}

Reply AdService::List(const RecordedRequest& request) const {
  auto user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const std::optional<int> screen = request.IntField("adScreenSeqNo");
  if (!screen) return accounts_.Refused(accounts_.InvalidRequestCode(), "adScreenSeqNo is required");
  std::lock_guard lock(mutex_);
  Json list = Json::array();
  for (const Ad& ad : ads_) {
    if (ad.screen != *screen) continue;
    list.push_back({{"adSortNo", ad.sortNo},
                    {"adRewardMCoin", ad.reward},
                    {"todayWatchYn", WatchedTodayLocked(*user, ad) ? "Y" : "N"},
                    {"adMediaAsset", ad.mediaAsset}});
  }
  return accounts_.Success({{"totalItemCount", list.size()}, {"adList", list}});
}

// The bearer is paid, whatever user number the form names.
Reply AdService::Reward(const RecordedRequest& request) {
  auto user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const std::optional<int> screen = request.IntField("adScreenSeqNo");
  const std::optional<int> asset = request.IntField("mediaAssetSeqNo");
  if (!screen || !asset)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "adScreenSeqNo and mediaAssetSeqNo are required");
  int reward = 0;
  {
    std::lock_guard lock(mutex_);
    auto ad = std::ranges::find_if(ads_, [&](const Ad& a) { return a.screen == *screen && a.assetSeqNo == *asset; });
    if (ad == ads_.end()) return accounts_.Refused(accounts_.InvalidRequestCode(), "no such ad");
    if (WatchedTodayLocked(*user, *ad)) return accounts_.Refused(accounts_.InvalidRequestCode(), "already rewarded today");
    // Marked under the same lock as the check above, so two requests at once can't both be paid.
    watched_[{*user, ad->screen, ad->assetSeqNo}] = DaysSinceEpoch();
    reward = ad->reward;
  }
  accounts_.AddCoins(*user, reward);
  // The new balance is read back from the Coins reply. Parsing without exceptions turns an
  // unreadable body into a non-object, which is reported as 0 coins.
  const Json balance = Json::parse(accounts_.Coins(request).body, nullptr, false);
  const int coins = balance.is_object() ? balance.value("result", Json::object()).value("userMCoin", 0) : 0;
  return accounts_.Success({{"userSeqNo", *user}, {"userMCoin", coins}, {"lastUpdateDatetime", nullptr}});
}

}  // namespace Plimora::Dev
