// The friend, family, town-invitation and calendar operations of the callback client against the
// dev backend's own member and calendar services: the signed-in developer (1001) through the
// client, the second developer (1002) straight at the backend.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "plimora/backend/HeardCalls.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManagerSocialTesting.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/social/MemberManager.h"
#include "plimora/world/TownTalkAssets.h"

namespace Plimora::Network {
namespace {

using NM = NetworkManager;
using Plimora::Dev::NameValues;
using SystemClock = std::chrono::system_clock;
// The backend takes and returns user numbers as text, while TEST_IssueToken in SetUp takes the
// same user as the number 1002, so the two must change together.
constexpr const char* kOther = "1002";

// Plays both sides of a relation. What the client does counts as user 1001, and what goes out with
// otherToken counts as user 1002, so an invitation can be sent by one and answered by the other
// within one test.
class NetworkManagerCircleTest : public NetworkManagerSocialTest {
 protected:
  // The base class sets up first, because the token is issued by the backend it prepares.
  void SetUp() override {
    NetworkManagerSocialTest::SetUp();
    otherToken = backend.TEST_IssueToken(1002);
  }
  static MemberManager& Members() { return *MemberManager::Instance(); }

  // Goes past the client, so the client learns nothing of the change. A test that wants to see it
  // there has to make the client load again, as the family test does with GetFamilyUserinfo.
  std::optional<Engine::JsonValue> PostAsOther(const std::string& path, const NameValues& fields) {
    return PostAs(otherToken, path, fields);
  }
  // The call's callbacks, once one of them ran.
  HeardCalls Heard(const std::function<void(NM&, HeardCalls&)>& call) {
    // The callbacks made by Failure hold a reference to this local object, so the call has to be
    // over before it is returned. That is why the wait goes on from the first callback until all
    // is quiet; it also lets a wrong second callback show up in the counts.
    HeardCalls heard;
    call(Client(), heard);
    EXPECT_TRUE(TickUntil([&] { return heard.Any(); }));
    EXPECT_TRUE(Quiet());
    return heard;
  }
  void BecomeFriends() {
    // An ASSERT in a helper ends the helper and not the test that called it, so the steps after
    // BecomeFriends still run when the invitation fails.
    ASSERT_EQ(Heard([](NM& c, HeardCalls& h) { c.InviteFriend(kOther, h.Bare(), Failure(h)); }).bare, 1);
    // The userSeqNo sent here is the inviter's, since 1002 is the one who answers.
    ASSERT_TRUE(PostAsOther("Member/SetInviteFriendAcceptYn", {{"userSeqNo", Client().UserSeqNo()}, {"acceptYn", "Y"}}));
  }
  // Puts the error text into the same list that records go to, so values[0] is a record after a
  // success and the error text after a failure. The counters tell the two apart.
  static NM::OnFailure Failure(HeardCalls& h) {
    return [&h](const std::string& text) { h.values.push_back(Engine::JsonValue(text)); ++h.failed; };
  }

