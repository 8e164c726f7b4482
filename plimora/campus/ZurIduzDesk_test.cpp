/*
 * Tests the desks of one workspace together with the HUD's desk bar, the name tags and the memo
 * panel. The fixture fills the desks from the dev backend; the tests then walk the player to a
 * chair or away from it, tap buttons, and compare what is shown with the desk's occupant. Desks 1,
 * 2, 5 and 7 stand for the four cases: the own desk, a colleague's, a team leader's and an empty
 * one. Backend answers and the choice of a chair take several frames, so those steps wait with
 * TickUntil.
 */
#include "plimora/campus/ZurIduzDesk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/UIDriver.h"
#include "plimora/campus/ChangeSeatBtn.h"
#include "plimora/campus/OrgMemoBtn.h"
#include "plimora/campus/WorkMemoManager.h"
#include "plimora/campus/ZurIduzCalendarBtn.h"
#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/campus/ZurIduzDeskBtns.h"
#include "plimora/campus/ZurIduzDeskTesting.h"
#include "plimora/campus/ZurIduzDeskUI.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/campus/ZurIduz_Desk_NameTag.h"
#include "plimora/social/MemoBlueprints.h"
#include "plimora/social/MemoUI.h"
#include "plimora/social/SelectMemoReceiverUI.h"
#include "plimora/ui/UISkin.h"

namespace Plimora {
namespace {

using Testing::ZurIduzDeskTest;

ZurIduzDeskBtns* Bar() { return ZurIduzInteractionBtnGroup::Instance()->DeskBtn(); }
// Asks for the state in the hierarchy, so a button that is active inside a hidden bar does not
// count as shown.
bool Shown(const Engine::Ref<Engine::Button>& button) { return button && button->gameObject()->activeInHierarchy(); }

TEST_F(ZurIduzDeskTest, DesksShowTheirOccupantStatusAndALeadersCalendarModel) {
  // The second user's status is the afternoon leave, which shares the morning leave's icon.
  ASSERT_TRUE(PostAs(other, "Organization/UpdateUserOrgInformation",
                     {{"userSeqNo", "1002"}, {"employeeName", kDesigner}, {"employeeId", "E-1002"},
                      {"jobTitleCode", "J1"}, {"userWorkStatusCode", "3506"}, {"userInformationOpenYn", "Y"}}));
  workspace->RefreshInfo();
  ASSERT_TRUE(TickUntil([&] { return Desk(2)->UserInfo().has_value(); }));
  struct Case {
    int desk;
    const char* name;  // none: empty
    const char* icon;
    const char* calendarTeam;  // none: no model
  };
  const Case cases[] = {
      {1, "개발자", "WorkStatus0", nullptr},
      {2, kDesigner, "WorkStatus4", nullptr},
      {5, "박세나", "WorkStatus0", "T1"},
      {7, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desk);
    ZurIduzDesk* desk = Desk(c.desk);
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->FloorIDX(), 2);
    EXPECT_EQ(desk->ModuleIDX(), 1);
    // A fatal check, because the name and icon checks further down rely on the desk being occupied
    // whenever the table gives a name.
    ASSERT_EQ(desk->UserInfo().has_value(), c.name != nullptr);
    EXPECT_EQ(desk->DeskInfoUI()->gameObject()->activeSelf(), c.name != nullptr);
    EXPECT_EQ(desk->CalendarBtn()->IsShown(), c.calendarTeam != nullptr);
    if (c.calendarTeam) {
      EXPECT_EQ(desk->CalendarBtn()->TargetTeamCode(), c.calendarTeam);
    }
    // An empty desk has no name or icon to compare; its hidden plate was checked above.
    if (!c.name) continue;
    EXPECT_EQ(desk->DeskInfoUI()->_userName->text(), Engine::RichTextMarkup::Escape(c.name));
    EXPECT_EQ(desk->DeskInfoUI()->StateIconPath(), UI::UISkin::IconPath(c.icon));
  }
  EXPECT_TRUE(Desk(1)->IsOwnDesk());
  EXPECT_FALSE(Desk(2)->IsOwnDesk());

