// MemberService: the social circle of the profile's users, kept in memory from an empty start:
// friends with their invitations, families with one host ("0501") and members ("0502") and their
// invitations, town invitations, and invite links that make friends of whoever opens them
// ("Member/..."). The asker is the token's user; what a form names is checked against the asker's
// own circle. Owned by the Profile; any thread.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class MemberService {
public:
  using Answer = std::function<Reply(const RecordedRequest&)>;

  // Short invite links are made under baseUrl(), the server's own address.
  MemberService(const AccountService& accounts, const TokenBook& tokens, std::function<std::string()> baseUrl)
      : accounts_(accounts), tokens_(tokens), baseUrl_(std::move(baseUrl)) {}

  // The paths it answers, each with its handler.
  std::vector<std::pair<std::string, Answer>> Routes();

  // Whether the user belongs to the family given as decimal text (the family calendar asks).
  bool IsFamilyMember(int userSeqNo, const std::string& familySeqNo) const;
  // The family the user belongs to (as host, member); none otherwise.
  std::optional<int> FamilyOf(int userSeqNo) const;
  // The user's friends (invitations left out), in number order.
  std::vector<int> FriendsOf(int userSeqNo) const;

private:
  struct Family {
    int host = 0;
    std::set<int> members;  // the host among them
  };
  struct FamilyInvite {
    int familySeqNo = 0;
    int inviter = 0;
  };
  struct TownInvite {
    int inviter = 0;
    int target = 0;
    std::string at;
  };

  Reply FamilyInformation(const RecordedRequest& request) const;
  Reply CreateFamily(const RecordedRequest& request);
  Reply InviteFamily(const RecordedRequest& request);
  Reply AnswerFamilyInvite(const RecordedRequest& request);
  Reply SetRepresent(const RecordedRequest& request);
  Reply DeleteFamily(const RecordedRequest& request);
  Reply LeaveFamily(const RecordedRequest& request);
  Reply RemoveFamilyUser(const RecordedRequest& request);
  Reply FriendInformation(const RecordedRequest& request) const;
  Reply InviteFriend(const RecordedRequest& request);
  Reply AnswerFriendInvite(const RecordedRequest& request);
  Reply DeleteFriend(const RecordedRequest& request);
  Reply InviteIntoTown(const RecordedRequest& request);
  Reply TownInvites(const RecordedRequest& request) const;
  Reply AnswerTownInvite(const RecordedRequest& request);
  Reply RegisterInviteUrl(const RecordedRequest& request);
  Reply FriendByUrl(const RecordedRequest& request);

  std::optional<int> Asker(const RecordedRequest& request) const;
  Reply Bad(std::string message) const { return accounts_.Refused(accounts_.InvalidRequestCode(), std::move(message)); }
  bool IsUser(int userSeqNo) const { return accounts_.PublicInformation(userSeqNo).has_value(); }
  // The family the asker hosts, named by the form's "familySeqNo"; none otherwise.
  Family* HostedFamilyLocked(int asker, const RecordedRequest& request);
  std::optional<int> FamilyOfLocked(int userSeqNo) const;
  Json MemberRecord(int userSeqNo, const Family& family) const;
  void MakeFriendsLocked(int a, int b);

  const AccountService& accounts_;
  const TokenBook& tokens_;
  std::function<std::string()> baseUrl_;
  mutable std::mutex mutex_;
  std::map<int, Family> families_;
  int nextFamilySeqNo_ = 1;
  std::map<int, FamilyInvite> familyInvites_;  // by the invited user
  // friends_[a][b]: what b is to a ("0601" a friend, "0602" asked by a, "0603" asked a).
  std::map<int, std::map<int, std::string>> friends_;
  std::vector<TownInvite> townInvites_;
  std::map<int, std::string> inviteUrls_;  // the long link each user registered
};

}  // namespace Plimora::Dev