  std::string otherToken;
};

TEST_F(NetworkManagerCircleTest, AFriendIsInvitedAcceptedListedAndRemoved) {
  BecomeFriends();
  const HeardCalls listed =
      Heard([](NM& c, HeardCalls& h) { c.GetFriendInformation(h.Record<NM::GetFriendInfoResult>(), Failure(h)); });
  ASSERT_EQ(listed.values.size(), 1u);
  // Counts come back as text, so the expected value is "1" and not the number 1.
  ExpectContains(listed.values[0], {{"userFriendCount", "1"},
                                    {"userFriendList", Engine::JsonValue::array({{{"userSeqNo", kOther},
                                                                                  {"nickname", "개발자2"},
                                                                                  {"userFriendStatusCode", "0601"}}})}});
  EXPECT_EQ(Heard([](NM& c, HeardCalls& h) { c.DeleteFriend(kOther, h.Bare(), Failure(h)); }).bare, 1);
  // A refusal in a 200 reply still fails, and the caller gets the reply's text with its code.
  struct Refused {
    const char* name;
    std::function<void(NM&, HeardCalls&)> call;
  };
  // The first case needs the deletion above: it repeats the call that has just succeeded, and now
  // there is no friendship left to end.
  const Refused refusals[] = {
      {"no longer a friend", [](NM& c, HeardCalls& h) { c.DeleteFriend(kOther, h.Bare(), Failure(h)); }},
      {"oneself", [](NM& c, HeardCalls& h) { c.InviteFriend(c.UserSeqNo(), h.Bare(), Failure(h)); }},
      {"nobody", [](NM& c, HeardCalls& h) { c.InviteFriend("999", h.Bare(), Failure(h)); }},
  };
  for (const Refused& r : refusals) {
    SCOPED_TRACE(r.name);
    const HeardCalls heard = Heard(r.call);
    // Checked together with the failure count, so that a call reporting both success and failure
    // does not pass.
    EXPECT_EQ(heard.bare, 0);
    ASSERT_EQ(heard.failed, 1);
    // The search includes the quotation marks, so it finds the JSON key and not the bare word in a
    // message.
    EXPECT_NE(heard.values[0].get<std::string>().find("\"code\""), std::string::npos);
  }
}

// The awaitable client's two link operations: the registered link comes back short, and opening
// another user's link makes friends only when that user registered one.
TEST_F(NetworkManagerCircleTest, AnInviteLinkComesBackShortAndMakesFriendsOfWhoeverOpensIt) {
  MiboNetworkManager& links = MiboNetworkManager::Instance();
  // Has to run before 1002 registers a link below, as the same call is expected to succeed after
  // that.
  EXPECT_FALSE(Await(links.SetFriendByURL(std::string(kOther)))) << "no link registered yet";
  const std::optional<InviteURL> mine = Await(links.SetUserInviteUrl("https://example.org/invite?u=1001"));
  ASSERT_TRUE(mine && mine->url);
  // The long address that was registered is not what comes back. User 1001 gets the backend's base
  // address followed by invite/1001, and the base address already ends in a slash.
  EXPECT_EQ(*mine->url, backend.BaseUrl() + "invite/" + Client().UserSeqNo());
  ASSERT_TRUE(PostAsOther("Member/SetUserInviteUrl", {{"inviteUrl", "https://example.org/invite?u=1002"}}));
  EXPECT_TRUE(Await(links.SetFriendByURL(std::string(kOther))));
  // The friendship made through the awaitable client is read back through the callback client,
  // which shows that both act for the same user.
  const HeardCalls listed =
      Heard([](NM& c, HeardCalls& h) { c.GetFriendInformation(h.Record<NM::GetFriendInfoResult>(), Failure(h)); });
  ASSERT_EQ(listed.values.size(), 1u);
  EXPECT_EQ(listed.values[0]["userFriendList"][0]["userFriendStatusCode"], "0601");
}

TEST_F(NetworkManagerCircleTest, ANewFamilyIsStoredReloadedJoinedAndHandedOn) {
  // Starts from no family, so that a different number after CreateFamily proves the new one was
  // stored.
  Members().familySeqNo = MemberManager::kNoFamily;
  int created = 0;
  Client().CreateFamily([&] { ++created; });
  // The success callback alone is not enough, because the checks below read the member list that
  // the reload fills.
  ASSERT_TRUE(TickUntil([&] { return created == 1 && Members().IsInitializedMemberList(); }));
  ASSERT_TRUE(Quiet());
  const std::string family = Members().familySeqNo;
  ASSERT_NE(family, MemberManager::kNoFamily);
  EXPECT_TRUE(Members().IsAdmin()) << "the reload already shows the new family";

  ASSERT_EQ(Heard([](NM& c, HeardCalls& h) { c.InviteFamily(kOther, h.Bare(), Failure(h)); }).bare, 1);
  ASSERT_TRUE(PostAsOther("Member/SetInviteFamilyAcceptYn",
                          {{"familySeqNo", family}, {"userSeqNo", Client().UserSeqNo()}, {"acceptYn", "Y"}}));
  // 1002 accepted behind the client's back, so the list has to be fetched again before it can show
  // two members. The result lands in MemberManager; the callback carries no record.
  EXPECT_EQ(Heard([](NM& c, HeardCalls& h) { c.GetFamilyUserinfo(h.Bare(), h.Failed()); }).bare, 1);
  EXPECT_EQ(Members().MemberList().size(), 2u);

  // Drops the member requests made so far, so the single one awaited below must come from the
  // handover.
  backend.ClearRecorded();
  // Takes no callback here, so the reload of the members that follows it serves as the sign that
  // it is done.
  Client().SetFamilyRepresent(kOther);
  ASSERT_TRUE(TickUntil([&] { return Sent("Member/GetFamilyUserInformation") == 1; }));
  ASSERT_TRUE(Quiet());
  ASSERT_TRUE(Members().adminMemberData);
  EXPECT_EQ(Members().adminMemberData->userSeqNo, kOther);
  EXPECT_FALSE(Members().IsAdmin());
  // User 1001 created the family but has just handed it on, so the removal is refused.
  const HeardCalls notHost =
      Heard([&](NM& c, HeardCalls& h) { c.RemoveFamilyUser(kOther, family, h.Bare(), Failure(h)); });
  EXPECT_EQ(notHost.failed, 1) << "only the host removes a member";
  // Leaving needs no host rights: the user who was refused the removal may still go.
  EXPECT_EQ(Heard([&](NM& c, HeardCalls& h) { c.LeaveFamily(family, h.Bare(), Failure(h)); }).bare, 1);
}

TEST_F(NetworkManagerCircleTest, AnAcceptedFamilyInvitationJoinsTheFamilyAndMakesTheFamilyHome) {
  const std::optional<Engine::JsonValue> made = PostAsOther("Member/CreateFamily", {{"userSeqNo", kOther}});
  ASSERT_TRUE(made);
  const std::string family = made->value("familySeqNo", "");
  ASSERT_TRUE(PostAsOther("Member/InviteFamily", {{"userSeqNo", Client().UserSeqNo()}}));
  // Both are registered before the answer is sent, because the joining leads to the guide's dialog
  // that is checked at the end.
  TownTalkAssets::Register();
  NPCDialogUI::RegisterTemplate();
  Client().SetInviteFamilyAcceptYn(kOther, family, "Y");
  // Waits for the member list as well as the ground request, and accepts more than one ground
  // request, since the number of reloads is not what is tested.
  ASSERT_TRUE(TickUntil([&] { return Sent("Space/GetGroundList") >= 1 && Members().MemberList().size() == 2; }));
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(Members().familySeqNo, family);
  // The guide's talk names the host.
  ASSERT_TRUE(Members().adminMemberData);
  const std::string host = Members().adminMemberData->nickname.value_or("");
  // Without a name the expected text would shrink to its fixed ending and the check would no
  // longer show that the host is named.
  ASSERT_FALSE(host.empty());
  // Polled, because the dialog may open some ticks after the requests have settled; until then
  // Current() can be null.
  EXPECT_TRUE(TickUntil([&] {
    return NPCDialogUI::Current() && NPCDialogUI::Current()->Content() == host + " 님의 가족이 되었어님비!";
  }));
  EXPECT_EQ(backend.LastRequest("Space/CreateGroundFamilyHome")->Field("familySeqNo"), family);
  ASSERT_TRUE(Client().MyFamilyGroundData());
}

TEST_F(NetworkManagerCircleTest, ATownInvitationIsAnsweredWithinItsMinuteOrExpires) {
  BecomeFriends();
  // The visit begins with the town check; a refused one ends it there.
  backend.Script("Space/GetTown", Reply::Envelope(10100, "no such town"));
  // The clock stands still, so the age at the reply is the age given.
  Engine::WallClock::TEST_Set(SystemClock::now(), std::chrono::hours(9));
  struct Case {
    const char* name;
    std::chrono::seconds age;
    bool goes;
  };
  // The two ages sit on either side of the limit: at 59 seconds the visit starts, at exactly 60
  // the invitation has expired.
  const Case cases[] = {{"59 s old", std::chrono::seconds(59), true}, {"60 s old", std::chrono::seconds(60), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round sends a new invitation, because the answer in the round before used up the last
    // one.
    ASSERT_TRUE(PostAsOther("Member/InviteFriendIntoSpace", {{"userSeqNo", Client().UserSeqNo()}}));
    // Opened anew in each round and before the load, so the count of logged invitations starts at
    // zero.
    Engine::LogCapture log;
    Client().GetInviteFriendIntoSpace();
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(Logged(log, "invite Time : "), 1) << "the invitation waits for its answer";
    // The load above already asked for the invitations. Clearing the record makes the one request
    // awaited below the reload that follows the answer.
    backend.ClearRecorded();
    const std::size_t popupsBefore = PopupTexts().size();
    Client().SetInviteFriendIntoSpaceAcceptYn({{"fromUserSeqNo", kOther}, {"nickname", "개발자2"}}, "Y",
                                              Engine::WallClock::Now() - c.age);
    ASSERT_TRUE(TickUntil([&] { return Sent("Member/GetInviteFriendIntoSpace") == 1; }));
    ASSERT_TRUE(Quiet());
    // Holds in both rounds: the acceptance reaches the backend even when the invitation is too
    // old, and the age decides just between the visit and the popup.
    EXPECT_EQ(backend.LastRequest("Member/SetInviteFriendIntoSpaceAcceptYn")->Field("acceptYn"), "Y");
    const std::vector<Dev::RecordedRequest> checks = backend.Requests("Space/GetTown");
    // A visit shows as a town check for the inviter's number. The test for an empty list comes
    // first because back() needs an element.
    EXPECT_EQ(!checks.empty() && checks.back().Field("userSeqNo") == kOther, c.goes);
    const std::vector<std::string> popups = PopupTexts();
    // At 59 seconds the number of popups stays the same, at 60 it grows by one. Being an ASSERT,
    // it also keeps back() below from reading an empty list.
    ASSERT_EQ(popups.size(), popupsBefore + (c.goes ? 0 : 1));
    if (!c.goes) {
      EXPECT_EQ(popups.back(), "이미 만료된 초대입니다.");
    }
    // The count is still 1 because the first load logged the line once and the reload added
    // nothing.
    EXPECT_EQ(Logged(log, "invite Time : "), 1) << "the answered invitation is gone from the reload";
  }
}

TEST_F(NetworkManagerCircleTest, TheFamilyCalendarKeepsItsEventsByMonth) {
  Members().familySeqNo = MemberManager::kNoFamily;
  int created = 0;
  Client().CreateFamily([&] { ++created; });
  ASSERT_TRUE(TickUntil([&] { return created == 1; }));
  ASSERT_TRUE(Quiet());
  // Hands over a success callback alone, so a refusal would show as the wait in Heard running out.
  EXPECT_EQ(Heard([](NM& c, HeardCalls& h) { c.CreateFamilySchedule("2026/12/24", "파티", "402", h.Bare()); }).bare, 1);
  // Asks the backend again at each use, so every check sees the calendar as it stands after the
  // change before it.
  const auto month = [&] {
    return Heard([](NM& c, HeardCalls& h) {
      c.GetFamilySchedule("2026", "12", h.Record<NM::FamilyScheduleResult>(), h.Failed());
    });
  };
  HeardCalls december = month();
  ASSERT_EQ(december.values.size(), 1u);
  ExpectContains(december.values[0], {{"familyEventYear", "2026"},
                                      {"familyEventCount", "1"},
                                      {"familyEventList", Engine::JsonValue::array({{{"familyEventDate", "2026/12/24"},
                                                                                     {"familyEventName", "파티"},
                                                                                     {"familyEventTypeCode", "402"}}})}});
  // The backend gives the event its number, and both the update and the deletion need it.
  const std::string event = december.values[0]["familyEventList"][0]["familyEventSeqNo"];
  EXPECT_EQ(Heard([&](NM& c, HeardCalls& h) { c.UpdateSchedule(event, "2026/12/25", "저녁", "405", h.Bare()); }).bare,
            1);
  // The new date, 25 December, lies in the same month, so the same query still finds the event.
  EXPECT_EQ(month().values[0]["familyEventList"][0]["familyEventName"], "저녁");
  EXPECT_EQ(Heard([&](NM& c, HeardCalls& h) { c.DeleteSchedule(event, h.Bare()); }).bare, 1);
  EXPECT_EQ(month().values[0]["familyEventCount"], "0");

  // A date the calendar does not write is refused, and the common popup says so.
  Client().CreateFamilySchedule("25.12.2026", "저녁", "405", {});
  // The call above has an empty callback, so the popup is the sign that the refusal has arrived.
  // This relies on no popup having been shown earlier in the test.
  ASSERT_TRUE(TickUntil([&] { return !PopupTexts().empty(); }));
  EXPECT_EQ(PopupTexts().back(), "일정 생성에 실패하였습니다.");
}

}  // namespace
}  // namespace Plimora::Network
