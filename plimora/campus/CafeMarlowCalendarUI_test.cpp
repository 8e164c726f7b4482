/*
 * Walks the cafe calendar through its counter, buttons and popups with simulated clicks, against a
 * development backend whose answers can be scripted. Each test opens the calendar with
 * OpenAtTheCounter, which fills the counter and calendar pointers that the other helpers read.
 * Loading, ordering and cancelling take several frames, so a test acts, ticks until a visible
 * result or a recorded request appears, and then checks the screen. Orders live in the backend and
 * in the process-wide CafeMarlowManager, so both the state before opening and the steps within a
 * test matter.
 */
#include "plimora/campus/CafeMarlowCalendarUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/WallClock.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/UIDriver.h"
#include "plimora/campus/CafeMarlowInteraction.h"
#include "plimora/campus/CafeMarlowManager.h"
#include "plimora/campus/PlimoraUICafeMarlowCanelFailedPopup.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {
namespace {

using Engine::LocalDateTime;

class CafeMarlowCalendarUITest : public Testing::ZurIduzTest {
 protected:
  static constexpr const char* kMonthPath = "BhStore/GetMyBhStoreItemPurchase";
  // The default profile's menu: its third name is sixteen characters long.
  static constexpr int kLatte = 102, kLongName = 103;

  void SetUp() override {
    // The popups are listed before the UI manager is made, as the app's start registers them.
    PlimoraUICafeMarlowReservationPopup::RegisterTemplate();
    PlimoraUICafeMarlowCanelFailedPopup::RegisterTemplate();
    ZurIduzTest::SetUp();
    CalendarUI::RegisterTemplates();  // as the app's start does
    // The manager outlives each test, so the orders and gate left by an earlier one are dropped
    // here.
    CafeMarlowManager::Instance().TEST_Reset();
  }
  void TearDown() override {
    // OpenAtTheCounter pins the clock; without this, tests that run later would go on seeing
    // December 2026.
    Engine::WallClock::Reset();
    CafeMarlowManager::Instance().TEST_Reset();
    ZurIduzTest::TearDown();
  }

