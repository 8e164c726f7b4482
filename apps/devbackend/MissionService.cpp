/*
 * Keeps a list of missions and a state per user and mission, and answers the requests that read or
 * change them. Load fills both from a JSON document; the handlers then find the user by the bearer
 * token, parse the mission number and take the mutex for the lookup. Both ways of changing a state
 * end in SetStateLocked, the one place where coins are paid. Methods ending in Locked expect the
 * caller to hold the mutex already, and since it is not recursive they must not take it again.
 */
#include "apps/devbackend/MissionService.h"

#include <algorithm>
#include <charconv>

namespace Plimora::Dev {
namespace {

constexpr const char* kMCoinReward = "5301";
// The states a client may set through ChangeState; kDone and kTodo are the first and the last of
// them.
constexpr const char* kMissionStates[] = {"7101", "7102", "7103"};
// The only optional texts Load takes over from a mission entry. MissionList merges them over its
// own fields, so a key added here must not share a name with one set there.
constexpr const char* kShownTexts[] = {"missionDescriptionContent", "missionRewardAssetName", "missionGuideText1Content",
                                       "missionGuideText2Content", "missionGuideText3Content",
                                       "missionRewardTextContent", "missionRewardImageFilePath"};

// The whole text must be one decimal int: "11" gives 11, while "11x" stops at the x and gives
// none. Empty text, a leading space or plus sign, and a number too large for int give none as
// well.
std::optional<int> MissionNumberOf(const std::string& text) {
  int number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

Status MissionService::Load(const Json& document, const std::string& where) {
  if (!document.is_object() || !document.contains("missions") || !document["missions"].is_array())
    return Status::Error("wants {\"missions\": [...]}", where);
  std::lock_guard lock(mutex_);
  for (const Json& entry : document["missions"]) {
    if (!entry.is_object() || !entry.contains("missionSeqNo") || !entry["missionSeqNo"].is_number_integer())
      return Status::Error("a mission wants its missionSeqNo", where);
    // The braces fill Mission in the order its fields are declared, so the two must change
    // together. A default stands in for an absent key: an entry with only a number becomes kind
    // "6701", start "6802", with a reward of 0 coins.
    missions_.push_back({entry["missionSeqNo"].get<int>(), entry.value("missionName", std::string()),
                         entry.value("missionTypeCode", std::string("6701")),
                         entry.value("missionStartTypeCode", std::string("6802")),
                         entry.value("missionRewardTypeCode", std::string(kMCoinReward)), entry.value("rewardMCoin", 0),
                         Json::object()});
    // Works on the mission just pushed. A text that is missing or not a string is left out, so the
    // reply then lacks that key too.
    for (const char* key : kShownTexts)
      if (entry.contains(key) && entry[key].is_string()) missions_.back().shown[key] = entry[key];
  }
  // What the profile's users have done already (the dev user has moved into the town).
  const Json doneBy = document.value("doneBy", Json::object());
  // {"1001": [1]} marks mission 1 as Done for user 1001. The state is written directly and not
  // through SetStateLocked, so work done beforehand pays no coins at load. List items that are not
  // integers are skipped.
  for (const auto& [user, done] : doneBy.items()) {
    const std::optional<int> userSeqNo = MissionNumberOf(user);
    if (!userSeqNo || !done.is_array()) return Status::Error("doneBy wants user numbers with mission lists", where);
    for (const Json& number : done)
      if (number.is_number_integer()) states_[*userSeqNo][number.get<int>()] = kDone;
  }
  return Status::Ok();
}

// Gives a pointer into missions_, good only while the mutex is held, since a push_back in Load may
// move the elements. The first match wins if a number occurs twice.
const MissionService::Mission* MissionService::FindLocked(int missionSeqNo) const {
  auto it = std::ranges::find_if(missions_, [&](const Mission& m) { return m.missionSeqNo == missionSeqNo; });
  return it == missions_.end() ? nullptr : &*it;
}

// A user or mission without an entry counts as kTodo, so states_ holds only what was set. Looking
// up with find keeps a read from adding entries.
std::string MissionService::StateLocked(int userSeqNo, int missionSeqNo) const {
  auto user = states_.find(userSeqNo);
  if (user == states_.end()) return kTodo;
  auto state = user->second.find(missionSeqNo);
  return state == user->second.end() ? kTodo : state->second;
}

void MissionService::SetStateLocked(int userSeqNo, const Mission& mission, const std::string& state) {
  // Must be worked out before the new state is written; afterwards StateLocked would return kDone
  // and nothing would be paid. Setting Done over Done pays nothing: two completions in a row of a
  // 10-coin mission add 10.
  const bool firstDone = state == kDone && StateLocked(userSeqNo, mission.missionSeqNo) != kDone;
  states_[userSeqNo][mission.missionSeqNo] = state;
  // AddCoins runs with this mutex held, so it must not call back into this service.
  if (firstDone && mission.missionRewardTypeCode == kMCoinReward && mission.rewardMCoin != 0)
    accounts_.AddCoins(userSeqNo, mission.rewardMCoin);
}

Reply MissionService::MissionList(const RecordedRequest& request) const {
  auto user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const std::string type = request.Field("missionTypeCode").value_or("");
  std::lock_guard lock(mutex_);
  Json list = Json::array();
  for (const Mission& m : missions_) {
    // A request without a kind compares as "", so it gets no mission of a named kind.
    if (m.missionTypeCode != type) continue;
    // The coins go out as text, the mission number as a number; the state is the asker's own.
    Json entry = {{"missionSeqNo", m.missionSeqNo},
                  {"missionName", m.missionName},
                  {"missionTypeCode", m.missionTypeCode},
                  {"missionStartTypeCode", m.missionStartTypeCode},
                  {"missionRewardTypeCode", m.missionRewardTypeCode},
                  {"missionRewardMCoin", std::to_string(m.rewardMCoin)},
                  {"userMissionStatusCode", StateLocked(*user, m.missionSeqNo)}};
    entry.update(m.shown);
    list.push_back(std::move(entry));
  }
  // Paging fields are not read here: the reply holds every mission of the kind, and the count is
  // that of the list.
  return accounts_.Success({{"totalItemCount", list.size()}, {"missionList", list}});
}

Reply MissionService::ChangeState(const RecordedRequest& request) {
  auto user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const std::optional<std::string> plain = cipher_.RsaDecrypt(request.Field("missionSeqNoEnc").value_or(""));
  // A number that fails to decrypt and one that decrypts to something other than a number both end
  // as none, and so in the same refusal. This is done before the lock, which then covers only the
  // lookup and the change.
  const std::optional<int> number = plain ? MissionNumberOf(*plain) : std::nullopt;
  const std::string state = request.Field("userMissionStatusCode").value_or("");
  if (!number || std::ranges::find(kMissionStates, state) == std::end(kMissionStates))
    return accounts_.Refused(accounts_.InvalidRequestCode(), "missionSeqNoEnc and userMissionStatusCode are required");
  std::lock_guard lock(mutex_);
  const Mission* mission = FindLocked(*number);
  if (!mission) return accounts_.Refused(accounts_.InvalidRequestCode(), "no such mission");
  SetStateLocked(*user, *mission, state);
  return accounts_.Success();
}

// The number comes in plain text here and the state is always kDone; the form has no say in it.
Reply MissionService::Complete(const RecordedRequest& request) {
  auto user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const std::optional<int> number = MissionNumberOf(request.Field("missionSeqNo").value_or(""));
  std::lock_guard lock(mutex_);
  const Mission* mission = number ? FindLocked(*number) : nullptr;
  if (!mission) return accounts_.Refused(accounts_.InvalidRequestCode(), "no such mission");
  SetStateLocked(*user, *mission, kDone);
  return accounts_.Success();
}

Reply MissionService::CompletedList(const RecordedRequest& request) const {
  auto user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  // Values below 1 become 1, which keeps the offset from going negative and the page count from
  // dividing by zero.
  const int pageNo = std::max(1, request.IntField("pageNo").value_or(1));
  const int perPage = std::max(1, request.IntField("itemCountPage").value_or(10));
  std::lock_guard lock(mutex_);
  // Follows the load order of the missions, not the order in which they were completed. The
  // pointers stay good because the lock is held to the end.
  std::vector<const Mission*> done;
  for (const Mission& m : missions_)
    if (StateLocked(*user, m.missionSeqNo) == kDone) done.push_back(&m);
  Json list = Json::array();
  // Both factors are widened before the multiplication, so it is not done in int. With 3 done,
  // page 2 of 2 per page starts at index 2 and holds one entry; a page past the end is an empty
  // list.
  const std::size_t first = static_cast<std::size_t>(pageNo - 1) * static_cast<std::size_t>(perPage);
  for (std::size_t i = first; i < done.size() && i < first + static_cast<std::size_t>(perPage); ++i)
    list.push_back({{"missionSeqNo", done[i]->missionSeqNo}, {"missionName", done[i]->missionName}});
  const int total = static_cast<int>(done.size());
  return accounts_.Success({{"userSeqNo", *user},
                            {"totalItemCount", total},
                            {"totalPageCount", (total + perPage - 1) / perPage},
                            {"itemCountPage", perPage},
                            {"pageNo", pageNo},
                            {"userMissionList", list}});
}

}  // namespace Plimora::Dev
