/*
 * Answers town requests from in-memory maps keyed by user number, and builds the replies through
 * the AccountService. A visitor's request names the town in a field, which OwnerOf checks and
 * resolves; a change to one's own town takes the user from the bearer token instead, and a like
 * uses both. mutex_ guards the maps and is not recursive: the methods ending in Locked expect it
 * held, while OwnerOf may take it itself and so has to run before its caller locks.
 */
#include "apps/devbackend/TownService.h"

#include <algorithm>
#include <string>
#include <vector>

#include "apps/devbackend/DevBackend.h"

namespace Plimora::Dev {
// Locks mutex_ only while it resolves -99, so the account lookup below runs without it. With two
// visits logged for 1002 and none for others, "-99" yields 1002.
std::optional<int> TownService::OwnerOf(const RecordedRequest& request, const char* field) const {
  const std::optional<int> named = request.IntField(field);
  if (!named) return std::nullopt;
  int number = *named;
  if (number == kBestTown) {
    std::lock_guard lock(mutex_);
    number = BestOwnerLocked();
  }
  // The resolved best town passes the same check as a number the client sent; without any users it
  // is 0.
  if (!accounts_.PublicInformation(number)) return std::nullopt;
  return number;
}

int TownService::BestOwnerLocked() const {
  int best = 0;
  // Starting below zero lets a user without visits win, so the best town exists before the first
  // visit is logged.
  int most = -1;
  for (int seqNo : accounts_.UserSeqNos()) {
    auto it = visits_.find(seqNo);
    const int count = it == visits_.end() ? 0 : it->second;
    // Strictly greater keeps the earlier user on a tie, which is the lowest number as long as
    // UserSeqNos lists them in ascending order.
    if (count > most) {
      best = seqNo;
      most = count;
    }
  }
  return best;
}

Reply TownService::UnknownUser() const { return accounts_.Refused(accounts_.InvalidRequestCode(), "no such user"); }

Reply TownService::Town(const RecordedRequest& request) const {
  std::optional<int> owner = OwnerOf(request, "userSeqNo");
  if (!owner) return UnknownUser();
  // Taken only after OwnerOf has returned, which locks the same mutex for -99.
  std::lock_guard lock(mutex_);
  auto it = visits_.find(*owner);
  // A user missing from the map has never set the flag, so the caller's default applies: open, but
  // not being edited.
  auto flag = [](const std::map<int, bool>& flags, int user, bool otherwise) {
    auto found = flags.find(user);
    return (found == flags.end() ? otherwise : found->second) ? "Y" : "N";
  };
  // Carries the resolved number, because TownFile does not resolve -99. The path constant has no
  // leading slash, so BaseUrl has to end in one.
  const std::string file = backend_.BaseUrl() + kTownFilePath + "?userSeqNo=" + std::to_string(*owner);
  // The click total goes out as a number here, while InterestCount sends it as text.
  return accounts_.Success({{"userTownFilePath", file},
                            {"userTownArea1OpenYn", "Y"},
                            {"userTownArea2OpenYn", "Y"},
                            {"userTownArea3OpenYn", "Y"},
                            {"userTownArea4OpenYn", "Y"},
                            {"userTownOpenYn", flag(open_, *owner, true)},
                            {"userTownEditYn", flag(editing_, *owner, false)},
                            {"userTownVisitCount", it == visits_.end() ? 0 : it->second},
                            {"InterestButtonTypeCode", interestKinds_.contains(*owner) ? interestKinds_.at(*owner) : "6501"},
                            {"InterestButtonTotalClickCount", TotalClicksLocked(*owner)}});
}

Reply TownService::SaveTownFile(const RecordedRequest& request) {
  // Only the owner writes a town: the token says who that is, whatever the form claims.
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  // The field may be left out, but when present it has to parse to the token's user. With a bad
  // token and an unreadable number both sides are empty and compare equal, so the test of user
  // below is still needed.
  const bool another = request.Field("userSeqNo") && request.IntField("userSeqNo") != user;
  const FilePart* file = request.File("userTownFile");
  if (!user || another) return accounts_.Refused(accounts_.InvalidRequestCode(), "not your town");
  if (!file) return accounts_.Refused(accounts_.InvalidRequestCode(), "no town file");
  std::lock_guard lock(mutex_);
  // Copies the bytes out of the request as they came; a later upload replaces the whole file.
  townFiles_[*user] = file->bytes;
  return accounts_.Success();
}

Reply TownService::TownFile(const RecordedRequest& request) const {
  const std::optional<int> owner = request.IntQuery("userSeqNo");
  if (!owner || !accounts_.PublicInformation(*owner))
    return Reply::Raw("no such town file", "text/plain; charset=utf-8", 404);
  // Held until the reply has been built from the stored text, since an upload may replace it at
  // the same time.
  std::lock_guard lock(mutex_);
  auto it = townFiles_.find(*owner);
  // A town never saved is the one a creation makes.
  return Reply::Raw(it == townFiles_.end() ? kNewTownFile : it->second, "application/json; charset=utf-8");
}

Reply TownService::VisitLog(const RecordedRequest& request) {
  std::optional<int> owner = OwnerOf(request, "userSeqNo");
  if (!owner) return UnknownUser();
  std::lock_guard lock(mutex_);
  // A missing owner starts at 0, so the first visit reports 1. Both reply fields carry this one
  // running count.
  const int count = ++visits_[*owner];
  return accounts_.Success({{"todayVisitCount", count}, {"totalVisitCount", count}});
}

// Only checks that the host exists and stores nothing, so a join does not raise the visit count.
Reply TownService::JoinMultiPlay(const RecordedRequest& request) const {
  if (!OwnerOf(request, "ownerUserSeqNo")) return UnknownUser();
  return accounts_.Success();
}

// The first non-empty field decides: phone number, then nickname, then user number. A phone number
// that matches nobody is refused without trying the others.
Reply TownService::UserInformation(const RecordedRequest& request) const {
  std::optional<int> user;
  if (const auto phoneNo = request.Field("phoneNo"); phoneNo && !phoneNo->empty()) {
    user = accounts_.UserWithPhone(*phoneNo);
  } else if (const auto nickname = request.Field("nickname"); nickname && !nickname->empty()) {
    user = accounts_.UserWithNickname(*nickname);
  } else {
    user = OwnerOf(request, "userSeqNo");
  }
  if (!user) return UnknownUser();
  return accounts_.Success(*accounts_.PublicInformation(*user));
}

// The map comes in by reference before the lock is taken, and is touched only under it. A bad
// token is reported ahead of a bad value.
Reply TownService::SetOwnFlag(const RecordedRequest& request, const char* field, std::map<int, bool>& flags) {
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  // A missing field becomes empty text and fails the Y or N test below.
  const std::string value = request.Field(field).value_or(std::string());
  if (!user) return accounts_.InvalidToken();
  if (value != "Y" && value != "N") return accounts_.Refused(accounts_.InvalidRequestCode(), std::string(field) + " is Y or N");
  std::lock_guard lock(mutex_);
  flags[*user] = value == "Y";
  return accounts_.Success();
}

Reply TownService::SetOpen(const RecordedRequest& request) { return SetOwnFlag(request, "userTownOpenYn", open_); }

Reply TownService::SetEditing(const RecordedRequest& request) {
  return SetOwnFlag(request, "userTownEditYn", editing_);
}

// Sums in long long because clicks pile up without a cap: at 100000 a request, an int would
// overflow on the 21475th. find leaves no empty entry behind for an owner without likes.
long long TownService::TotalClicksLocked(int owner) const {
  long long total = 0;
  if (const auto it = interestClicks_.find(owner); it != interestClicks_.end())
    for (const auto& [liker, clicks] : it->second) total += clicks;
  return total;
}

Reply TownService::SetInterestKind(const RecordedRequest& request) {
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const std::optional<int> kind = request.IntField("InterestButtonTypeCode");
  if (!kind || *kind < 6501 || *kind > 6509)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "InterestButtonTypeCode is 6501 to 6509");
  std::lock_guard lock(mutex_);
  // Kept as text because Town sends it that way, with "6501" for an owner who never chose.
  interestKinds_[*user] = std::to_string(*kind);
  return accounts_.Success();
}

