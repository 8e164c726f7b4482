/*
 * Runs the calendar against the dev backend with a fixed clock and checks the grid, the event
 * list, the requests sent and the closing. Events are posted to the backend before signing in, and
 * Open then makes the calendar and waits for its grid. The helpers read what is visible, leaving
 * out hidden pooled cells. The last test covers the calendar prop alone, without opening a
 * calendar.
 */
#include "plimora/social/FamilyCalendarUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/core/WallClock.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/NetworkManagerSocialTesting.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/SocialBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

// The calendars in the loaded scenes, the template left out.
std::vector<FamilyCalendarUI*> LiveCalendars() {
  std::vector<FamilyCalendarUI*> out;
  // The template carries the same component, so it is recognised by sitting under the blueprint
  // holder.
  for (FamilyCalendarUI* found : Engine::FindObjectsOfType<FamilyCalendarUI>(true))
    if (!found->transform()->IsChildOf(Engine::Blueprints::holder())) out.push_back(found);
  return out;
}

// The family calendar made from its shipped template against the dev backend; user 1001 signs in
// with a family of its own holding the events the test puts there first. Local date: Wednesday
// 30 December 2026, 10:00.
class FamilyCalendarUITest : public Network::NetworkManagerSocialTest {
 protected:
  void SetUp() override {
    NetworkManagerHomeTest::SetUp();
    LoadSceneWithPopups();
    SocialBlueprints::Register();
    // Today decides which month is asked for and which day starts selected, so the clock is fixed
    // here. It is set through static calls, so TearDown resets it to keep the date out of other
    // tests.
    Engine::WallClock::TEST_SetLocal({2026, 12, 30, 10, 0}, std::chrono::hours(9));
    me = backend.TEST_IssueToken(1001);
  }
  void TearDown() override {
    Engine::WallClock::Reset();
    NetworkManagerSocialTest::TearDown();
  }
  // Has to run before AddEvent, which sends the family number stored here.
  void MakeFamily() {
    const auto made = PostAs(me, "Member/CreateFamily", {{"userSeqNo", "1001"}});
    ASSERT_TRUE(made);
    family = (*made)["familySeqNo"].get<std::string>();
  }
  // The date must be zero-padded, as in "2026/12/03", because the calendar compares it as text.
  void AddEvent(const std::string& date, const std::string& name, const std::string& code) {
    ASSERT_TRUE(PostAs(me, "Calendar/CreateFamilySchedule",
                       {{"familySeqNo", family}, {"familyEventDate", date}, {"familyEventName", name},
                        {"familyEventTypeCode", code}}));
  }
  // Gives null unless exactly one calendar is live, so callers assert the result before using it.
  // The grid is built from the backend's answer, hence the wait for MonthElements to fill.
  FamilyCalendarUI* Open(CalendarIcon* icon = nullptr) {
    MemberManager::Instance()->CreateCalendarUI(icon);
    const auto made = LiveCalendars();
    if (made.size() != 1) return nullptr;
    FamilyCalendarUI* calendar = made[0];
    EXPECT_TRUE(TickUntil([calendar] { return !calendar->MonthElements().empty(); }));
    EXPECT_TRUE(Quiet());
    return calendar;
  }
  // Looks in December 2026 only; days of other months go through FindDay with a full date.
  static WeekElement* Day(FamilyCalendarUI& calendar, int day) { return calendar.FindDay({2026, 12, day}); }
  static std::vector<FamilyScheduleElement*> Shown(const FamilyCalendarUI& calendar) {
    std::vector<FamilyScheduleElement*> out;
    for (const auto& cell : calendar.ScheduleElements())
      if (cell && cell->gameObject()->activeSelf()) out.push_back(cell.get());
    return out;
  }
  // These are the label texts after escaping, so an expected name containing markup has to be
  // escaped too.
  static std::vector<std::string> Names(const FamilyCalendarUI& calendar) {
    std::vector<std::string> out;
    for (const FamilyScheduleElement* cell : Shown(calendar)) out.push_back(cell->_scheduleContentText->text());
    return out;
  }
  // Gives the index of the matching sprite in _typeSprites: 0 default, 1 birthday, 2 anniversary,
  // or -1 when none matches.
  static int KindShown(const FamilyScheduleElement& cell) {
    for (int i = 0; i < 3; ++i)
      if (cell._typeImg->sprite() == cell._typeSprites[static_cast<std::size_t>(i)]) return i;
    return -1;
  }
  // The empty view counts as shown only when both its info and its main add button are active.
  static bool EmptyDayShown(const FamilyCalendarUI& calendar) {
    return calendar._contentInfo->activeSelf() && calendar._mainAddBtn->gameObject()->activeSelf();
  }
  // The calendar's usage reports, in the order the backend took them.
  std::vector<std::string> CalendarUsage() const {
    std::vector<std::string> out;
    // Keeps only the reports carrying this calendar's menu code, so those of other menus do not
    // disturb the expected order.
    for (const auto& r : backend.Requests("Usage/CreateUserMenuUsage"))
      if (r.Field("menuCode") == "2228") out.push_back(r.Field("usageCode").value_or(""));
    return out;
  }

