#include "apps/devbackend/RndPlayService.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Plimora::Dev {
namespace {

// In the order the counts are sent.
constexpr std::array<const char*, 5> kReactions = {"4201", "4202", "4203", "4204", "4205"};
constexpr const char* kTakeBack = "4206";
constexpr const char* kCountNames[] = {"feedbackLikeCount", "feedbackRecommendCount", "feedbackInterestCount",
                                       "feedbackUsefulCount", "feedbackSympathyCount"};

bool IsReaction(const std::string& code) {
  return std::find(kReactions.begin(), kReactions.end(), code) != kReactions.end();
}

}  // namespace

std::vector<std::pair<std::string, RndPlayService::Answer>> RndPlayService::Routes() {
  return {{"RndPlay/GetNewestRndPlay", [this](const RecordedRequest& r) { return Newest(r); }},
          {"RndPlay/GetRndPlay", [this](const RecordedRequest& r) { return OfMonth(r); }},
          {"RndPlay/GetRndPlayFeedback", [this](const RecordedRequest& r) { return Feedback(r); }},
          {"RndPlay/SetRndPlayFeedback", [this](const RecordedRequest& r) { return SetFeedback(r); }}};
}

int RndPlayService::Publish(std::string assetFilePath, int assetVersionNo, std::string date) {
  std::lock_guard lock(mutex_);
  Entry entry;
  entry.seqNo = entries_.empty() ? 1 : entries_.back().seqNo + 1;
  entry.date = std::move(date);
  entry.filePath = std::move(assetFilePath);
  entry.versionNo = assetVersionNo;
  entries_.push_back(std::move(entry));
  return entries_.back().seqNo;
}

// Without an entry the answer is an entry without assets, which shows nothing.
Json RndPlayService::Record(const Entry* entry, int asker) const {
  Json assets = Json::array();
  if (entry && !entry->filePath.empty()) {
    const std::string name = entry->filePath.substr(entry->filePath.find_last_of('/') + 1);
    assets.push_back({{"mediaAssetSeqNo", std::to_string(entry->seqNo)},  {"assetName", name},
                      {"assetTypeCode", "793"},                           {"assetFileSize", "0"},
                      {"assetFilePath", entry->filePath},                 {"assetImageFilePath", ""},
                      {"assetDescriptionContent", name},                  {"assetVersionNo", std::to_string(entry->versionNo)},
                      {"assetHashContent", "0"},                          {"registrationDatetime", entry->date},
                      {"registrationUserSeqNo", "0"},                     {"lastUpdateDatetime", entry->date},
                      {"lastUpdateUserSeqNo", "0"},                       {"officeShopMediaAssets", Json::array()},
                      {"rndPlayAssets", Json::array()}});
  }
  std::string mine;
  if (entry)
    if (auto found = entry->reactions.find(asker); found != entry->reactions.end()) mine = found->second;
  return {{"rndPlaySeqNo", entry ? std::to_string(entry->seqNo) : ""},
          {"rndPlayDate", entry ? entry->date : ""},
          {"myFeedbackTypeCode", mine},
          {"rndPlayAssetCount", std::to_string(assets.size())},
          {"rndPlayAssetList", assets}};
}

RndPlayService::Entry* RndPlayService::Find(const RecordedRequest& request) {
  const std::optional<int> seqNo = request.IntField("rndPlaySeqNo");
  for (Entry& entry : entries_)
    if (seqNo && entry.seqNo == *seqNo) return &entry;
  return nullptr;
}

Reply RndPlayService::Newest(const RecordedRequest& request) const {
  const std::optional<int> asker = tokens_.UserOf(request.BearerToken().value_or(""));
  if (!asker) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  return accounts_.Success(Record(entries_.empty() ? nullptr : &entries_.back(), *asker));
}

// The newest entry dated in the month ("yyyy-MM-dd" dates).
Reply RndPlayService::OfMonth(const RecordedRequest& request) const {
  const std::optional<int> asker = tokens_.UserOf(request.BearerToken().value_or(""));
  if (!asker) return accounts_.InvalidToken();
  const std::optional<int> year = request.IntField("rndPlayYear"), month = request.IntField("rndPlayMonth");
  if (!year || !month || *month < 1 || *month > 12)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "rndPlayYear and rndPlayMonth name a month");
  const std::string prefix = std::to_string(*year) + (*month < 10 ? "-0" : "-") + std::to_string(*month);
  std::lock_guard lock(mutex_);
  const Entry* found = nullptr;
  for (const Entry& entry : entries_)
    if (entry.date.starts_with(prefix)) found = &entry;
  return accounts_.Success(Record(found, *asker));
}

Reply RndPlayService::Feedback(const RecordedRequest& request) {
  if (!tokens_.UserOf(request.BearerToken().value_or(""))) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  const Entry* entry = Find(request);
  if (!entry) return NoEntry();
  Json counts = {{"rndPlaySeqNo", std::to_string(entry->seqNo)}};
  for (std::size_t k = 0; k < kReactions.size(); ++k) {
    const auto n = std::count_if(entry->reactions.begin(), entry->reactions.end(),
                                 [&](const auto& reaction) { return reaction.second == kReactions[k]; });
    counts[kCountNames[k]] = std::to_string(n);
  }
  return accounts_.Success(std::move(counts));
}

Reply RndPlayService::SetFeedback(const RecordedRequest& request) {
  const std::optional<int> asker = tokens_.UserOf(request.BearerToken().value_or(""));
  if (!asker) return accounts_.InvalidToken();
  const std::string code = request.Field("feedbackCode").value_or("");
  if (!IsReaction(code) && code != kTakeBack)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "feedbackCode is 4201 to 4206");
  std::lock_guard lock(mutex_);
  Entry* entry = Find(request);
  if (!entry) return NoEntry();
  if (code == kTakeBack)
    entry->reactions.erase(*asker);
  else
    entry->reactions[*asker] = code;
  return accounts_.Success();
}

}  // namespace Plimora::Dev
