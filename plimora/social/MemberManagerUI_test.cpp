/*
 * Opens the member screen against a scripted backend, works it through its click handlers and
 * checks what a user would notice: active views, cells, popup texts, sent messages and the share
 * sheet. Most actions end in a request or a popup that takes several frames, so the tests wait
 * with Quiet or TickUntil before they check. Recorded requests are cleared between cases where a
 * check counts them, and popups are closed so that the next case sees only its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/NativePhone.h"
#include "engine/platform/ShareSheetDriver.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/social/GuestCell.h"
#include "plimora/social/GuestView.h"
#include "plimora/social/InviteFriendUI.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/MemberManagerUI.h"
#include "plimora/social/MemberScreenTesting.h"
#include "plimora/social/MemberView.h"
#include "plimora/social/UserSearchResultCell.h"
#include "plimora/social/UserSearchResultUI.h"
#include "plimora/social/UserSearchUI.h"
#include "plimora/world/TownTalkAssets.h"

namespace Plimora {
namespace {

using MemberManagerUITest = Testing::MemberScreenTest;
using Json = nlohmann::ordered_json;
using Network::Reply;

TEST_F(MemberManagerUITest, TheScreenOpensOnTheFriendsTabAndReportsEachTabAndLeavingTheLastOne) {
  MemberManagerUI* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->CurrentView(), MemberManagerUI::View::Guest);
  EXPECT_TRUE(screen->_guestView->gameObject()->activeInHierarchy());
  EXPECT_FALSE(screen->_memberView->gameObject()->activeInHierarchy());
  screen->OnClickMemberViewBtn();
  EXPECT_EQ(screen->CurrentView(), MemberManagerUI::View::Family);
  EXPECT_TRUE(screen->_memberView->gameObject()->activeInHierarchy());
  screen->OnClickCloseBtn();
  ASSERT_TRUE(Quiet());
  EXPECT_TRUE(MemberManagerUI::IsNull());
  using Reports = std::map<std::string, std::vector<std::string>>;
  // Each tab is expected to report the same two codes in the same order. The family tab was never
  // left for another tab, so its second report can only come from closing the screen.
  EXPECT_EQ(MenuReports(), (Reports{{"2209", {"2301", "2302"}}, {"2208", {"2301", "2302"}}}));
}

TEST_F(MemberManagerUITest, ASearchTriesTheNumberThenTheNicknameAndRefusesTheUserThemself) {
  MemberManagerUI* screen = Open();
  ASSERT_NE(screen, nullptr);
  // The text is always tried as a phone number first, and as a nickname only when that finds
  // nobody. A number found at once shows masked on the search line; the other two cases show the
  // text as typed.
  const struct Case {
    const char* text;
    std::vector<const char*> lookedUpAs;
    const char* shown;  // the result's nickname, or "" for the not-found view
    const char* searchLine;
  } cases[] = {
      {"01012345679", {"phoneNo"}, "개발자2", "010-12**-*679"},
      {"개발자2", {"phoneNo", "nickname"}, "개발자2", "개발자2"},
      {"01099998888", {"phoneNo", "nickname"}, "", "01099998888"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    backend.ClearRecorded();
    Search(*screen, c.text);
    // Collects the field used by each lookup in the order the requests went out, so a nickname
    // tried before the number would fail the comparison.
    std::vector<const char*> asked;
    for (const auto& r : backend.Requests("Account/GetUserInformation"))
      for (const char* field : {"phoneNo", "nickname"})
        if (r.Field(field)) asked.push_back(field);
    // Converted to strings because comparing const char* would compare addresses, not text.
    EXPECT_EQ(std::vector<std::string>(asked.begin(), asked.end()),
              std::vector<std::string>(c.lookedUpAs.begin(), c.lookedUpAs.end()));
    UserSearchResultUI& result = *screen->_userSearchResultUI;
    EXPECT_TRUE(result.gameObject()->activeInHierarchy());
    EXPECT_EQ(result._searchName->text(), c.searchLine);
    const bool found = *c.shown != '\0';
    EXPECT_EQ(result._notExistResult->activeSelf(), !found);
    ASSERT_EQ(result.Cells().size(), found ? 1u : 0u);
    if (found) {
      EXPECT_EQ(result.Cells()[0]->_nicknameText->text(), c.shown);
      EXPECT_EQ(result.Cells()[0]->_buttonName->text(), "친구 추가");
    }
    // Two lookups mean the number search failed, and the text is kept from then on. That holds for
    // "개발자2" too, although the nickname search then finds the user.
    EXPECT_EQ(screen->NotFoundUser(), c.lookedUpAs.size() == 2 ? c.text : "") << "the SMS goes to a number nobody has";
    EXPECT_TRUE(OpenPopups().empty());
    result.Hide();
  }
  // The user's own nickname and own number are both refused before any request is sent.
  for (const char* self : {"개발자", "01012345678"}) {
    SCOPED_TRACE(self);
    backend.ClearRecorded();
    Search(*screen, self);
    EXPECT_TRUE(backend.Requests("Account/GetUserInformation").empty());
    EXPECT_EQ(PopupTexts(), std::vector<std::string>{"자기 자신은 초대할 수 없습니다."});
    for (auto* popup : OpenPopups()) popup->ClosePopup();
    engine.Frames(1);
  }
}

TEST_F(MemberManagerUITest, TheResultCellInvitesAndTurnsTheServersRefusalsIntoTheirMessages) {
  MemberManagerUI* screen = Open();
  ASSERT_NE(screen, nullptr);
  Search(*screen, "개발자2");
  ASSERT_EQ(screen->_userSearchResultUI->Cells().size(), 1u);
  // A Ref becomes empty when its object is destroyed, which is how the wait below notices that the
  // cell has gone.
  Engine::Ref<UserSearchResultCell> cell(screen->_userSearchResultUI->Cells()[0].get());
  cell->_pickButton->onClick.Invoke();
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(PopupTexts(), std::vector<std::string>{"초대를 성공하였습니다."});
  EXPECT_FALSE(screen->_userSearchResultUI->gameObject()->activeSelf()) << "the result closes";
  ASSERT_TRUE(TickUntil([&] { return !cell; })) << "and its cell goes";
  ASSERT_TRUE(backend.LastRequest("Member/InviteFriend"));
  EXPECT_EQ(backend.LastRequest("Member/InviteFriend")->Field("userSeqNo"), "1002");
  for (auto* popup : OpenPopups()) popup->ClosePopup();
  engine.Frames(1);

  // The code is accepted as a string and as a number. An unlisted code, a missing code and a reply
  // that is not JSON share the general failure message.
  const struct Refusal {
    const char* reply;
    const char* message;
  } refusals[] = {
      {R"({"code":"10201","message":"x"})", "다른 가족에 가입되어 있거나\n초대 요청 중인 사용자입니다."},
      {R"({"code":10208})", "이미 추가되어있는 사용자입니다."},
      {R"({"code":"10209"})", "이미 초대한 사용자입니다."},
      {R"({"code":"10213"})", "친구로 등록된 사용자만\n가족으로 초대할 수 있습니다."},
      {R"({"code":"99999"})", "초대에 실패하였습니다."},
      {R"({"message":"no code"})", "초대에 실패하였습니다."},
      {"not json", "초대에 실패하였습니다."},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.reply);
    EXPECT_EQ(UserSearchResultCell::InviteFailureMessage(r.reply), r.message);
  }

  // The server refuses a second request for the same user; the row stays for another try.
  Search(*screen, "개발자2");
  ASSERT_EQ(screen->_userSearchResultUI->Cells().size(), 1u);
  screen->_userSearchResultUI->Cells()[0]->_pickButton->onClick.Invoke();
  ASSERT_TRUE(Quiet());
  ASSERT_EQ(OpenPopups().size(), 1u);
  // Checks only that the message is not the success text, so the exact refusal may vary. What
  // matters is that the row survives a refusal, whereas a success removed it.
  EXPECT_NE(ContentOf(OpenPopups()[0]), "초대를 성공하였습니다.");
  EXPECT_EQ(screen->_userSearchResultUI->Cells().size(), 1u);
}

TEST_F(MemberManagerUITest, TheSmsTextIsFetchedOnceAndTheInviteLinkIsShared) {
  MemberManagerUI* screen = Open();
  ASSERT_NE(screen, nullptr);
  Search(*screen, "01099998888");
  // Messages are counted from here, so any sent earlier don't disturb the checks.
  const std::size_t sentBefore = Engine::NativePhone::SentSms().size();
  screen->OnClickSendSMS();
  ASSERT_TRUE(TickUntil([&] { return Engine::NativePhone::SentSms().size() == sentBefore + 1; }));
  screen->OnClickSendSMS();
  ASSERT_TRUE(TickUntil([&] { return Engine::NativePhone::SentSms().size() == sentBefore + 2; }));
  // Two messages but one request: the text fetched for the first is reused for the second.
  EXPECT_EQ(backend.Requests("Common/GetCode").size(), 1u);
  const auto code = backend.LastRequest("Common/GetCode");
  EXPECT_EQ(code->Field("groupCode"), "90");
  EXPECT_EQ(code->Field("code"), "01");
  for (const auto& sms : {Engine::NativePhone::SentSms()[sentBefore], Engine::NativePhone::SentSms().back()}) {
    EXPECT_EQ(sms.phoneNo, "01099998888");
    EXPECT_EQ(sms.text, "Wendle에서 친구해요! 앱을 내려받고 초대를 수락해 주세요.");
  }

  std::vector<std::string> links;
  for (const bool shortened : {true, false}) {
    SCOPED_TRACE(shortened ? "short link" : "long link");
    // In the second round the server fails to shorten the link, yet the sheet still has to open
    // with a usable one.
    if (!shortened) backend.Script("Member/SetUserInviteUrl", Reply::Envelope(500, "down"));
    screen->OnClickInviteFriendBtn();
    screen->_inviteFriendUI->OnClickInviteLinkBtn();
    ASSERT_TRUE(TickUntil([] { return Engine::ShareSheetDriver::OpenSheet().has_value(); }));
    const Engine::ShareSheet sheet = *Engine::ShareSheetDriver::OpenSheet();
    EXPECT_FALSE(screen->_inviteFriendUI->gameObject()->activeSelf());
    EXPECT_EQ(sheet.Title(), "Wendle 초대");
    const std::string head = "Wendle에서 친구해요!\n개발자님이 Wendle 친구로 초대합니다.\n";
    // Has to stop the test on a mismatch: with a text shorter than the head, the substr on the
    // next line would throw.
    ASSERT_EQ(sheet.Text().substr(0, head.size()), head);
    links.push_back(sheet.Text().substr(head.size()));
    EXPECT_FALSE(links.back().empty());
    // The open sheet is answered so that the next round waits for a new one instead of finding
    // this one.
    Engine::ShareSheetDriver::Answer(Engine::ShareResult::Shared);
    engine.Frames(1);
  }
  EXPECT_NE(links[0], links[1]) << "a failed shortening shares the long link";
}

TEST_F(MemberManagerUITest, TheMissionReminderOpensAtExactlyFourFriendsAndTheListenersGoWithTheScreen) {
  TownTalkAssets::Register();
  NPCDialogUI::RegisterTemplate();
  MemberManagerUI* screen = Open();
  ASSERT_NE(screen, nullptr);
  for (const int friends : {3, 4, 5}) {
    SCOPED_TRACE(friends);
    // Three rows come on top of the friends: the user, a received request and a sent one. With 4
    // friends the list has 7 rows and the view 5 cells, the friends and the sent request. The
    // user's own row has the friends' status, so counting it would open the reminder already at 3.
    Json list = Json::array({Friend("1001", "나", "0601"), Friend("50", "받은", "0603"), Friend("51", "보낸", "0602")});
    for (int i = 0; i < friends; ++i) list.push_back(Friend(std::to_string(60 + i), "친구" + std::to_string(i), "0601"));
    ScriptFriends(list);
    MemberManager::Instance()->GetFriendInformation();
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(screen->_guestView->Cells().size(), static_cast<std::size_t>(friends + 1))
        << "the user and received requests are left out";
    NPCDialogUI* box = NPCDialogUI::Current();
    EXPECT_EQ(box != nullptr, friends == 4);
    if (!box) continue;
    EXPECT_EQ(box->NpcName(), "MissionHat");
    EXPECT_EQ(Engine::RichTextMarkup::Strip(box->Content()),
              "개발자님의 웬들 친구가 벌써 4명이네요!\n웬들 친구가 5명이 되면 웬들 인싸모자를 드려요!");
    // Waits for this box to be gone, or the round with 5 friends would find it still open.
    const Engine::Ref<NPCDialogUI> shown(box);
    box->OnClickPanel();
    ASSERT_TRUE(TickUntil([&] { return !shown; }));
  }
  // Compared with the count after closing, to show that the screen takes its own listeners off the
  // service, which lives on.
  const std::size_t listeners = MemberManager::Instance()->OnGuestDataUpdated.Count();
  screen->OnClickCloseBtn();
  engine.Frames(1);
  EXPECT_LT(MemberManager::Instance()->OnGuestDataUpdated.Count(), listeners);
  MemberManager::Instance()->GetFriendInformation();
  ASSERT_TRUE(Quiet()) << "an update after the screen has gone reaches no dead view";
}

}  // namespace
}  // namespace Plimora