  // On the shipped second floor at the cafe's counter, with the calendar open on Wednesday
  // 30 December 2026 and its month drawn.
  void OpenAtTheCounter() {
    GoTo(ParkArea::F2);
    counter = Engine::FindObjectOfType<CafeMarlowInteraction>();
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(counter->transform()->IsChildOf(Module("Cafe")->transform())) << "the counter stands in the cafe";
    calendar = counter->CafeMarlowCalendar();
    ASSERT_NE(calendar, nullptr);
    // Set before the interaction, because the calendar takes its month and selected day from this
    // clock. The date leaves one more day in the month to order on, and a step to the next month
    // crosses into 2027.
    Engine::WallClock::TEST_SetLocal({2026, 12, 30, 10, 0}, std::chrono::hours(9));
    counter->OnStartInteraction();
    UI::ActionUIButton* buy = counter->ActionUIButton();
    ASSERT_TRUE(buy && buy->gameObject()->activeSelf());
    engine.Frames(1);
    ASSERT_TRUE(Engine::UIDriver::Click(buy->gameObject()));
    // Showing starts a load from the backend, so a selected date is the sign that the month has
    // been drawn.
    ASSERT_TRUE(TickUntil([&] { return calendar->SelectedDate() != nullptr; }));
    EXPECT_FALSE(buy->gameObject()->activeSelf()) << "the calendar hides the counter's Buy";
  }
  // Orders straight through the manager, past the calendar, which is not told of it. Call it
  // before OpenAtTheCounter, so that the month fetched on opening already holds the order. The
  // empty braces pass no error callback.
  void Order(int item, LocalDateTime day) {
    ASSERT_TRUE(Await(CafeMarlowManager::Instance().CreateBhStoreItemPurchase(
        item, std::chrono::local_seconds(std::chrono::duration_cast<std::chrono::seconds>(day.SinceEpoch())), {})));
  }
  // Finds days of December 2026 alone. The element is looked up on every call, so no test has to
  // keep one across a redraw.
  WeekElement* Day(int day) const { return calendar->FindDay({2026, 12, day}); }
  // False for a missing button and for one hidden by itself or by a parent, so asserting a press
  // also asserts that the user could see the button.
  static bool Press(const Engine::Ref<Engine::Button>& button) {
    return button && button->gameObject()->activeInHierarchy() && Engine::UIDriver::Click(button->gameObject());
  }
  // The calendar's list can hold empty or hidden cells, so its size is not the number of orders on
  // screen; this count is. Take the cells again after a refill instead of keeping the pointers.
  std::vector<CafeMarlowScheduleCell*> ShownCells() const {
    std::vector<CafeMarlowScheduleCell*> shown;
    for (const auto& cell : calendar->ScheduleCells())
      if (cell && cell->gameObject()->activeSelf()) shown.push_back(cell.get());
    return shown;
  }
  // Matches the whole text exactly. Closed popups are passed over because they may still be
  // listed, and would otherwise count as an answer to a later action.
  static UI::PlimoraUICommonPopup* CommonPopupSaying(const std::string& content) {
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (auto* common = dynamic_cast<UI::PlimoraUICommonPopup*>(popup.get());
          common && !common->IsClosed() && common->content && common->content->text() == content)
        return common;
    return nullptr;
  }
  static UI::PlimoraUIPopupBase* OpenPopup(const std::string& name) {
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (popup && !popup->IsClosed() && popup->gameObject()->name() == name) return popup.get();
    return nullptr;
  }
  // Opens the order popup from the button, picks the item at that place and confirms.
  void OrderThroughThePopup(const Engine::Ref<Engine::Button>& add, std::size_t pick) {
    // The calendar may still hold the popup of an earlier opening, so a wait for any popup could
    // end at once on the old one. The wait is for a different one.
    UI::PlimoraUIPopupBase* was = calendar->popup();
    ASSERT_TRUE(Press(add));
    ASSERT_TRUE(TickUntil([&] { return calendar->popup() && calendar->popup() != was; }));
    PlimoraUICafeMarlowReservationPopup* popup = calendar->popup();
    engine.Frames(20);
    ASSERT_EQ(popup->CafeMarlowContentItemCellList().size(), 3u);
    // The place counts from 0 in the menu of three, so 1 picks kLatte.
    ASSERT_TRUE(Engine::UIDriver::Click(popup->CafeMarlowContentItemCellList()[pick]->selectToggle->gameObject()));
    // Returns as soon as confirm is clicked, before the backend has answered; the caller waits for
    // the outcome.
    ASSERT_TRUE(Engine::UIDriver::Click(popup->ConfirmButton()->gameObject()));
  }
  // Closes every active popup, whatever its kind, then gives the closing some frames, so that the
  // next search or click does not meet an old popup.
  void CloseCommonPopups() {
    UI::PlimoraUIManager::Instance().CloseAllActivePopups();
    engine.Frames(20);
  }

