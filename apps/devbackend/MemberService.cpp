#include "apps/devbackend/MemberService.h"

#include <algorithm>

namespace Plimora::Dev {
namespace {

constexpr const char* kHostCode = "0501";
constexpr const char* kMemberCode = "0502";
constexpr const char* kFriendCode = "0601";
constexpr const char* kAskedByMeCode = "0602";
constexpr const char* kAskedMeCode = "0603";

bool IsAnswer(const std::optional<std::string>& answer) { return answer == "Y" || answer == "N"; }

}  // namespace

std::vector<std::pair<std::string, MemberService::Answer>> MemberService::Routes() {
  using Handler = Reply (MemberService::*)(const RecordedRequest&);
  const std::pair<const char*, Handler> writes[] = {
      {"Member/CreateFamily", &MemberService::CreateFamily},
      {"Member/InviteFamily", &MemberService::InviteFamily},
      {"Member/SetInviteFamilyAcceptYn", &MemberService::AnswerFamilyInvite},
      {"Member/SetFamilyRepresent", &MemberService::SetRepresent},
      {"Member/DeleteFamily", &MemberService::DeleteFamily},
      {"Member/LeaveFamily", &MemberService::LeaveFamily},
      {"Member/RemoveFamilyUser", &MemberService::RemoveFamilyUser},
      {"Member/InviteFriend", &MemberService::InviteFriend},
      {"Member/SetInviteFriendAcceptYn", &MemberService::AnswerFriendInvite},
      {"Member/DeleteFriend", &MemberService::DeleteFriend},
      {"Member/InviteFriendIntoSpace", &MemberService::InviteIntoTown},
      {"Member/SetInviteFriendIntoSpaceAcceptYn", &MemberService::AnswerTownInvite},
      {"Member/SetUserInviteUrl", &MemberService::RegisterInviteUrl},
      {"Member/SetFriendByURL", &MemberService::FriendByUrl},
  };
  std::vector<std::pair<std::string, Answer>> routes;
  for (const auto& [path, handler] : writes)
    routes.emplace_back(path, [this, handler](const RecordedRequest& r) { return (this->*handler)(r); });
  routes.emplace_back("Member/GetFamilyUserInformation", [this](const RecordedRequest& r) { return FamilyInformation(r); });
  routes.emplace_back("Member/GetFriendInformation", [this](const RecordedRequest& r) { return FriendInformation(r); });
  routes.emplace_back("Member/GetInviteFriendIntoSpace", [this](const RecordedRequest& r) { return TownInvites(r); });
  return routes;
}

std::optional<int> MemberService::Asker(const RecordedRequest& request) const {
  return tokens_.UserOf(request.BearerToken().value_or(std::string()));
}

bool MemberService::IsFamilyMember(int userSeqNo, const std::string& familySeqNo) const {
  std::lock_guard lock(mutex_);
  const std::optional<int> family = FamilyOfLocked(userSeqNo);
  return family && std::to_string(*family) == familySeqNo;
}

std::optional<int> MemberService::FamilyOf(int userSeqNo) const {
  std::lock_guard lock(mutex_);
  return FamilyOfLocked(userSeqNo);
}

std::optional<int> MemberService::FamilyOfLocked(int userSeqNo) const {
  for (const auto& [seqNo, family] : families_)
    if (family.members.count(userSeqNo)) return seqNo;
  return std::nullopt;
}

MemberService::Family* MemberService::HostedFamilyLocked(int asker, const RecordedRequest& request) {
  const std::optional<int> seqNo = request.IntField("familySeqNo");
  const auto it = seqNo ? families_.find(*seqNo) : families_.end();
  return it != families_.end() && it->second.host == asker ? &it->second : nullptr;
}

Json MemberService::MemberRecord(int userSeqNo, const Family& family) const {
  const Json info = accounts_.PublicInformation(userSeqNo).value_or(Json::object());
  return Json{{"userSeqNo", std::to_string(userSeqNo)},
              {"phoneNo", ""},
              {"nickname", MemberText(info, "nickname")},
              {"profileImageFilePath", MemberText(info, "profileImageFilePath")},
              {"isOnline", false},
              {"familyUserTypeCode", userSeqNo == family.host ? kHostCode : kMemberCode},
              {"userTownOpenYn", "Y"}};
}

// A family the asker is not in reads as an empty one, as the real service answers a stale number.
Reply MemberService::FamilyInformation(const RecordedRequest& request) const {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  const std::optional<int> seqNo = request.IntField("familySeqNo");
  const auto it = seqNo ? families_.find(*seqNo) : families_.end();
  if (it == families_.end() || !it->second.members.count(*asker))
    return accounts_.Success({{"familySeqNo", "0"}, {"familyUserCount", "0"}, {"familyUserList", Json::array()}});
  Json list = Json::array();
  for (int member : it->second.members) list.push_back(MemberRecord(member, it->second));
  return accounts_.Success({{"familySeqNo", std::to_string(it->first)},
                            {"familyUserCount", std::to_string(list.size())},
                            {"familyUserList", std::move(list)}});
}

Reply MemberService::CreateFamily(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  if (request.IntField("userSeqNo") != asker) return Bad("userSeqNo must be the signed-in user");
  std::lock_guard lock(mutex_);
  if (FamilyOfLocked(*asker)) return Bad("already in a family");
  const int seqNo = nextFamilySeqNo_++;
  families_[seqNo] = Family{*asker, {*asker}};
  familyInvites_.erase(*asker);
  return accounts_.Success({{"familySeqNo", std::to_string(seqNo)}});
}

Reply MemberService::InviteFamily(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const std::optional<int> invited = request.IntField("userSeqNo");
  if (!invited || !IsUser(*invited)) return Bad("no such user");
  std::lock_guard lock(mutex_);
  const std::optional<int> family = FamilyOfLocked(*asker);
  if (!family || families_[*family].host != *asker) return Bad("only a family's host invites");
  if (FamilyOfLocked(*invited)) return Bad("the user is in a family already");
  familyInvites_[*invited] = FamilyInvite{*family, *asker};
  return accounts_.Success();
}

Reply MemberService::AnswerFamilyInvite(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const std::optional<std::string> answer = request.Field("acceptYn");
  if (!IsAnswer(answer)) return Bad("acceptYn is Y or N");
  std::lock_guard lock(mutex_);
  const auto invite = familyInvites_.find(*asker);
  if (invite == familyInvites_.end() || request.IntField("familySeqNo") != invite->second.familySeqNo ||
      request.IntField("userSeqNo") != invite->second.inviter)
    return Bad("no such family invitation");
  const int family = invite->second.familySeqNo;
  familyInvites_.erase(invite);
  if (*answer == "Y" && families_.count(family)) families_[family].members.insert(*asker);
  return accounts_.Success();
}

Reply MemberService::SetRepresent(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  Family* family = HostedFamilyLocked(*asker, request);
  if (!family) return Bad("only the family's host hands it on");
  const std::optional<int> next = request.IntField("userSeqNo");
  if (!next || !family->members.count(*next)) return Bad("the new host must be a member");
  family->host = *next;
  return accounts_.Success();
}

Reply MemberService::DeleteFamily(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  if (request.IntField("userSeqNo") != asker) return Bad("userSeqNo must be the signed-in user");
  std::lock_guard lock(mutex_);
  Family* family = HostedFamilyLocked(*asker, request);
  if (!family) return Bad("only the family's host deletes it");
  const int seqNo = *request.IntField("familySeqNo");
  std::erase_if(familyInvites_, [seqNo](const auto& entry) { return entry.second.familySeqNo == seqNo; });
  families_.erase(seqNo);
  return accounts_.Success();
}

// The host leaves only a family of one, which goes with them.
Reply MemberService::LeaveFamily(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  if (request.IntField("userSeqNo") != asker) return Bad("userSeqNo must be the signed-in user");
  std::lock_guard lock(mutex_);
  const std::optional<int> seqNo = request.IntField("familySeqNo");
  const auto it = seqNo ? families_.find(*seqNo) : families_.end();
  if (it == families_.end() || !it->second.members.count(*asker)) return Bad("not a member of that family");
  if (it->second.host == *asker && it->second.members.size() > 1) return Bad("the host hands the family on first");
  it->second.members.erase(*asker);
  if (it->second.members.empty()) families_.erase(it);
  return accounts_.Success();
}

Reply MemberService::RemoveFamilyUser(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  Family* family = HostedFamilyLocked(*asker, request);
  if (!family) return Bad("only the family's host removes members");
  const std::optional<int> member = request.IntField("userSeqNo");
  if (!member || *member == *asker || !family->members.erase(*member)) return Bad("no such member to remove");
  return accounts_.Success();
}

// No friends is an empty list, as the profile answered before the circle was kept.
Reply MemberService::FriendInformation(const RecordedRequest& request) const {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  if (request.IntField("userSeqNo") != asker) return Bad("userSeqNo must be the signed-in user");
  std::lock_guard lock(mutex_);
  Json list = Json::array();
  if (const auto mine = friends_.find(*asker); mine != friends_.end()) {
    for (const auto& [other, status] : mine->second) {
      const Json info = accounts_.PublicInformation(other).value_or(Json::object());
      list.push_back({{"userSeqNo", std::to_string(other)},
                      {"phoneNo", ""},
                      {"nickname", MemberText(info, "nickname")},
                      {"profileImageFilePath", MemberText(info, "profileImageFilePath")},
                      {"userFriendStatusCode", status},
                      {"userTownOpenYn", "Y"},
                      {"userTownEditYn", "N"}});
    }
  }
  return accounts_.Success({{"userFriendCount", std::to_string(list.size())}, {"userFriendList", std::move(list)}});
}

Reply MemberService::InviteFriend(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const std::optional<int> invited = request.IntField("userSeqNo");
  if (!invited || *invited == *asker || !IsUser(*invited)) return Bad("no such user to invite");
  std::lock_guard lock(mutex_);
  if (friends_[*asker].count(*invited)) return Bad("already a friend or invited");
  friends_[*asker][*invited] = kAskedByMeCode;
  friends_[*invited][*asker] = kAskedMeCode;
  return accounts_.Success();
}

Reply MemberService::AnswerFriendInvite(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const std::optional<std::string> answer = request.Field("acceptYn");
  if (!IsAnswer(answer)) return Bad("acceptYn is Y or N");
  const std::optional<int> inviter = request.IntField("userSeqNo");
  std::lock_guard lock(mutex_);
  const auto mine = friends_[*asker].find(inviter.value_or(0));
  if (mine == friends_[*asker].end() || mine->second != kAskedMeCode) return Bad("no such friend invitation");
  if (*answer == "Y") {
    MakeFriendsLocked(*asker, *inviter);
  } else {
    friends_[*asker].erase(*inviter);
    friends_[*inviter].erase(*asker);
  }
  return accounts_.Success();
}

Reply MemberService::DeleteFriend(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const std::optional<int> other = request.IntField("userSeqNo");
  std::lock_guard lock(mutex_);
  if (!other || !friends_[*asker].erase(*other)) return Bad("not a friend");
  friends_[*other].erase(*asker);
  return accounts_.Success();
}

std::vector<int> MemberService::FriendsOf(int userSeqNo) const {
  std::lock_guard lock(mutex_);
  std::vector<int> friends;
  if (const auto circle = friends_.find(userSeqNo); circle != friends_.end())
    for (const auto& [other, status] : circle->second)
      if (status == kFriendCode) friends.push_back(other);
  return friends;
}

void MemberService::MakeFriendsLocked(int a, int b) {
  friends_[a][b] = kFriendCode;
  friends_[b][a] = kFriendCode;
}

// A newer invitation of the same friend replaces the older one.
Reply MemberService::InviteIntoTown(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const std::optional<int> target = request.IntField("userSeqNo");
  std::lock_guard lock(mutex_);
  const auto mine = friends_[*asker].find(target.value_or(0));
  if (mine == friends_[*asker].end() || mine->second != kFriendCode) return Bad("only friends are invited");
  std::erase_if(townInvites_, [&](const TownInvite& t) { return t.inviter == *asker && t.target == *target; });
  townInvites_.push_back(TownInvite{*asker, *target, tokens_.Now()});
  return accounts_.Success();
}

Reply MemberService::TownInvites(const RecordedRequest& request) const {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  if (request.IntField("userSeqNo") != asker) return Bad("userSeqNo must be the signed-in user");
  std::lock_guard lock(mutex_);
  Json list = Json::array();
  for (const TownInvite& invite : townInvites_)
    if (invite.target == *asker)
      list.push_back({{"userSeqNo", std::to_string(invite.inviter)},
                      {"targetUserSeqNo", std::to_string(invite.target)},
                      {"invitationDatetime", invite.at}});
  return accounts_.Success(std::move(list));
}

Reply MemberService::AnswerTownInvite(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  if (!IsAnswer(request.Field("acceptYn"))) return Bad("acceptYn is Y or N");
  const std::optional<int> inviter = request.IntField("userSeqNo");
  std::lock_guard lock(mutex_);
  const std::size_t removed =
      std::erase_if(townInvites_, [&](const TownInvite& t) { return t.inviter == inviter && t.target == *asker; });
  return removed > 0 ? accounts_.Success() : Bad("no such town invitation");
}

// One short link per user; registering again keeps the link and takes the newer long one.
Reply MemberService::RegisterInviteUrl(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const std::string url = request.Field("inviteUrl").value_or("");
  if (url.empty()) return Bad("inviteUrl is empty");
  std::lock_guard lock(mutex_);
  inviteUrls_[*asker] = url;
  return accounts_.Success({{"url", baseUrl_() + "invite/" + std::to_string(*asker)}});
}

Reply MemberService::FriendByUrl(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const std::optional<int> owner = request.IntField("linkOwnerUserSeqNo");
  std::lock_guard lock(mutex_);
  if (!owner || *owner == *asker || !inviteUrls_.count(*owner)) return Bad("no invite link of that user");
  MakeFriendsLocked(*asker, *owner);
  return accounts_.Success();
}

}  // namespace Plimora::Dev
