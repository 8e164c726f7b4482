/*
 * Drives a team calendar panel built from its template through the same handlers its buttons use,
 * then checks both what the panel shows and what the test backend recorded. The fixture fixes the
 * clock, signs in and builds the panel; Open, Add and Choose each start an action and tick until
 * its answers are in, so a test reads a settled state. Requests finish over later ticks, which is
 * why a check placed straight after a handler sees only what the handler did at once.
 */
#include "plimora/campus/TeamScheduleCalendarUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/campus/TeamScheduleManager.h"
#include "plimora/social/SocialBlueprints.h"

namespace Plimora::Network {
namespace {

constexpr const char* kCreateTeamEventPath = "Calendar/CreateTeamSchedule";
constexpr const char* kTeamMembersPath = "Organization/GetTeamUserListByPage";

TeamGroup Team(std::string code, std::string name, std::vector<TeamGroup> below = {}) {
  return {std::move(code), std::move(name), "", std::move(below)};
}

// The dev user 1001 works in team T11 (플랫폼팀) under T1 (연구소), whose colleague 2002 has a
// calendar of its own. Today is 10 December 2026.
class TeamScheduleCalendarUITest : public NetworkManagerTest {
 protected:
  // The clock is fixed before sign-in and before the panel exists, so the month shown and the day
  // selected do not depend on the day the tests run.
  void SetUp() override {
    NetworkManagerTest::SetUp();
    Engine::WallClock::TEST_SetLocal({2026, 12, 10, 10, 0}, std::chrono::hours(9));
    LoadSceneWithPopups();
    SocialBlueprints::Register();
    TeamScheduleCalendarUI::RegisterTemplates();
    SignInAndSettle();
    // Show opens nothing until the team tree is loaded, so a test that opened the calendar earlier
    // would wait for a month that is never asked for.
    ASSERT_TRUE(TickUntil([] { return OrganizationManager::Instance()->AllTeamList().has_value(); }));
    calendar = TeamScheduleCalendarUI::BuildTemplate(Engine::GameObject::Create("Canvas")->transform());
  }
  // Shown for the team, its month in.
  void Open(const std::string& team) {
    // Emptying the record first makes MonthIn wait for this opening's own request; one left from
    // an earlier opening would satisfy it too soon.
    backend.ClearRecorded();
    calendar->Show(team);
    ASSERT_TRUE(TickUntil([&] { return MonthIn(); }));
  }
  // A quiet network alone proves nothing, as it is also quiet before the request goes out, so the
  // request must have been seen as well. The selected day is required because the tests
  // dereference it.
  bool MonthIn() {
    return calendar->SelectedDate() && !backend.Requests("Calendar/GetTeamSchedule").empty() && NothingInFlight();
  }
  // Works only where adding is allowed, since it expects the add panel to open. It counts the
  // cells beforehand and waits for exactly one more, so the day may already hold events.
  void Add(const std::string& name) {
    const std::size_t before = Shown().size();
    calendar->OnClickAddScheduleBtn();
    ASSERT_TRUE(calendar->_addUI->gameObject()->activeSelf());
    calendar->_addUI->_scheduleContent->SetText(name);
    calendar->_addUI->OnClickAddSchedule();
    ASSERT_TRUE(TickUntil([&] { return Shown().size() == before + 1; })) << name;
  }
  void Choose(const std::string& team) {
    // The dropdown takes an option index, so the team code is looked up in the dictionary first. A
    // code that is not in it changes nothing, and the check below fails unless that team was
    // already shown.
    for (const auto& [index, info] : calendar->TeamDict())
      if (info.TeamCode == team) calendar->_teamDropDown->SetValue(index);
    ASSERT_EQ(calendar->TeamCode(), team);
    ASSERT_TRUE(TickUntil([&] { return NothingInFlight(); }));
    engine.Frames(1);
  }
  // Cells are pooled, so the list can also hold inactive ones; counting only the active cells
  // gives what the user sees, in list order.
  std::vector<TeamScheduleCell*> Shown() const {
    std::vector<TeamScheduleCell*> shown;
    for (const auto& cell : calendar->Cells())
      if (cell && cell->gameObject()->activeSelf()) shown.push_back(cell.get());
    return shown;
  }
  bool DeleteShown() {
    // The button is read after one more frame, so that a tick set just before has had its effect
    // on it.
    engine.Frames(1);
    return calendar->_deleteBtn->gameObject()->activeSelf();
  }

