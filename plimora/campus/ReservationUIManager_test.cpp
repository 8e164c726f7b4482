/*
 * Drives the reservation canvas through its buttons and fields against a test backend, and checks
 * both the requests sent and what the screens then show. The fixture opens the canvas before each
 * test, and the tests use the inherited helpers to pick slots, book and read cells. Answers arrive
 * over later ticks, so results are read after TickUntil has seen its condition. The expected dates
 * rest on 10 December 2026 being the selected day.
 */
#include "plimora/campus/ReservationUIManager.h"

#include <gtest/gtest.h>

#include "engine/ui/RichTextMarkup.h"
#include "plimora/campus/ReservationTesting.h"

namespace Plimora {
namespace {

constexpr const char* kCreatePath = "MeetingRoom/CreateMeetingRoomReservation";
constexpr const char* kChangePath = "MeetingRoom/SetMeetingRoomReservation";
constexpr const char* kDeletePath = "MeetingRoom/DeleteMeetingRoomReservation";
constexpr const char* kTwentyFive = "abcdefghijklmnopqrstuvwxy";

class ReservationUIManagerTest : public Testing::ReservationTest {
 protected:
  void SetUp() override {
    ReservationTest::SetUp();
    Open();
  }
  // The reservation's screen opened from its calendar cell.
  void OpenCell(std::size_t index) {
    // A fatal assertion in a helper ends only the helper, not the test that called it. Here it
    // keeps the index below from running past the cells.
    ASSERT_GT(ShownCells().size(), index);
    ShownCells()[index]->OnClickDetailBtn();
    ASSERT_TRUE(content()->gameObject()->activeSelf());
  }
  void Retitle(const std::string& title) {
    content()->_contentField->SetText(title);
    content()->OnClickConfirmBtn();
    // Returns once no request is pending, so the caller can read the request or the popup straight
    // away.
    ASSERT_TRUE(TickUntil([&] { return NothingInFlight(); }));
  }
};

// A new booking shows its times with the date in front, goes with its title cut at 20 and its start
// and end as "yyyy-MM-dd HH:mm:ss", and the day lists the bookings by start, 281 + 24 each.
TEST_F(ReservationUIManagerTest, BookingsGoWithTheTitleCutAndTheDayListsThemByStart) {
  // Slot 10 is five hours after 09:00, so it runs from 14:00 to 14:30.
  PickUpTo("1", {10});
  EXPECT_EQ(content()->_timeText->text(), "2026-12-10 14:00 ~ 2026-12-10 14:30");
  EXPECT_EQ(content()->_dateText->text(), "2026년 12월 10일");
  EXPECT_EQ(content()->_locationText->text(), "3F - 4모듈 | 1 회의실");
  EXPECT_FALSE(content()->_deleteBtn->gameObject()->activeSelf());
  // The confirm button follows the title field only when a frame runs, hence one frame before each
  // check.
  engine.Frames(1);
  EXPECT_FALSE(content()->_confirmBtn->interactable()) << "no title yet";
  content()->_contentField->SetText("a");
  engine.Frames(1);
  EXPECT_TRUE(content()->_confirmBtn->interactable());
  // Twenty-five letters go in, a to y; the cut at 20 leaves a to t in the request.
  content()->_contentField->SetText(kTwentyFive);
  content()->OnClickConfirmBtn();
  ASSERT_TRUE(TickUntil([&] { return NothingInFlight() && ShownCells().size() == 1; }));
  const auto sent = backend.LastRequest(kCreatePath);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Field("meetingName"), "abcdefghijklmnopqrst");
  EXPECT_EQ(sent->Field("meetingDate"), "2026-12-10");
  EXPECT_EQ(sent->Field("meetingStartDatetime"), "2026-12-10 14:00:00");
  EXPECT_EQ(sent->Field("meetingEndDatetime"), "2026-12-10 14:30:00");
  EXPECT_FALSE(picker()->SelectedMeetingRoominfo()) << "the picker was cleared";