  CafeMarlowInteraction* counter = nullptr;
  CafeMarlowCalendarUI* calendar = nullptr;
};

// One walk through the day's list: the marks of the month, the shortened name, ordering, the
// backend's refusal, and cancelling (accepted and refused).
TEST_F(CafeMarlowCalendarUITest, ADayIsOrderedRefusedAndCancelledFromTheCalendar) {
  // Placed before the calendar opens, so the first month drawn already marks the 24th.
  Order(kLongName, {2026, 12, 24});
  OpenAtTheCounter();
  ASSERT_TRUE(Day(24) && Day(31));
  EXPECT_TRUE(Day(24)->HasEvent());
  EXPECT_FALSE(Day(30)->HasEvent());
  EXPECT_TRUE(calendar->_contentInfo->activeSelf()) << "today has no order";

  calendar->SelectDay(Day(24));
  ASSERT_EQ(ShownCells().size(), 1u);
  CafeMarlowScheduleCell* cell = ShownCells()[0];
  // The name has sixteen characters with its spaces; the first fourteen stay, followed by three
  // dots. The cut counts characters, not bytes, as a Korean syllable takes three bytes in UTF-8.
  EXPECT_EQ(cell->scheduleContentText->text(), "시그니처 바닐라 빈 프라푸...");
  ASSERT_TRUE(Engine::UIDriver::Click(cell->selectToggle->gameObject()));
  EXPECT_EQ(cell->scheduleContentText->text(), "시그니처 바닐라 빈 프라푸치노") << "ticked shows the whole name";
  // While an order is ticked the delete button stands in for the add button; unticking the last
  // one swaps them back.
  EXPECT_TRUE(calendar->_deleteBtn->gameObject()->activeSelf());
  EXPECT_FALSE(calendar->_subAddBtn->gameObject()->activeSelf());
  ASSERT_TRUE(Engine::UIDriver::Click(cell->selectToggle->gameObject()));
  EXPECT_FALSE(calendar->_deleteBtn->gameObject()->activeSelf());
  EXPECT_TRUE(calendar->_subAddBtn->gameObject()->activeSelf());

  calendar->SelectDay(Day(30));
  // The order for the 24th has already been recorded, so the check below compares with this count
  // and not with zero.
  const std::size_t sent = backend.Requests("BhStore/CreateBhStoreItemPurchase").size();
  ASSERT_TRUE(Press(calendar->_mainAddBtn));
  ASSERT_TRUE(TickUntil([&] { return calendar->popup() != nullptr; }));
  engine.Frames(20);
  ASSERT_TRUE(Engine::UIDriver::Click(calendar->popup()->cancelButton->gameObject()));
  engine.Frames(20);
  EXPECT_EQ(backend.Requests("BhStore/CreateBhStoreItemPurchase").size(), sent) << "a cancelled popup orders nothing";
  EXPECT_TRUE(ShownCells().empty());
  EXPECT_FALSE(Day(30)->HasEvent());

  calendar->SelectDay(Day(31));
  // The 31st is still empty, so its order starts from the main add button; once the day has a
  // cell, the next order uses the sub add button.
  OrderThroughThePopup(calendar->_mainAddBtn, 1);
  ASSERT_TRUE(TickUntil([&] { return ShownCells().size() == 1; }));
  EXPECT_NE(CommonPopupSaying(CafeMarlowCalendarUI::kOrderedText), nullptr);
  EXPECT_TRUE(Day(31)->HasEvent());
  EXPECT_EQ(ShownCells()[0]->PurchaseDetail().bhStoreItemSeqNo, kLatte);
  CloseCommonPopups();

  // Counted before the second order, so that the refresh it causes can be told from the earlier
  // ones.
  const std::size_t months = backend.Requests(kMonthPath).size();
  // A different item on the same day: the refusal goes by the day, not by the item.
  OrderThroughThePopup(calendar->_subAddBtn, 0);
  UI::PlimoraUICommonPopup* refused = nullptr;
  ASSERT_TRUE(TickUntil([&] { return (refused = CommonPopupSaying(CafeMarlowCalendarUI::kRefusedText)) != nullptr; }));
  EXPECT_TRUE(refused->IsSemicontentShown());
  // The backend's own message appears as the secondary text under the calendar's fixed refusal.
  EXPECT_EQ(refused->_textSemicontent->text(), "하루에 한 번만 예약할 수 있습니다.");
  // The refused order's own refresh and refill, before the cancellation below.
  ASSERT_TRUE(TickUntil([&] {
    const auto& gate = CafeMarlowManager::Instance().WaitForGetPurchaseList();
    // Both conditions are needed. The gate of the previous refresh is already complete, and a new
    // request may be recorded while its answer is still on the way.
    return backend.Requests(kMonthPath).size() > months && gate && gate->IsCompleted();
  }));
  // The gate completes inside UpdatePurchaseList, before its caller has the list, so the refill
  // needs a little longer.
  engine.Frames(2);
  ASSERT_EQ(ShownCells().size(), 1u);
  CloseCommonPopups();

  ASSERT_TRUE(Engine::UIDriver::Click(ShownCells()[0]->selectToggle->gameObject()));
  ASSERT_TRUE(Press(calendar->_deleteBtn));
  // No cells alone could also be seen in the middle of a refill; the empty-day panel shows that
  // the day has settled.
  ASSERT_TRUE(TickUntil([&] { return ShownCells().empty() && calendar->_contentInfo->activeSelf(); }));
  EXPECT_FALSE(Day(31)->HasEvent()) << "the day's only order went";
  EXPECT_FALSE(calendar->_deleteBtn->gameObject()->activeSelf());

  calendar->SelectDay(Day(24));
  // The scripted answer takes the place of the backend's own handling, so the order for the 24th
  // still exists there and must stay on screen.
  backend.Script("BhStore/UpdateBhStoreItemPurchase", Dev::Reply::Envelope(13001, "not yours"));
  ASSERT_TRUE(Engine::UIDriver::Click(ShownCells().at(0)->selectToggle->gameObject()));
  ASSERT_TRUE(Press(calendar->_deleteBtn));
  ASSERT_TRUE(TickUntil([&] { return OpenPopup(CafeMarlowCalendarUI::kCancelPopupName) != nullptr; }));
  // The failure popup can open before the day is filled again, so the cells are checked once the
  // delete button has gone.
  ASSERT_TRUE(TickUntil([&] { return !calendar->_deleteBtn->gameObject()->activeSelf(); }));
  ASSERT_EQ(ShownCells().size(), 1u) << "a refused cancellation keeps the order";
  EXPECT_FALSE(ShownCells()[0]->IsTicked());
  EXPECT_TRUE(Day(24)->HasEvent());
}

// Two orders on one day (as another backend may allow): the delete button follows the ticked list,
// and a refused cancellation does not stop the next one.
TEST_F(CafeMarlowCalendarUITest, TheTickedOrdersAreCancelledInTurnPastARefusal) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // The two orders differ just in their order number, 7 or 8, which is what the cancellation
  // requests are told apart by. They fall on the 30th, the day selected on opening.
  for (int seqNo : {7, 8})
    list.push_back({{"purchaseSeqNo", seqNo}, {"purchaseDatetime", "2026-12-30T00:00:00"}, {"bhStoreItemSeqNo", 101},
                    {"bhStoreItemName", "아메리카노"}, {"purchaseStatusCode", "5503"}, {"purchaseStatusCodeName", "예약"}});
  backend.Script(kMonthPath, Dev::Reply::Envelope(200, "ok", {{"bhStoreSeqNo", 1}, {"purchaseYear", 2026}, {"purchaseMonth", 12},
                                                              {"purchaseCount", 2}, {"list", list}}));
  OpenAtTheCounter();
  ASSERT_EQ(ShownCells().size(), 2u);
  CafeMarlowScheduleCell* first = ShownCells()[0];
  CafeMarlowScheduleCell* second = ShownCells()[1];
  const auto tick = [](CafeMarlowScheduleCell* cell) { return Engine::UIDriver::Click(cell->selectToggle->gameObject()); };
  const auto deleteShown = [&] { return calendar->_deleteBtn->gameObject()->activeSelf(); };
  ASSERT_TRUE(tick(first) && tick(second));
  EXPECT_TRUE(deleteShown());
  ASSERT_TRUE(tick(first));
  EXPECT_TRUE(deleteShown()) << "one order is still ticked";
  ASSERT_TRUE(tick(second));
  EXPECT_FALSE(deleteShown());
  EXPECT_TRUE(calendar->_subAddBtn->gameObject()->activeSelf());