  TeamScheduleCalendarUI* calendar = nullptr;
};

TEST_F(TeamScheduleCalendarUITest, TheDropdownWalksTheTreeDepthFirstAndSkipsUnnamedTeamsWithTheirSubTeams) {
  // A2 has no name, so A21 goes with it, and the team without a code takes N1 along. A, A1, A11
  // and B remain, each parent directly before its own branch.
  const std::vector<TeamGroup> tree = {
      Team("A", "Alpha", {Team("A1", "Alpha one", {Team("A11", "Alpha one one")}), Team("A2", "", {Team("A21", "x")})}),
      Team("", "No code", {Team("N1", "Under no code")}),
      Team("B", "Beta"),
  };
  std::vector<std::string> codes;
  for (const TeamDropDownInfo& team : TeamScheduleCalendarUI::DropDownTeams(tree)) codes.push_back(team.TeamCode);
  EXPECT_EQ(codes, (std::vector<std::string>{"A", "A1", "A11", "B"}));
}

// On the own team's calendar an event is added for the selected day, sent with dashes and shown
// once the month comes back with slashes; names are cut at 15 characters until ticked, and
// deleting the day's last event takes its mark away.
TEST_F(TeamScheduleCalendarUITest, TheOwnTeamAddsAndDeletesTheDaysEvents) {
  Open("T11");
  EXPECT_EQ(calendar->TeamCode(), "T11");
  EXPECT_TRUE(calendar->_mainAddBtn->interactable());
  EXPECT_FALSE(calendar->_returnToMyteamBtn->activeSelf());
  Add("abcdefghijklmn");
  EXPECT_EQ(backend.LastRequest(kCreateTeamEventPath)->Field("teamEventDate"), "2026-12-10");
  EXPECT_EQ(backend.LastRequest(kCreateTeamEventPath)->Field("organizationTeamCode"), "T11");
  EXPECT_TRUE(calendar->SelectedDate()->HasEvent());
  Add("abcdefghijklmno");
  // The two names sit on either side of the limit of 15: 14 letters stay as they are, while 15
  // letters are all kept and still gain the dots.
  const struct Case {
    std::string name, shown;
  } cases[] = {{"abcdefghijklmn", "abcdefghijklmn"}, {"abcdefghijklmno", "abcdefghijklmno..."}};
  ASSERT_EQ(Shown().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(Shown()[i]->Event().teamEventName, cases[i].name);
    EXPECT_EQ(Shown()[i]->_scheduleContentText->text(), cases[i].shown);
    EXPECT_TRUE(Shown()[i]->_selectToggle->gameObject()->activeSelf()) << "the own team's events may go";
  }
  // Both tick boxes are offered but neither is ticked, so there is nothing to delete yet.
  EXPECT_FALSE(DeleteShown());
  Shown()[1]->_selectToggle->SetIsOn(true);
  EXPECT_EQ(Shown()[1]->_scheduleContentText->text(), "abcdefghijklmno") << "ticked, the whole name";
  ASSERT_TRUE(DeleteShown());
  calendar->OnClickDeleteBtn();
  ASSERT_TRUE(TickUntil([&] { return Shown().size() == 1; }));
  // One of the two events is left, so the day keeps its mark; only the second deletion below may
  // remove it.
  EXPECT_TRUE(calendar->SelectedDate()->HasEvent());
  Shown()[0]->_selectToggle->SetIsOn(true);
  calendar->OnClickDeleteBtn();
  ASSERT_TRUE(TickUntil([&] { return Shown().empty(); }));
  EXPECT_FALSE(calendar->SelectedDate()->HasEvent()) << "the day's last event took its mark";
  EXPECT_TRUE(calendar->_contentInfo->activeSelf());
}

// Another team's calendar is read only: no ticks, no adding, no delete button, a way back.
TEST_F(TeamScheduleCalendarUITest, AnotherTeamsCalendarIsReadOnlyWithAWayBack) {
  // The event is posted directly as user 2002, because the panel itself refuses to add to a
  // calendar that is not the signed-in user's own.
  ASSERT_TRUE(PostAs(backend.TEST_IssueToken(2002), kCreateTeamEventPath,
                     {{"organizationTeamCode", "T1"}, {"teamEventDate", "2026-12-10"}, {"teamEventName", "Lab day"}}));
  Open("T11");
  Choose("T1");
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->Event().teamEventName, "Lab day");
  EXPECT_FALSE(Shown()[0]->_selectToggle->gameObject()->activeSelf());
  EXPECT_FALSE(calendar->_mainAddBtn->interactable());
  EXPECT_FALSE(calendar->_subAddBtn->interactable());
  EXPECT_TRUE(calendar->_returnToMyteamBtn->activeSelf());
  // The hidden box is ticked from code on purpose: the delete button has to stay away because of
  // the team shown, not merely because nothing can be ticked.
  Shown()[0]->_selectToggle->SetIsOn(true);
  EXPECT_FALSE(DeleteShown());
  backend.ClearRecorded();
  // Calling the handler directly goes past the disabled button, so this checks that the handler
  // itself refuses.
  calendar->OnClickAddScheduleBtn();
  EXPECT_FALSE(calendar->_addUI->gameObject()->activeSelf());

