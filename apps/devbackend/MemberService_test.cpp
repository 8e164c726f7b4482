/*
 * Drives the "Member/..." paths with posts from two users and checks what each may do and then
 * sees. The helpers take the sender's token first and write it into the fixture's shared `token`,
 * so a request goes out as the user named last. Each test walks one story in which a step builds
 * on the state the earlier steps left, so the order of the posts matters. An ASSERT stops the
 * story where later steps would make no sense; refusals are checked with EXPECT, and the story
 * goes on after them.
 */
#include "apps/devbackend/MemberService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

// The developer (1001) and the second developer (1002) of the default profile, each with a token.
class MemberServiceTest : public DefaultProfileTest {
 protected:
  // The base class goes first because it leaves the first user's token in `token`; that has to be
  // copied into `me` before a helper overwrites it.
  void SetUp() override {
    DefaultProfileTest::SetUp();
    me = token;
    other = backend.TEST_IssueToken(1002);
  }
  // The envelope code of a post as `who`.
  int Code(const std::string& who, const std::string& path, const httplib::Params& form) {
    token = who;
    // A reply without a code reads as 0, so it can't pass for a success.
    return Post(path, form).value("code", 0);
  }
  nlohmann::json Result(const std::string& who, const std::string& path, const httplib::Params& form) {
    token = who;
    nlohmann::json reply = Post(path, form);
    // EXPECT rather than ASSERT, since a function that returns a value can't hold a fatal gtest
    // check. The test goes on after a failure, with the whole reply in its message.
    EXPECT_EQ(reply.value("code", 0), 200) << path << " " << reply.dump();
    return reply.value("result", nlohmann::json());
  }
  // Each friend of `who` as "seqNo:status".
  std::vector<std::string> Friends(const std::string& who, const std::string& seqNo) {
    std::vector<std::string> out;
    const nlohmann::json result = Result(who, "Member/GetFriendInformation", {{"userSeqNo", seqNo}});
    // Number and status are joined so that a test compares a whole list at once, order included:
    // 1002 asked by 1001 reads "1002:0602" in 1001's list.
    for (const auto& f : result["userFriendList"])
      out.push_back(f["userSeqNo"].get<std::string>() + ":" + f["userFriendStatusCode"].get<std::string>());
    return out;
  }
  // Each member of the family as "seqNo:role", read by `who`.
  std::vector<std::string> Family(const std::string& who, const std::string& familySeqNo) {
    std::vector<std::string> out;
    // Going through Result means a read has to succeed with 200 even when the family is hidden
    // from `who` or gone; such a read gives an empty list, not a refusal.
    const nlohmann::json result = Result(who, "Member/GetFamilyUserInformation", {{"familySeqNo", familySeqNo}});
    for (const auto& m : result["familyUserList"])
      out.push_back(m["userSeqNo"].get<std::string>() + ":" + m["familyUserTypeCode"].get<std::string>());
    return out;
  }
  using Lines = std::vector<std::string>;
  std::string me, other;
};

// One invitation has two faces: the inviter sees the other as "0602", the invited sees the inviter
// as "0603", and acceptance turns both into "0601".
TEST_F(MemberServiceTest, AFriendInvitationIsSeenByBothAndAnsweredOnlyByTheInvited) {
  EXPECT_EQ(Friends(me, "1001"), Lines{});
  ASSERT_EQ(Code(me, "Member/InviteFriend", {{"userSeqNo", "1002"}}), 200);
  EXPECT_EQ(Friends(me, "1001"), Lines{"1002:0602"});
  EXPECT_EQ(Friends(other, "1002"), Lines{"1001:0603"});
  struct Refusal {
    const char* name;
    // Points at `me` or `other` in the fixture, so a row names its sender without copying the
    // token.
    std::string* who;
    const char* path;
    httplib::Params form;
  };
  // These rows run while the invitation is still open, and none of them may change it: the
  // acceptance after the loop only works if it is still waiting. The form's "userSeqNo" names the
  // other side, so the inviter's row names 1002 and the invited user's row names 1001. The
  // lower-case "y" shows that the answer is matched exactly.
  const Refusal refusals[] = {
      {"the inviter answers", &me, "Member/SetInviteFriendAcceptYn", {{"userSeqNo", "1002"}, {"acceptYn", "Y"}}},
      {"an answer other than Y or N", &other, "Member/SetInviteFriendAcceptYn", {{"userSeqNo", "1001"}, {"acceptYn", "y"}}},
      {"invited twice", &me, "Member/InviteFriend", {{"userSeqNo", "1002"}}},
      {"oneself", &me, "Member/InviteFriend", {{"userSeqNo", "1001"}}},
      {"nobody", &me, "Member/InviteFriend", {{"userSeqNo", "999"}}},
      {"another's list", &me, "Member/GetFriendInformation", {{"userSeqNo", "1002"}}},
      {"into a town, before being friends", &me, "Member/InviteFriendIntoSpace", {{"userSeqNo", "1002"}}},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    EXPECT_NE(Code(*r.who, r.path, r.form), 200);
  }
  ASSERT_EQ(Code(other, "Member/SetInviteFriendAcceptYn", {{"userSeqNo", "1001"}, {"acceptYn", "Y"}}), 200);
  EXPECT_EQ(Friends(me, "1001"), Lines{"1002:0601"});
  EXPECT_EQ(Friends(other, "1002"), Lines{"1001:0601"});
  // Either side may end the friendship, and it goes from both lists at once; here the invited user
  // ends it and the inviter's list is read. A second deletion finds nothing and is refused.
  ASSERT_EQ(Code(other, "Member/DeleteFriend", {{"userSeqNo", "1001"}}), 200);
  EXPECT_EQ(Friends(me, "1001"), Lines{});
  EXPECT_NE(Code(other, "Member/DeleteFriend", {{"userSeqNo", "1001"}}), 200);
}