  // Scripted answers are used in turn: the first cancellation is refused, the second accepted.
  backend.Script("BhStore/UpdateBhStoreItemPurchase", Dev::Reply::Envelope(13001, "refused"));
  backend.Script("BhStore/UpdateBhStoreItemPurchase", Dev::Reply::Envelope(200, "ok"));
  // Both were unticked above, so the ticked list starts empty. Ticking against the display order,
  // 8 and then 7, tells ticking order from display order in the requests. Order 8 therefore meets
  // the refusal and 7 is cancelled.
  ASSERT_TRUE(tick(second) && tick(first));
  ASSERT_TRUE(Press(calendar->_deleteBtn));
  ASSERT_TRUE(TickUntil([&] { return backend.Requests("BhStore/UpdateBhStoreItemPurchase").size() == 2 && ShownCells().size() == 1; }));
  const std::vector<Dev::RecordedRequest> sent = backend.Requests("BhStore/UpdateBhStoreItemPurchase");
  EXPECT_EQ(sent[0].Field("purchaseSeqNo"), "8") << "in ticking order";
  EXPECT_EQ(sent[1].Field("purchaseSeqNo"), "7");
  EXPECT_NE(OpenPopup(CafeMarlowCalendarUI::kCancelPopupName), nullptr);
  EXPECT_EQ(ShownCells()[0]->PurchaseDetail().purchaseSeqNo, 8) << "the refused one stays";
}