  calendar->OnClickReturnToMyTeamBtn();
  ASSERT_TRUE(TickUntil([&] { return NothingInFlight(); }));
  EXPECT_EQ(calendar->TeamCode(), "T11");
  EXPECT_TRUE(calendar->_mainAddBtn->interactable());
  EXPECT_FALSE(calendar->_returnToMyteamBtn->activeSelf());
  // The own team has no event that day, so an empty list shows that the other team's cell was put
  // away.
  EXPECT_TRUE(Shown().empty());
}

// The member list stops at the backend's last page, which answers past its end without failing.
TEST_F(TeamScheduleCalendarUITest, TheMemberListEndsAtTheLastPage) {
  Open("T11");
  backend.ClearRecorded();
  calendar->OnClickShowMemberListBtn();
  EXPECT_FALSE(calendar->_scheduleView->activeSelf());
  ASSERT_TRUE(TickUntil([&] { return calendar->_teamMembaerListUI->MemberCellCnt() == 2; }));
  // Two members fit on one page of ten. Settling gives a needless request for a second page the
  // time to be recorded before the pages are counted.
  SettleRequests();
  const auto pages = backend.Requests(kTeamMembersPath);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].Field("itemCountPage"), "10");
  calendar->_teamMembaerListUI->OnClickCloseBtn();
  EXPECT_TRUE(calendar->_scheduleView->activeSelf());
}

// Reopened later the calendar starts from the current month, not the one last looked at.
TEST_F(TeamScheduleCalendarUITest, AReopenedCalendarShowsTheCurrentMonth) {
  Open("T11");
  calendar->OnClickNextMonthBtn();
  // One step on from December wraps to month 1, so the checks after reopening cover the year as
  // well as the month.
  ASSERT_TRUE(TickUntil([&] { return calendar->TargetMonth() == 1 && NothingInFlight(); }));
  calendar->OnClickCloseBtn();
  EXPECT_FALSE(calendar->gameObject()->activeSelf());
  Open("T11");
  EXPECT_EQ(calendar->TargetMonth(), 12);
  EXPECT_EQ(calendar->TargetYear(), 2026);
  EXPECT_EQ(calendar->_currentMonthText->text(), "12월");
}

}  // namespace
}  // namespace Plimora::Network