  // Booked in the order 14:00, 09:00, 11:30, so the expected list proves sorting by start and not
  // by creation. Slots 0 and 1 together make the one hour from 09:00 to 10:00.
  Book("2", {0, 1}, "Standup");
  Book("1", {5}, "<b>Lunch</b>");
  const auto cells = ShownCells();
  ASSERT_EQ(cells.size(), 3u);
  const char* times[] = {"09:00 ~ 10:00", "11:30 ~ 12:00", "14:00 ~ 14:30"};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(cells[i]->_reservationTime->text(), times[i]) << i;
  // The title is typed with markup and has to appear as plain characters, so the cell holds the
  // escaped form.
  EXPECT_EQ(cells[1]->_reservationTitlte->text(), Engine::RichTextMarkup::Escape("<b>Lunch</b>"));
  EXPECT_EQ(cells[0]->_reservationLocation->text(), "3F - 4모듈 | 2 회의실");
  // Three cells of 281 + 24 make 3 * 305 = 915.
  EXPECT_FLOAT_EQ(calendar()->_cellParentRect->sizeDelta().y, 915);
  EXPECT_TRUE(calendar()->SelectedDate()->HasEvent());
  EXPECT_FALSE(calendar()->_contentInfo->activeSelf());
}

// A day of another month, picked in the picker's date calendar, is booked there; the calendar keeps
// its selection.
TEST_F(ReservationUIManagerTest, ABookingInAnotherMonthLeavesTheSelectionAsItWas) {
  calendar()->OnClickAddScheduleBtn();
  picker()->OpenChangeDateUI();
  picker()->_changeDateUI->OnClickNextMonthBtn();
  picker()->_changeDateUI->SelectDay(Engine::LocalDateTime{2027, 1, 5});
  // Only the picker's day moves to January; the calendar behind it stays in December, which the
  // last two checks rely on.
  picker()->OnClickChangeDateConfirmBtn();
  ChooseRoom("3");
  TapSlots({0});
  engine.Frames(1);
  picker()->OnClickReservationBtn();
  content()->_contentField->SetText("New year");
  content()->OnClickConfirmBtn();
  ASSERT_TRUE(TickUntil([&] { return NothingInFlight(); }));
  EXPECT_EQ(backend.LastRequest(kCreatePath)->Field("meetingStartDatetime"), "2027-01-05 09:00:00");
  EXPECT_EQ(calendar()->SelectedDate()->Date(), (Engine::LocalDateTime{2026, 12, 10}));
  // The new booking belongs to January, so the selected December day still lists nothing.
  EXPECT_TRUE(ShownCells().empty());
}

// A time another user took first is told in two lines; confirming reopens the picker on that day
// with that room chosen, its slots fetched afresh and none chosen.
TEST_F(ReservationUIManagerTest, AnOverlapIsToldAndThePickerReopensOnTheRoom) {
  PickUpTo("2", {2});
  // Another user books 10:00 to 11:00 after the picker has loaded the room's day. The picker still
  // counts slot 2 as free, so the clash comes to light only when the booking is sent.
  ASSERT_TRUE(PostAs(backend.TEST_IssueToken(1002), kCreatePath,
                     {{"organizationSeqNo", "1"}, {"officeFloorNo", "3"}, {"officeModuleNo", "4"},
                      {"meetingRoomSeqNo", "2"}, {"meetingDate", "2026-12-10"}, {"meetingName", "Theirs"},
                      {"ownUserSeqNo", "1002"}, {"meetingStartDatetime", "2026-12-10 10:00:00"},
                      {"meetingEndDatetime", "2026-12-10 11:00:00"}}));
  content()->_contentField->SetText("Mine");
  content()->OnClickConfirmBtn();
  ASSERT_TRUE(TickUntil([&] { return PopupShown(); }));
  EXPECT_EQ(popup()->_popupContent->text(), "예약에 실패하였습니다.");
  EXPECT_EQ(popup()->_popupSemiContent->text(), "이미 예약된 시간입니다");
  EXPECT_EQ(popup()->_confirmBtn_text->text(), "확인");
  // The picker was hidden when the reservation screen opened and must stay so until the popup is
  // confirmed.
  EXPECT_FALSE(picker()->gameObject()->activeSelf());
  popup()->_confirmBtn->onClick.Invoke();
  ASSERT_TRUE(picker()->gameObject()->activeSelf());
  ASSERT_TRUE(picker()->SelectedMeetingRoominfo());
  EXPECT_EQ(picker()->SelectedMeetingRoominfo()->meetingRoomSeqNo, "2");
  EXPECT_TRUE(RoomButton("2")->IsHighlighted());
  EXPECT_EQ(picker()->TargetDate(), (Engine::LocalDateTime{2026, 12, 10}));
  // The slots stay blocked until the room's reservations are delivered; reading the buttons
  // earlier would miss the taken marks.
  ASSERT_TRUE(TickUntil([&] { return !slots()->IsBlocked() && NothingInFlight(); }));
  EXPECT_FALSE(slots()->IsTimeSelect());
  // From 10:00 to 11:00 covers slots 2 and 3. Slot 4 starts at 11:00, when the other booking ends,
  // and stays free.
  EXPECT_TRUE(slots()->_timebtns[2]->IsReservation());
  EXPECT_TRUE(slots()->_timebtns[3]->IsReservation());
  EXPECT_FALSE(slots()->_timebtns[4]->IsReservation());
  // The calendar lists only the user's own reservations, so the other user's booking adds no cell.
  EXPECT_TRUE(ShownCells().empty());
}

// A change sends the whole title; a refused change or deletion is told and the calendar keeps what
// the backend has; a deletion asked and agreed takes the cell and keeps the day selected.
TEST_F(ReservationUIManagerTest, ChangesAndDeletionsFollowTheBackend) {
  Book("1", {2}, "Sync");
  OpenCell(0);
  EXPECT_EQ(content()->_timeText->text(), "10:00 ~ 10:30") << "a stored reservation shows its clock only";
  EXPECT_EQ(content()->_dateText->text(), "2026년 12월 10일");
  EXPECT_TRUE(content()->_deleteBtn->gameObject()->activeSelf());
  Retitle(kTwentyFive);
  EXPECT_EQ(backend.LastRequest(kChangePath)->Field("meetingName"), kTwentyFive);
  // The new title reaches the cell through the month fetched after the change, so this waits for
  // the cell and not just for the request.
  ASSERT_TRUE(TickUntil([&] { return ShownCells().size() == 1 && ShownCells()[0]->Info().meetingName == kTwentyFive; }));

  const struct Case {
    const char* path;
    const char* told;
  } refusals[] = {{kChangePath, ReservationUIManager::kChangeFailedText},
                  {kDeletePath, ReservationUIManager::kDeleteFailedText}};
  for (const Case& refused : refusals) {
    SCOPED_TRACE(refused.path);
    // The scripted reply refuses the call whatever the backend holds, so the stored reservation
    // stays as it was for the next case.
    backend.Script(refused.path, Dev::Reply::Envelope(10400, "not yours"));
    OpenCell(0);
    // This compares pointers, not text. It works because the table copies the very pointer
    // kChangePath holds.
    if (refused.path == kChangePath) {
      Retitle("Renamed");
    } else {
      // Calls the confirmation handler directly; the question before a deletion is covered further
      // down.
      content()->OnClickDeletePopupConfirm();
      ASSERT_TRUE(TickUntil([&] { return NothingInFlight(); }));
    }
    ASSERT_TRUE(TickUntil([&] { return PopupShown() && NothingInFlight(); }));
    EXPECT_EQ(popup()->_popupContent->text(), refused.told);
    popup()->_confirmBtn->onClick.Invoke();
    ASSERT_EQ(ShownCells().size(), 1u);
    EXPECT_EQ(ShownCells()[0]->Info().meetingName, kTwentyFive);
    // Without this the scripted refusal would also answer the real deletion after the loop.
    backend.ClearScripts();
  }

  OpenCell(0);
  content()->OnClickDeleteBtn();
  const auto asked = OpenPopups();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(ContentOf(asked.back()), "회의실 예약을 취소하시겠습니까?");
  asked.back()->confirmButton->onClick.Invoke();
  // The screen closes on agreement, before the backend has answered, which is why the cell is
  // awaited separately.
  EXPECT_FALSE(content()->gameObject()->activeSelf());
  ASSERT_TRUE(TickUntil([&] { return ShownCells().empty() && NothingInFlight(); }));
  EXPECT_TRUE(backend.LastRequest(kDeletePath));
  EXPECT_EQ(calendar()->SelectedDate()->Date(), (Engine::LocalDateTime{2026, 12, 10}));
  EXPECT_FALSE(calendar()->SelectedDate()->HasEvent());
  // The day's empty notice is the counterpart of the cells: hidden while the day has bookings,
  // shown again once the last is gone.
  EXPECT_TRUE(calendar()->_contentInfo->activeSelf());
}

}  // namespace
}  // namespace Plimora