TEST_F(CafeMarlowCalendarUITest, ClosingKeepsTheGridButCountsMonthsFromNowAndGivesBuyBack) {
  OpenAtTheCounter();
  calendar->OnClickNextMonthBtn();
  calendar->OnClickNextMonthBtn();
  // December 2026 plus two is February 2027. The label has no year, so the year is read from the
  // last request.
  ASSERT_TRUE(TickUntil([&] { return calendar->_currentMonthText->text() == "2월"; }));
  EXPECT_EQ(backend.Requests(kMonthPath).back().Field("purchaseYear"), "2027");
  ASSERT_TRUE(Press(calendar->closeButton));
  EXPECT_FALSE(calendar->gameObject()->activeSelf());
  EXPECT_TRUE(counter->ActionUIButton()->gameObject()->activeSelf());

  // Calls the handler directly, since the opening click itself is covered by OpenAtTheCounter.
  counter->OnButtonClicked();
  engine.Frames(2);
  EXPECT_EQ(calendar->_currentMonthText->text(), "2월") << "the grid is not drawn again on opening";
  // The grid still says February, but closing set the count back to the current month, so one step
  // from December gives January. Had the count been kept, this would give March.
  calendar->OnClickNextMonthBtn();
  ASSERT_TRUE(TickUntil([&] { return calendar->_currentMonthText->text() == "1월"; }));
  EXPECT_EQ(calendar->TargetYear(), 2027);
  EXPECT_EQ(backend.Requests(kMonthPath).back().Field("purchaseMonth"), "1");
}

TEST_F(CafeMarlowCalendarUITest, TheNoticeShowsTheCafesTextOrSaysThereIsNone) {
  OpenAtTheCounter();
  CafeMarlowNoticeUI* notice = calendar->noiceUI.get();
  ASSERT_NE(notice, nullptr);
  // One answer for each pass of the loop below. The tags in the first must appear as plain
  // characters, hence the escaped expectation; the empty text in the second counts as no notice.
  backend.Script("BhStore/GetBhStoreItemList",
                 Dev::Reply::Envelope(200, "ok", {{"bhStoreSeqNo", 1}, {"bhStoreDescriptionContent", "<b>휴무</b>"},
                                                  {"list", nlohmann::ordered_json::array()}}));
  backend.Script("BhStore/GetBhStoreItemList",
                 Dev::Reply::Envelope(200, "ok", {{"bhStoreSeqNo", 1}, {"bhStoreDescriptionContent", ""},
                                                  {"list", nlohmann::ordered_json::array()}}));
  for (const std::string& expected : {Engine::RichTextMarkup::Escape("<b>휴무</b>"), std::string(CafeMarlowCalendarUI::kNoNoticeText)}) {
    SCOPED_TRACE(expected);
    ASSERT_TRUE(Press(calendar->noticeButton));
    ASSERT_TRUE(TickUntil([&] { return notice->gameObject()->activeSelf(); }));
    EXPECT_EQ(notice->noticeText->text(), expected);
    // Closing the notice makes the next pass wait for a new showing instead of finding this one
    // still open.
    ASSERT_TRUE(Press(notice->confrimButton));
    EXPECT_FALSE(notice->gameObject()->activeSelf());
  }
  backend.ClearScripts();
  backend.Script("BhStore/GetBhStoreItemList", Dev::Reply::HttpError(500, 500, "down"));
  const std::size_t asked = backend.Requests("BhStore/GetBhStoreItemList").size();
  ASSERT_TRUE(Press(calendar->noticeButton));
  // A failed read shows nothing to wait for, so the wait is for the request, and the frames after
  // it let the answer be handled before the notice is found still closed.
  ASSERT_TRUE(TickUntil([&] { return backend.Requests("BhStore/GetBhStoreItemList").size() > asked; }));
  engine.Frames(5);
  EXPECT_FALSE(notice->gameObject()->activeSelf()) << "an unreadable store opens nothing";
}

}  // namespace
}  // namespace Plimora