  std::string me, family;
};

TEST_F(FamilyCalendarUITest, TheMonthsEventsMarkTheirDaysAndListWithKindIconsAndCutNames) {
  MakeFamily();
  AddEvent("2026/12/30", "가족 <b>저녁</b>", "405");
  // Each syllable is one UTF-16 unit but three bytes in UTF-8. This name has 16 units and the next
  // 15, so a limit counted in bytes would wrongly cut both.
  AddEvent("2026/12/30", "가나다라마바사아자차카타파하거너", "402");
  AddEvent("2026/12/30", "가나다라마바사아자차카타파하거", "777");
  AddEvent("2026/12/03", "결혼기념일", "401");
  // Shares its day number with 5 December, which must stay unmarked, and gives the step to January
  // something to mark.
  AddEvent("2027/01/05", "새해 모임", "405");
  SignInAndSettle();
  FamilyCalendarUI* calendar = Open();
  ASSERT_TRUE(calendar);

  const auto asked = backend.Requests("Calendar/GetFamilySchedule");
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().Field("EventYear"), "2026");
  EXPECT_EQ(asked.back().Field("EventMonth"), "12");
  EXPECT_TRUE(Day(*calendar, 30)->HasEvent());
  EXPECT_TRUE(Day(*calendar, 3)->HasEvent());
  EXPECT_FALSE(Day(*calendar, 5)->HasEvent());
  EXPECT_FALSE(calendar->FindDay({2026, 11, 30})->HasEvent()) << "a leading day of November";

  // The fixed clock makes the 30th today, and it is selected without any click.
  ASSERT_EQ(calendar->SelectedDate(), Day(*calendar, 30));
  EXPECT_EQ(Names(*calendar), (std::vector<std::string>{Engine::RichTextMarkup::Escape("가족 <b>저녁</b>"),
                                                        "가나다라마바사아자차카타파하거...", "가나다라마바사아자차카타파하거"}))
      << "16 characters are cut to 15 and \"...\"; 15 stay whole; markup shows as typed";
  const auto cells = Shown(*calendar);
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(KindShown(*cells[0]), 0);
  EXPECT_EQ(KindShown(*cells[1]), 1) << "402 is a birthday";
  EXPECT_EQ(KindShown(*cells[2]), 0) << "an unknown code shows the default icon";
  // Each row takes a cell height of 124 plus a spacing of 24, which makes 148.
  EXPECT_EQ(calendar->_cellParentRect->sizeDelta().y, 3 * 148.0f);
  EXPECT_FALSE(EmptyDayShown(*calendar));

  calendar->SelectDay(Engine::LocalDateTime{2026, 12, 3});
  ASSERT_EQ(Shown(*calendar).size(), 1u) << "the pooled cells are reused, the others hidden";
  // Still three after listing one event: cells were neither made nor dropped.
  EXPECT_EQ(calendar->ScheduleElements().size(), 3u);
  EXPECT_EQ(KindShown(*Shown(*calendar)[0]), 2) << "401 is an anniversary";
  calendar->SelectDay(Engine::LocalDateTime{2026, 12, 4});
  EXPECT_TRUE(Shown(*calendar).empty());
  EXPECT_TRUE(EmptyDayShown(*calendar));

  calendar->OnClickNextMonthBtn();
  // Stepping on from December changes the year as well. The wait includes FindDay because the new
  // grid comes only with the backend's answer.
  ASSERT_TRUE(TickUntil([&] { return calendar->TargetMonth() == 1 && calendar->FindDay({2027, 1, 5}); }));
  ASSERT_TRUE(Quiet());
  EXPECT_TRUE(calendar->FindDay({2027, 1, 5})->HasEvent());
  EXPECT_EQ(backend.Requests("Calendar/GetFamilySchedule").back().Field("EventYear"), "2027");
}