// After an "N" neither "0602" nor "0603" may stay behind, so both lists are read.
TEST_F(MemberServiceTest, ADeclinedFriendInvitationLeavesNeitherList) {
  ASSERT_EQ(Code(me, "Member/InviteFriend", {{"userSeqNo", "1002"}}), 200);
  ASSERT_EQ(Code(other, "Member/SetInviteFriendAcceptYn", {{"userSeqNo", "1001"}, {"acceptYn", "N"}}), 200);
  EXPECT_EQ(Friends(me, "1001"), Lines{});
  EXPECT_EQ(Friends(other, "1002"), Lines{});
}

// Follows one family through its whole life. The family number comes from the server's reply and
// is used in the later forms, so nothing here depends on which number it is.
TEST_F(MemberServiceTest, AFamilyIsMadeJoinedHandedOnAndLeft) {
  const std::string family = Result(me, "Member/CreateFamily", {{"userSeqNo", "1001"}})["familySeqNo"];
  EXPECT_EQ(Family(me, family), Lines{"1001:0501"});
  EXPECT_NE(Code(me, "Member/CreateFamily", {{"userSeqNo", "1001"}}), 200) << "one family at a time";
  EXPECT_EQ(Family(other, family), Lines{}) << "an outsider reads an empty family";
  // "userSeqNo" is the inviter, not the one who answers; the token says who answers. The same form
  // is refused before the invitation and accepted after it, so only the invitation makes the
  // difference.
  const httplib::Params answer = {{"familySeqNo", family}, {"userSeqNo", "1001"}, {"acceptYn", "Y"}};
  EXPECT_NE(Code(other, "Member/SetInviteFamilyAcceptYn", answer), 200) << "not invited yet";
  EXPECT_NE(Code(other, "Member/InviteFamily", {{"userSeqNo", "1001"}}), 200) << "only the host invites";
  ASSERT_EQ(Code(me, "Member/InviteFamily", {{"userSeqNo", "1002"}}), 200);
  ASSERT_EQ(Code(other, "Member/SetInviteFamilyAcceptYn", answer), 200);
  // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(Family(other, family), (Lines{"1001:0501", "1002:0502"}));

  // One form serves three posts by 1001: leaving is refused while 1001 is host, works after the
  // handover, and deleting is refused once 1001 is out.
  const httplib::Params leaveAsMe = {{"familySeqNo", family}, {"userSeqNo", "1001"}};
  EXPECT_NE(Code(me, "Member/LeaveFamily", leaveAsMe), 200) << "the host hands the family on first";
  // A member can't take the host's place; the same form works in the next step, when the host
  // sends it.
  EXPECT_NE(Code(other, "Member/SetFamilyRepresent", {{"familySeqNo", family}, {"userSeqNo", "1002"}}), 200);
  ASSERT_EQ(Code(me, "Member/SetFamilyRepresent", {{"familySeqNo", family}, {"userSeqNo", "1002"}}), 200);
  // The handover swaps the two roles but not the order of the list: 1001 still comes first, now as
  // "0502".
  EXPECT_EQ(Family(me, family), (Lines{"1001:0502", "1002:0501"}));
  ASSERT_EQ(Code(me, "Member/LeaveFamily", leaveAsMe), 200);
  EXPECT_EQ(Family(other, family), Lines{"1002:0501"});
  EXPECT_NE(Code(me, "Member/DeleteFamily", leaveAsMe), 200) << "no longer the host";
  ASSERT_EQ(Code(other, "Member/DeleteFamily", {{"familySeqNo", family}, {"userSeqNo", "1002"}}), 200);
  EXPECT_EQ(Family(other, family), Lines{});
}