Reply TownService::InterestCount(const RecordedRequest& request) const {
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  std::vector<std::pair<int, long long>> likers;
  long long total = 0;
  {
    // Copies the likers and their total in one locked step so that the two agree; sorting and
    // nickname lookups then run unlocked.
    std::lock_guard lock(mutex_);
    if (const auto it = interestClicks_.find(*user); it != interestClicks_.end())
      likers.assign(it->second.begin(), it->second.end());
    total = TotalClicksLocked(*user);
  }
  // The copy is in ascending order of user number, and the stable sort keeps that order among
  // equal click counts.
  std::stable_sort(likers.begin(), likers.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  Json list = Json::array();
  for (const auto& [liker, clicks] : likers) {
    const std::optional<Json> info = accounts_.PublicInformation(liker);
    // A liker without public information stays in the list with an empty nickname, so the user
    // count and the clicks still add up to the total.
    list.push_back({{"clickUserSeqNo", std::to_string(liker)},
                    {"clickUserNickname", info ? info->value("nickname", "") : ""},
                    {"clickCount", std::to_string(clicks)}});
  }
  // Braced initializers are evaluated left to right, so the size is read before the list is moved
  // away; keep that order.
  return accounts_.Success({{"clickUserCount", static_cast<int>(list.size())},
                            {"interestButtonTotalClickCount", std::to_string(total)},
                            {"clickUserList", std::move(list)}});
}

Reply TownService::AddInterestClicks(const RecordedRequest& request) {
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const std::optional<int> owner = request.IntField("townOwnerUserSeqNo");
  const std::optional<int> clicks = request.IntField("clickCount");
  // Looked up directly rather than through OwnerOf, so -99 does not stand for the best town here.
  if (!owner || !accounts_.PublicInformation(*owner)) return UnknownUser();
  if (*owner == *user) return accounts_.Refused(accounts_.InvalidRequestCode(), "one's own town takes no likes");
  if (!clicks || *clicks < 1 || *clicks > kMaxClicksPerVisit)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "clickCount is 1 to " + std::to_string(kMaxClicksPerVisit));
  std::lock_guard lock(mutex_);
  // Both map levels start at zero when missing, and repeated requests add up: 3 and then 4 clicks
  // by one visitor make 7.
  interestClicks_[*owner][*user] += *clicks;
  return accounts_.Success();
}

}  // namespace Plimora::Dev