TEST_F(FamilyCalendarUITest, AnAddedEventMarksTheDayAndATickedOneGoesOnlyOnceTheBackendDroppedIt) {
  MakeFamily();
  AddEvent("2026/12/30", "생일", "402");
  AddEvent("2026/12/30", "모임", "405");
  SignInAndSettle();
  FamilyCalendarUI* calendar = Open();
  ASSERT_TRUE(calendar);
  EXPECT_EQ(CalendarUsage(), (std::vector<std::string>{"2301"}));

  // The 4th has no events yet, so the single cell that appears later can only be the added one.
  calendar->SelectDay(Engine::LocalDateTime{2026, 12, 4});
  calendar->OnClickAddScheduleBtn();
  ScheduleAddUI& add = *calendar->_addUI;
  ASSERT_TRUE(add.gameObject()->activeSelf());
  EXPECT_EQ(add._dayText->text(), "2026년 12월 4일");
  EXPECT_TRUE(add._types[0]->IsSelected());
  add.OnClickAnniversaryTypeBtn();
  EXPECT_TRUE(add._types[2]->IsSelected());
  EXPECT_FALSE(add._types[0]->IsSelected());
  add._scheduleContent->SetText("할머니 생신");
  add.OnClickAddSchedule();
  EXPECT_FALSE(add.gameObject()->activeSelf()) << "closed before the answer";
  // The list fills from OnSuccessAddSchedule, which runs once the backend has answered.
  ASSERT_TRUE(TickUntil([&] { return Shown(*calendar).size() == 1; }));
  ExpectOneForm("Calendar/CreateFamilySchedule", {{"familySeqNo", family},
                                                 {"familyEventDate", "2026/12/04"},
                                                 {"familyEventName", "할머니 생신"},
                                                 {"familyEventTypeCode", "401"}});
  EXPECT_TRUE(Day(*calendar, 4)->HasEvent());
  EXPECT_EQ(calendar->SelectedDate(), Day(*calendar, 4));
  EXPECT_FALSE(EmptyDayShown(*calendar));

  // Refused: the cell stays.
  ASSERT_TRUE(Quiet());
  calendar->SelectDay(Engine::LocalDateTime{2026, 12, 30});
  ASSERT_EQ(Shown(*calendar).size(), 2u);
  EXPECT_FALSE(calendar->_deleteBtn->gameObject()->activeSelf());
  Shown(*calendar)[0]->_selectToggle->SetIsOn(true);
  engine.Frames(1);
  EXPECT_TRUE(calendar->_deleteBtn->gameObject()->activeSelf()) << "something is ticked";
  // A refusal must not reach OnDeletedSchedule, the step that hides cells.
  backend.Script("Calendar/DeleteFamilySchedule", Network::Reply::Envelope(400, "refused"));
  calendar->OnClickDeleteBtn();
  ASSERT_TRUE(Quiet());
  // One ticked cell sends one request.
  EXPECT_EQ(Sent("Calendar/DeleteFamilySchedule"), 1u);
  EXPECT_EQ(Shown(*calendar).size(), 2u);
  backend.ClearScripts();

  // Both ticked and dropped: the day turns back to today's plain look and shows the empty view.
  Shown(*calendar)[1]->_selectToggle->SetIsOn(true);
  // The first cell kept its tick through the refusal, so this click deletes both events.
  calendar->OnClickDeleteBtn();
  ASSERT_TRUE(TickUntil([&] { return Shown(*calendar).empty(); }));
  // The cells vanish with the delete answers, while the reload of the month is still on its way;
  // the stored list is read only after it has settled.
  ASSERT_TRUE(Quiet());
  EXPECT_FALSE(Day(*calendar, 30)->HasEvent());
  EXPECT_TRUE(Day(*calendar, 30)->IsToday());
  EXPECT_TRUE(EmptyDayShown(*calendar));
  const auto& kept = MemberManager::Instance()->ScheduleData();
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->familyEventList.size(), 1u) << "the month reloaded after the deletes";
  EXPECT_EQ(kept->familyEventList[0].familyEventDate, "2026/12/04");

  // Held by Ref so the test can see the canvas itself destroyed, not just the calendar on it.
  Engine::Ref<Engine::GameObject> root(calendar->transform()->parent()->gameObject());
  calendar->OnClickCloseBtn();
  engine.Frames(1);
  EXPECT_FALSE(root);
  ASSERT_TRUE(Quiet());
  // Destroying the calendar disables it, and OnDisable sends the second report.
  EXPECT_EQ(CalendarUsage(), (std::vector<std::string>{"2301", "2302"}));
}