  // Going into the workspace's session leaves desk 5 without an occupant, and its calendar model
  // has to go along with them.
  workspace->ConnectToOwnerSession();
  ASSERT_TRUE(InSession("PARK_2F"));
  EXPECT_FALSE(Desk(5)->UserInfo().has_value());
  EXPECT_FALSE(Desk(5)->CalendarBtn()->IsShown()) << "an emptied desk leads no team";
}

TEST_F(ZurIduzDeskTest, AtAChairTheDeskBarOffersWhatFitsTheDesk) {
  struct Case {
    int desk;
    bool memo, seatChange, calendar;
  };
  const Case cases[] = {
      {1, true, false, false},  // the own desk
      {2, true, true, false},   // a colleague's
      {5, true, true, true},    // a team leader's
      {7, false, true, false},  // empty
  };
  // The second round repeats the same table after desk 2's occupant has taken the own user's name.
  // The buttons must not change, since IsOwnDesk compares user numbers.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.desk) + (round ? " after a refresh, beside a namesake" : ""));
      ZurIduzDesk* desk = Desk(c.desk);
      ASSERT_TRUE(WalkUpTo(desk));
      ASSERT_TRUE(Bar()->gameObject()->activeInHierarchy());
      EXPECT_EQ(Bar()->TargetDesk(), desk);
      EXPECT_EQ(Shown(Bar()->_memoBtn), c.memo);
      EXPECT_EQ(Shown(Bar()->_seatChangeBtn), c.seatChange);
      EXPECT_EQ(Shown(Bar()->_calendarBtn), c.calendar);
      // The desk's own seat-change button and the one on the bar are switched by separate code, so
      // both are compared with the same expectation.
      EXPECT_EQ(desk->ChangeSeatBtn()->IsShown(), c.seatChange) << "the desk's own button";
      // Walking away ends the interaction, so the next desk starts with a hidden bar and the
      // hiding is tested for each case.
      ASSERT_TRUE(WalkAway());
      EXPECT_FALSE(Bar()->gameObject()->activeSelf());
      EXPECT_EQ(Bar()->TargetDesk(), nullptr);
      EXPECT_FALSE(desk->ChangeSeatBtn()->IsShown());
    }
    // The colleague takes the user's own name: their desk stays theirs.
    ASSERT_TRUE(PostAs(other, "Organization/UpdateUserOrgInformation",
                       {{"userSeqNo", "1002"}, {"employeeName", "개발자"}, {"employeeId", "E-1002"},
                        {"jobTitleCode", "J1"}, {"userWorkStatusCode", "3501"}, {"userInformationOpenYn", "Y"}}));
    workspace->RefreshInfo();
    ASSERT_TRUE(TickUntil([&] { return Desk(2)->UserInfo().has_value(); }));
  }
}

TEST_F(ZurIduzDeskTest, AnOccupiedDesksMemoButtonShowsWhileThePlayerIsAtItsChair) {
  const auto memoShown = [&](int desk) { return Desk(desk)->MemoBtn()->_canvas->activeSelf(); };
  // Desk 2 is occupied and desk 7 is empty. The memo hooks are added by Init, which needs a seat
  // record, so the button stays hidden at desk 7.
  for (int desk : {2, 7}) {
    SCOPED_TRACE(desk);
    ASSERT_TRUE(WalkUpTo(Desk(desk)));
    EXPECT_EQ(memoShown(desk), desk == 2);
    ASSERT_TRUE(WalkAway());
    EXPECT_FALSE(memoShown(desk));
  }
  // Cleared while the player is away. The chair still raises its event on the next approach, but
  // the memo listeners are gone.
  Desk(2)->Clear();
  ASSERT_TRUE(WalkUpTo(Desk(2)));
  EXPECT_FALSE(memoShown(2)) << "a cleared desk has no memo button to show";
}

// The bar's calendar button opens the campus's team calendar on the leader's team.
TEST_F(ZurIduzDeskTest, TheBarsCalendarButtonOpensTheLeadersTeamCalendar) {
  ASSERT_TRUE(WalkUpTo(Desk(5)));
  // The click runs from the bar to the desk's own calendar button, which passes its team on to the
  // canvas.
  ASSERT_TRUE(Engine::UIDriver::Click(Bar()->_calendarBtn->gameObject()));
  TeamScheduleCalendarUI* calendar = ZurIduzCanvas::Instance()->_teamScheduleCalendarUI.get();
  EXPECT_TRUE(calendar->gameObject()->activeSelf());
  EXPECT_EQ(calendar->TeamCode(), "T1");
}

TEST_F(ZurIduzDeskTest, ANameTagShowsFourSecondsCountedFromTheLastTap) {
  ZurIduz_Desk_NameTag* tag = Desk(2)->DeskInfoUI()->DeskNameTag();
  ASSERT_NE(tag, nullptr);
  Engine::GameObject* name = Desk(2)->DeskInfoUI()->_userName->transform()->parent()->gameObject();
  // The plate stands in the world: its tap comes through its button.
  const auto tap = [name] { name->GetComponent<Engine::Button>()->onClick.Invoke(); };
  tap();
  ASSERT_TRUE(tag->IsShowing());
  EXPECT_EQ(tag->tagName->text(), Engine::RichTextMarkup::Escape(kDesigner));
  EXPECT_EQ(tag->tagInfo->text(), "연구소");
  // Lets part of the showing time pass, so that the second tap has a running countdown to restart.
  // Had it not restarted, the tag would vanish too early for the time check below.
  engine.Frames(120);
  ASSERT_TRUE(tag->IsShowing());
  tap();
  const double secondTap = Engine::Time::time();
  // The limit of 600 frames makes a tag that never closes fail the test instead of hanging it.
  ASSERT_TRUE(engine.FramesUntil([&] { return !tag->IsShowing(); }, 600));
  // The tolerance is needed because the tag can vanish just on a frame, not at an exact moment.
  EXPECT_NEAR(Engine::Time::time() - secondTap, ZurIduz_Desk_NameTag::showTime, 0.05);
  EXPECT_EQ(tag->Timer(), 0);
  // The plate looks up its tag in Init, which never ran for a desk without an occupant.
  EXPECT_EQ(Desk(7)->DeskInfoUI()->DeskNameTag(), nullptr) << "an empty desk's plate was never filled";
}