TEST_F(MemberServiceTest, TheHostRemovesAMemberButNotThemself) {
  const std::string family = Result(me, "Member/CreateFamily", {{"userSeqNo", "1001"}})["familySeqNo"];
  ASSERT_EQ(Code(me, "Member/InviteFamily", {{"userSeqNo", "1002"}}), 200);
  ASSERT_EQ(Code(other, "Member/SetInviteFamilyAcceptYn",
                 {{"familySeqNo", family}, {"userSeqNo", "1001"}, {"acceptYn", "Y"}}),
            200);
  // The same form is sent by both users: a member may not remove the host, and the host may not
  // remove themself. Only the host's removal of 1002 goes through.
  EXPECT_NE(Code(other, "Member/RemoveFamilyUser", {{"familySeqNo", family}, {"userSeqNo", "1001"}}), 200);
  EXPECT_NE(Code(me, "Member/RemoveFamilyUser", {{"familySeqNo", family}, {"userSeqNo", "1001"}}), 200);
  ASSERT_EQ(Code(me, "Member/RemoveFamilyUser", {{"familySeqNo", family}, {"userSeqNo", "1002"}}), 200);
  EXPECT_EQ(Family(me, family), Lines{"1001:0501"});
}

TEST_F(MemberServiceTest, ATownInvitationWaitsForTheFriendAndGoesWithTheAnswer) {
  // The two must be friends first, since a town invitation to someone who is not yet a friend is
  // refused.
  ASSERT_EQ(Code(me, "Member/InviteFriend", {{"userSeqNo", "1002"}}), 200);
  ASSERT_EQ(Code(other, "Member/SetInviteFriendAcceptYn", {{"userSeqNo", "1001"}, {"acceptYn", "Y"}}), 200);
  ASSERT_EQ(Code(me, "Member/InviteFriendIntoSpace", {{"userSeqNo", "1002"}}), 200);
  // Sent twice on purpose: unlike a friend invitation, a repeat is accepted, and one entry is left
  // waiting.
  ASSERT_EQ(Code(me, "Member/InviteFriendIntoSpace", {{"userSeqNo", "1002"}}), 200);
  const nlohmann::json pending = Result(other, "Member/GetInviteFriendIntoSpace", {{"userSeqNo", "1002"}});
  ASSERT_EQ(pending.size(), 1u) << "the newer invitation replaces the older";
  EXPECT_EQ(pending[0]["userSeqNo"], "1001");
  EXPECT_EQ(pending[0]["targetUserSeqNo"], "1002");
  EXPECT_FALSE(pending[0]["invitationDatetime"].get<std::string>().empty());
  // The list holds invitations made to the asker, so the inviter's own list stays empty.
  EXPECT_TRUE(Result(me, "Member/GetInviteFriendIntoSpace", {{"userSeqNo", "1001"}}).empty());
  // 1001 invited 1002 and was not invited back, so there is nothing for 1001 to accept.
  EXPECT_NE(Code(me, "Member/SetInviteFriendIntoSpaceAcceptYn", {{"userSeqNo", "1002"}, {"acceptYn", "Y"}}), 200);
  ASSERT_EQ(Code(other, "Member/SetInviteFriendIntoSpaceAcceptYn", {{"userSeqNo", "1001"}, {"acceptYn", "Y"}}), 200);
  EXPECT_TRUE(Result(other, "Member/GetInviteFriendIntoSpace", {{"userSeqNo", "1002"}}).empty());
}

TEST_F(MemberServiceTest, AnInviteLinkMakesFriendsOfWhoeverOpensIt) {
  // Refused only because 1001 has registered no link; the same post succeeds further down.
  EXPECT_NE(Code(other, "Member/SetFriendByURL", {{"linkOwnerUserSeqNo", "1001"}}), 200) << "no link yet";
  EXPECT_NE(Code(me, "Member/SetUserInviteUrl", {{"inviteUrl", ""}}), 200);
  const nlohmann::json link = Result(me, "Member/SetUserInviteUrl", {{"inviteUrl", "https://example.org/?u=1001"}});
  // The short link is built from the server's address and the owner's number, not from the long
  // link that was sent in.
  EXPECT_EQ(link["url"], backend.BaseUrl() + "invite/1001");
  EXPECT_NE(Code(me, "Member/SetFriendByURL", {{"linkOwnerUserSeqNo", "1001"}}), 200) << "one's own link";
  ASSERT_EQ(Code(other, "Member/SetFriendByURL", {{"linkOwnerUserSeqNo", "1001"}}), 200);
  // Opening the link gives "0601" at once, with no invitation to answer in between.
  EXPECT_EQ(Friends(me, "1001"), Lines{"1002:0601"});
}

// The form names a real user, 1001, which must not stand in for a valid token.
TEST_F(MemberServiceTest, EveryPathWantsAToken) {
  for (const auto& path : {"Member/GetFriendInformation", "Member/CreateFamily", "Member/SetFriendByURL",
                           "Member/GetInviteFriendIntoSpace", "Member/GetFamilyUserInformation"}) {
    SCOPED_TRACE(path);
    EXPECT_NE(Code("not-a-token", path, {{"userSeqNo", "1001"}}), 200);
  }
}

}  // namespace
}  // namespace Plimora::Dev