TEST_F(FamilyCalendarUITest, WithoutAFamilyTheGridComesUnmarkedAndClosingShowsThePropsButtonAgain) {
  SignInAndSettle();
  auto* prop = Engine::GameObject::Create("Calendar")->AddComponent<CalendarIcon>();
  prop->_interactionBtn = UI::UIBuild::MakeButton("InteractionBtn", prop->transform(), "달력", {100, 60});
  // Hidden first, so that the check at the end can pass only if closing shows it again.
  prop->_interactionBtn->gameObject()->SetActive(false);
  FamilyCalendarUI* calendar = Open(prop);
  ASSERT_TRUE(calendar);
  EXPECT_EQ(calendar->Icon(), prop);
  // Today is selected even though there are no events to load.
  EXPECT_EQ(calendar->SelectedDate(), Day(*calendar, 30));
  EXPECT_TRUE(EmptyDayShown(*calendar));
  calendar->OnClickCloseBtn();
  engine.Frames(1);
  EXPECT_TRUE(LiveCalendars().empty());
  EXPECT_TRUE(prop->_interactionBtn->gameObject()->activeSelf());
}

TEST_F(FamilyCalendarUITest, ThePropShowsTodaysMonthNameAndDay) {
  struct Case {
    Engine::LocalDateTime now;
    const char* month;
    const char* day;
  };
  // One case has a single-digit day, which must show as "1" without padding; the other has two
  // digits.
  for (const Case c : {Case{{2027, 1, 1, 9, 0}, "Jan", "1"}, Case{{2026, 12, 30, 10, 0}, "Dec", "30"}}) {
    Engine::WallClock::TEST_SetLocal(c.now, std::chrono::hours(9));
    Engine::GameObject* go = Engine::GameObject::Create("Calendar");
    // Inactive until both labels are attached, so the component comes to life with them in place.
    go->SetActive(false);
    auto* prop = go->AddComponent<CalendarIcon>();
    prop->_month = UI::UIBuild::MakeLabel("Month", go->transform(), "", {100, 40});
    prop->_day = UI::UIBuild::MakeLabel("Day", go->transform(), "", {100, 40});
    go->SetActive(true);
    engine.Frames(1);
    // The first round's prop is not destroyed here, so the second round also checks that the newer
    // prop takes over as Instance.
    EXPECT_EQ(CalendarIcon::Instance(), prop);
    EXPECT_EQ(prop->_month->text(), c.month);
    EXPECT_EQ(prop->_day->text(), c.day);
  }
}

}  // namespace
}  // namespace Plimora
