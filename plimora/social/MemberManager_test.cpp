/*
 * Checks the member service against the dev backend: what sign-in loads, how friend requests and
 * invite links are answered, the guide's talks and the popups after a failed removal. User 1002
 * acts through PostAs with its own token, so server state can be prepared without passing through
 * the client under test. A test usually prepares the backend, signs in, triggers the service, then
 * reads and clicks the popups and inspects the recorded requests. That order matters because
 * sign-in loads whatever the backend holds at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/platform/CloudDevice.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/UIDriver.h"
#include "plimora/backend/NetworkManagerSocialTesting.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/MemberPopups.h"
#include "plimora/world/TownTalkAssets.h"

namespace Plimora {
namespace {

using Json = nlohmann::ordered_json;
using Network::Reply;

// The member service against the dev backend, whose member service keeps the default profile's two
// users (1001 signs in on the client, 1002 acts straight at the backend).
class MemberManagerTest : public Network::NetworkManagerSocialTest {
 protected:
  // Signs in only when a test says so: some prepare the backend first.
  void SetUp() override {
    // Names NetworkManagerHomeTest instead of the direct base, so that sign-in stays with the
    // tests.
    NetworkManagerHomeTest::SetUp();
    LoadSceneWithPopups();
    me = backend.TEST_IssueToken(1001);
    other = backend.TEST_IssueToken(1002);
  }
  static MemberManager& Members() { return *MemberManager::Instance(); }
  // Takes both sides: 1002 sends the request and 1001 accepts it, in that order, since there is
  // nothing to accept before. A failed ASSERT leaves only this helper, not the test that called
  // it.
  void Befriend() {
    ASSERT_TRUE(PostAs(other, "Member/InviteFriend", {{"userSeqNo", "1001"}}));
    ASSERT_TRUE(PostAs(me, "Member/SetInviteFriendAcceptYn", {{"userSeqNo", "1002"}, {"acceptYn", "Y"}}));
  }
  // The popup that is open alone, once it is.
  UI::PlimoraUICommonPopup* OnlyPopup() {
    // EXPECT is used because ASSERT can't return from a function with a result. On failure the
    // caller gets null and has to check for it before using the popup.
    EXPECT_TRUE(TickUntil([] { return OpenPopups().size() == 1; }));
    return OpenPopups().size() == 1 ? OpenPopups()[0] : nullptr;
  }
  // Clicks one of the popup's buttons and waits until the popup has closed.
  bool Click(UI::PlimoraUICommonPopup* popup, Engine::Button* button) {
    // A popup is laid out at the end of the frame it opened in; only then do its buttons sit where
    // a tap lands.
    engine.Frames(1);
    if (!Engine::UIDriver::Click(button->gameObject())) return false;
    // The popup may already be destroyed here, so its pointer is only compared with those still
    // open and never followed.
    return TickUntil([popup] {
      const auto open = OpenPopups();
      return std::find(open.begin(), open.end(), popup) == open.end();
    });
  }
  static std::string Today() {
    const Engine::LocalDateTime today = Engine::WallClock::Today();
    char text[16];
    // Month and day are padded to two digits, so the month always starts at position 5 and the day
    // at 8 for a four-digit year. The schedule checks cut the text at those positions.
    std::snprintf(text, sizeof text, "%d/%02d/%02d", today.year, today.month, today.day);
    return text;
  }
  static Json Friend(const char* seqNo, const char* name, const char* status) {
    return {{"userSeqNo", seqNo}, {"nickname", name}, {"userFriendStatusCode", status}};
  }

  std::string me, other;
};

TEST_F(MemberManagerTest, SignInLoadsTheFamilyWithItsScheduleOnlyWhenThereIsOneAndAlwaysTheFriends) {
  struct Case {
    const char* name;
    bool family;
  };
  // Sent before the loop, so the same waiting request is found both without and with a family.
  ASSERT_TRUE(PostAs(other, "Member/InviteFriend", {{"userSeqNo", "1001"}}));
  // The cases build on each other: the second adds a family to the backend state of the first, so
  // their order can't be swapped.
  for (const Case c : {Case{"without a family", false}, Case{"as a family's host", true}}) {
    SCOPED_TRACE(c.name);
    if (c.family) {
      const auto made = PostAs(me, "Member/CreateFamily", {{"userSeqNo", "1001"}});
      ASSERT_TRUE(made);
      const std::string family = (*made)["familySeqNo"].get<std::string>();
      // The event is dated today because todayCalendarType is checked further down and depends on
      // the current day.
      ASSERT_TRUE(PostAs(me, "Calendar/CreateFamilySchedule",
                         {{"familySeqNo", family}, {"familyEventDate", Today()}, {"familyEventName", "생일"},
                          {"familyEventTypeCode", "402"}}));
    }
    backend.ClearRecorded();
    SignInAndSettle();
    EXPECT_TRUE(Members().IsInitializedMemberList());
    EXPECT_TRUE(Members().IsInitializedGuestList());
    EXPECT_EQ(Members().HasFamily(), c.family);
    ASSERT_EQ(Members().GuestList().size(), 1u);
    EXPECT_EQ(Members().GuestList()[0].userFriendStatusCode, "0603");
    EXPECT_TRUE(Members().CheckFriendInvited());
    // Without a family the lists still count as initialised; the member list is just empty and
    // there is no schedule at all.
    if (!c.family) {
      EXPECT_TRUE(Members().MemberList().empty());
      EXPECT_EQ(Members().ScheduleData(), std::nullopt);
      continue;
    }
    ASSERT_EQ(Members().MemberList().size(), 1u);
    EXPECT_TRUE(Members().IsAdmin());
    EXPECT_EQ(Members().MyFamilyUserTypeCode(), MemberManager::ADMIN_CODE);
    ASSERT_TRUE(Members().ScheduleData());
    EXPECT_EQ(Members().todayCalendarType, CalendarType::BirthDay);
    const std::string today = Today();
    EXPECT_EQ(Members().GetScheduleType(today.substr(5, 2), today.substr(8, 2)), "402");
    // Turns month "03" into "3x", which matches no event. Reading the month loosely as a number
    // would wrongly find today's.
    EXPECT_EQ(Members().GetScheduleType(std::to_string(std::stoi(today.substr(5, 2))) + "x", today.substr(8, 2)), "");
  }
}

// A fresh service and sign-in per case would be slow; the second sign-in replaces the first's lists.
TEST_F(MemberManagerTest, ReceivedFriendRequestsAskOneAtATimeInListOrderAndListenersHearTheFreshListAfterTheLast) {
  SignInAndSettle();
  // Done before the push is delivered, so that the message finds the service ready.
  CloudServicesManager::Instance()->Initialize();
  // Scripted only after sign-in, so the reply goes to the fetch that the push sets off and not to
  // the one made while signing in. Entry 12 already has a friend's status and must not be asked
  // about.
  backend.Script("Member/GetFriendInformation",
                 Reply::Envelope(200, "ok",
                                 {{"userFriendCount", "4"},
                                  {"userFriendList", Json::array({Friend("11", "하나", "0603"), Friend("12", "둘", "0601"),
                                                                  Friend("13", "<b>셋</b>", "0603"),
                                                                  Friend("14", "넷", "0603")})}}));
  std::vector<std::size_t> heard;
  const auto handle =
      Members().OnGuestDataUpdated.Add([&](const std::vector<FriendData>& list) { heard.push_back(list.size()); });
  Engine::RemoteMessage push{"p1", {{"pushTypeCode", "0904"}, {"fromUserSeqNo", "14"}, {"nickname", "넷"}}};
  // Delivers the message from a thread other than the test's, so the handling can't count on being
  // called on the main thread. The join makes sure delivery is over before the popups are awaited.
  std::thread deliver([&push] { Engine::CloudDevice::DeliverMessage(push); });
  deliver.join();
  // The requests come in list order, 11, 13, 14, although the push named 14. The name with tags is
  // wrapped in noparse so that it shows as typed. The middle one is declined to prove that a
  // refusal doesn't end the series.
  const struct {
    const char* text;
    const char* seqNo;
    bool accept;
  } asked[] = {{"하나 님이 \n친구로 초대했어요", "11", true},
               {"<noparse><b>셋</b></noparse> 님이 \n친구로 초대했어요", "13", false},
               {"넷 님이 \n친구로 초대했어요", "14", true}};
  for (const auto& want : asked) {
    SCOPED_TRACE(want.seqNo);
    UI::PlimoraUICommonPopup* popup = OnlyPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ContentOf(popup), want.text);
    // Checked before each answer, so a listener called between two requests fails the test.
    EXPECT_TRUE(heard.empty()) << "the listeners hear only after the last request";
    backend.ClearRecorded();
    ASSERT_TRUE(Click(popup, want.accept ? popup->ConfirmButton() : popup->cancelButton.get()));
    ASSERT_TRUE(Quiet());
    const auto answer = backend.LastRequest("Member/SetInviteFriendAcceptYn");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Field("userSeqNo"), want.seqNo);
    EXPECT_EQ(answer->Field("acceptYn"), want.accept ? "Y" : "N");
  }
  ASSERT_TRUE(TickUntil([&] { return !heard.empty(); }));
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_EQ(heard.front(), 4u);
  // The listener refers to the local heard, so it has to be removed before this function returns.
  Members().OnGuestDataUpdated.Remove(handle);
}

TEST_F(MemberManagerTest, AnInviteLinkBefriendsOnlyAnUnknownFriendWhoseLinkTheServerKnows) {
  enum class Setup { Friends, LinkRegistered, NoLink };
  struct Case {
    const char* name;
    const char* seqNo;
    Setup setup;
    // One text means the service stops with a notice. Two mean a question followed by the outcome,
    // and only then is a befriending request sent.
    std::vector<std::string> texts;  // each popup in turn, the question confirmed
    bool befriends;
  };
  const Case cases[] = {
      {"already a friend", "1002", Setup::Friends, {"개발자2 님과는 \n이미 친구에요."}, false},
      {"unknown user", "999", Setup::NoLink, {"친구로 추가할 사용자 정보 조회에\n실패하였습니다."}, false},
      {"new friend", "1002", Setup::LinkRegistered,
       {"개발자2 님이 \n 친구로 초대했어요.", "개발자2 님이 \n친구가 되었어요"}, true},
      {"refused by the server", "1002", Setup::NoLink, {"개발자2 님이 \n 친구로 초대했어요.", "초대에 실패하였습니다."},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loading the profile again drops the friendships and links of the previous case. The tokens
    // are issued anew after it.
    backend.LoadProfile(Dev::DevBackend::DefaultProfileFolder());
    me = backend.TEST_IssueToken(1001);
    other = backend.TEST_IssueToken(1002);
    if (c.setup == Setup::Friends) Befriend();
    if (c.setup == Setup::LinkRegistered) {
      // The link is registered by its owner, 1002. This is the only difference between the case
      // that befriends and the one the server refuses.
      ASSERT_TRUE(PostAs(other, "Member/SetUserInviteUrl", {{"inviteUrl", "https://example.org/?u=1002"}}));
    }
    SignInAndSettle();
    const std::vector<FriendData> before = Members().GuestList();
    // The task is not awaited here because it can't finish until the popups are answered in the
    // loop below. Its completion is checked afterwards.
    Engine::Task<> shown = Members().ShowBeFriend(c.seqNo);
    for (const std::string& text : c.texts) {
      UI::PlimoraUICommonPopup* popup = OnlyPopup();
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(ContentOf(popup), text);
      ASSERT_TRUE(Click(popup, popup->ConfirmButton()));
    }
    ASSERT_TRUE(Quiet());
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(OpenPopups().empty());
    // Ties the request to the confirmed question: for a known friend or an unknown user nothing
    // may be sent.
    EXPECT_EQ(Sent("Member/SetFriendByURL"), c.texts.size() == 2 ? 1u : 0u);
    if (c.befriends) {
      ASSERT_EQ(Members().GuestList().size(), 1u);
      EXPECT_EQ(Members().GuestList()[0].userFriendStatusCode, "0601");
    } else {
      EXPECT_EQ(Members().GuestList().size(), before.size()) << "a refusal changes no list";
    }
  }
}

TEST_F(MemberManagerTest, AConfirmedInviteLinkRunsTheMemberServicesBefriending) {
  // Without this registration the server would refuse, as in the last case of the test above. Here
  // the befriending is started by an opened link instead of a direct call.
  ASSERT_TRUE(PostAs(other, "Member/SetUserInviteUrl", {{"inviteUrl", "https://example.org/?u=1002"}}));
  SignInAndSettle();
  CloudServicesManager::Instance()->Initialize();
  Engine::CloudDevice::OpenLink("https://plimora.app/invite?userId=1002");
  UI::PlimoraUICommonPopup* question = OnlyPopup();
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(Click(question, question->ConfirmButton()));
  UI::PlimoraUICommonPopup* done = OnlyPopup();
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(ContentOf(done), "개발자2 님이 \n친구가 되었어요");
  EXPECT_EQ(backend.LastRequest("Member/SetFriendByURL")->Field("linkOwnerUserSeqNo"), "1002");
}

// The guide's talks after a family was made or joined, line by line; the host's name is shown as written.
TEST_F(MemberManagerTest, TheFamilyGroundTalksPlayTheGuidesLinesAndNameTheHostAsWritten) {
  // Both registrations come before the first talk, which needs the dialog's template and the
  // talk's texts.
  TownTalkAssets::Register();
  NPCDialogUI::RegisterTemplate();
  MemberData host("31", "", "<b>하늘</b>", "");
  host.familyUserTypeCode = MemberManager::ADMIN_CODE;
  // Set directly, so no sign-in or family on the server is needed for the host's name.
  Members().adminMemberData = host;
  const struct Case {
    const char* name;
    void (MemberManager::*show)();
    std::vector<std::string> lines;
  } cases[] = {
      {"made a family", &MemberManager::ShowFamilyGroundCreatePopUp,
       {"가족이 생겼어님비!", "타운에 가족 그라운드를 놓으면 온 가족이 함께 쓰는 집이 생겨."}},
      {"joined a family", &MemberManager::ShowInvitedFamilyGroundPopUp,
       {"<b>하늘</b> 님의 가족이 되었어님비!", "타운의 가족 그라운드에서 <b>하늘</b> 님의 가족과 함께 집을 꾸며봐."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (Members().*c.show)();
    for (const std::string& line : c.lines) {
      // Waits for the exact text, so a skipped or swapped line runs into the timeout. Stripping
      // removes the dialog's own markup, while the tags in the host's name have to survive as
      // plain text.
      ASSERT_TRUE(TickUntil([&] {
        NPCDialogUI* box = NPCDialogUI::Current();
        return box && Engine::RichTextMarkup::Strip(box->Content()) == line;
      })) << line;
      const Engine::Ref<NPCDialogUI> box(NPCDialogUI::Current());
      box->OnClickPanel();
      // The old box has to be gone before the next line is awaited, so each line is matched
      // against a box of its own.
      ASSERT_TRUE(TickUntil([&] { return !box; }));
    }
    engine.Frames(1);
    EXPECT_EQ(NPCDialogUI::Current(), nullptr) << "the talk has ended";
  }
}

TEST_F(MemberManagerTest, RemovalFailuresShowTheirCodesPopupAndReloadWhatTheyTouched) {
  SignInAndSettle();
  // An HTML body holds no error code to read, so these cases must end in the same advice as an
  // unlisted code.
  const Reply notJson = Reply::Raw("<html>busy</html>", "text/html", 500);
  struct Case {
    const char* name;
    const char* path;
    Reply reply;
    const char* content;
    const char* semicontent;
    const char* reload;
  };
  // The code picks the text and the call picks the list to reload. For example, 10206 gives the
  // same text for a deleted friend and a removed family member, but the first reloads the friends
  // and the second the family.
  const Case cases[] = {
      {"friend gone", "Member/DeleteFriend", Reply::HttpError(400, 10206, "x"), MemberPopups::kSystemError,
       "친구 데이터가 없습니다.", "Member/GetFriendInformation"},
      {"friend, other code", "Member/DeleteFriend", Reply::HttpError(400, 10999, "x"), MemberPopups::kSystemError,
       MemberPopups::kAskAdministrator, "Member/GetFriendInformation"},
      {"friend, unreadable", "Member/DeleteFriend", notJson, MemberPopups::kSystemError,
       MemberPopups::kAskAdministrator, "Member/GetFriendInformation"},
      {"family has members", "Member/DeleteFamily", Reply::HttpError(400, 10205, "x"), "가족 삭제에 실패하였습니다.",
       "가족 구성원이 있습니다.", "Member/GetFamilyUserInformation"},
      {"family gone", "Member/LeaveFamily", Reply::HttpError(400, 10203, "x"), MemberPopups::kSystemError,
       "가족 데이터가 없습니다.", "Member/GetFamilyUserInformation"},
      {"no friend data", "Member/RemoveFamilyUser", Reply::HttpError(400, 10206, "x"), MemberPopups::kSystemError,
       "친구 데이터가 없습니다.", "Member/GetFamilyUserInformation"},
      {"family, unreadable", "Member/DeleteFamily", notJson, MemberPopups::kSystemError,
       MemberPopups::kAskAdministrator, "Member/GetFamilyUserInformation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case, so that it starts with a family number whatever the reload of the
    // previous case left behind.
    Members().familySeqNo = "5";
    backend.ClearRecorded();
    backend.Script(c.path, c.reply);
    const std::string path = c.path;
    if (path == "Member/DeleteFriend") Members().DeleteFriend("1002");
    if (path == "Member/DeleteFamily") Members().DeleteFamily();
    if (path == "Member/LeaveFamily") Members().LeaveFamily();
    if (path == "Member/RemoveFamilyUser") Members().RemoveFamilyUser("1002");
    ASSERT_TRUE(Quiet());
    UI::PlimoraUICommonPopup* popup = OnlyPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ContentOf(popup), c.content);
    EXPECT_EQ(popup->_textSemicontent->text(), c.semicontent);
    // Exactly one reload is allowed, counted from the clearing above. None would leave a stale
    // list on show.
    EXPECT_EQ(Sent(c.reload), 1u);
    popup->ClosePopup();
    // Gives the closed popup time to go, since OnlyPopup in the next case accepts only a popup
    // that is open alone.
    engine.Frames(2);
  }
}

}  // namespace
}  // namespace Plimora