// A seat teleport's desk opens its name tag once the desks are filled.
TEST_F(ZurIduzDeskTest, TheDeskASeatTeleportChoseShowsItsNameTag) {
  workspace->GetDeskNo(2);
  // The workspace keeps the chosen desk number until the desks are filled; once it is dropped, the
  // tag should be open.
  ASSERT_TRUE(TickUntil([&] { return !workspace->SelectedDesk().has_value(); }));
  ZurIduz_Desk_NameTag* tag = Desk(2)->DeskInfoUI()->DeskNameTag();
  ASSERT_NE(tag, nullptr);
  EXPECT_TRUE(tag->IsShowing());
  EXPECT_EQ(tag->tagName->text(), Engine::RichTextMarkup::Escape(kDesigner));
}

// At the own desk the memo list opens, its writer offering the senders who sit in this workspace,
// each once; at a colleague's the writer opens addressed to them.
TEST_F(ZurIduzDeskTest, TheMemoActionListsTheOwnMemosOrWritesToTheColleague) {
  MemoBlueprints::Register();  // as the app does at start
  const std::string third = backend.TEST_IssueToken(1003);
  // Three memos from two senders. User 1002 writes twice and sits at desk 2, while 1003 has no
  // desk here, so this covers both the removal of doubles and the match against the workspace.
  for (const std::string& sender : {other, third, other}) {
    ASSERT_TRUE(PostAs(sender, "Communication/CreateWorkMemo",
                       {{"userSeqNo", "1001"}, {"workMemoTextContent", "안녕"}}));
  }
  WorkMemoManager::Instance()->UpdateReceiveMemoList({});
  // All three memos must have arrived before the click, because the senders are collected at that
  // moment.
  ASSERT_TRUE(TickUntil([] { return WorkMemoManager::Instance()->ReceivedMemoList().size() == 3; }));

  ASSERT_TRUE(WalkUpTo(Desk(1)));
  ASSERT_TRUE(Engine::UIDriver::Click(Bar()->_memoBtn->gameObject()));
  OrgMemoListUI* list = ZurIduzCanvas::Instance()->OrgMemoList();
  ASSERT_TRUE(TickUntil([&] { return list->gameObject()->activeSelf(); }));
  EXPECT_EQ(list->Desk(), Desk(1));
  MemoUI* memo = ZurIduzCanvas::Instance()->OrgMemoUI();
  ASSERT_NE(memo, nullptr);
  // The list is what opened at the own desk; the writer is shown by hand here to read the
  // receivers it was given.
  memo->Show();
  engine.Frames(1);
  std::vector<std::string> offered;
  for (const MemberData& member : memo->_selectMemoReceiverUI->Offered()) offered.push_back(member.userSeqNo.value_or(""));
  EXPECT_EQ(offered, std::vector<std::string>{"1002"});
  list->Hide();
  EXPECT_FALSE(Desk(1)->CalendarBtn()->IsShown()) << "closing the list brings back no model the desk has not";
  // Closes the writer before the walk to desk 2, so that the next panel is opened by the
  // colleague's desk itself.
  memo->OnClickCloseBtn();

  ASSERT_TRUE(WalkUpTo(Desk(2)));
  ASSERT_TRUE(Engine::UIDriver::Click(Bar()->_memoBtn->gameObject()));
  engine.Frames(1);
  // Closed, the panel went; the colleague's desk made a new one.
  memo = ZurIduzCanvas::Instance()->OrgMemoUI();
  ASSERT_NE(memo, nullptr);
  // The vector is reused, so the result from the own desk must go first. The same number is
  // expected again, this time because 1002 is the occupant of desk 2 and not because of a received
  // memo.
  offered.clear();
  for (const MemberData& member : memo->_selectMemoReceiverUI->Offered()) offered.push_back(member.userSeqNo.value_or(""));
  EXPECT_EQ(offered, std::vector<std::string>{"1002"});
  // At a colleague's desk the writer opens from the button alone, without the extra Show call
  // needed at the own desk.
  EXPECT_TRUE(memo->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace Plimora
