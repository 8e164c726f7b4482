#include "plimora/campus/ReservationRoomSelectUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plimora/campus/ReservationTesting.h"

namespace Plimora {
namespace {

Network::FloorModuleMeetingRoomInfo Module(std::string floor, std::string module, const std::vector<std::string>& names) {
  Network::FloorModuleMeetingRoomInfo entry;
  entry.floorNo = floor;
  entry.floorMeetingRoomList.moduleNo = module;
  entry.floorMeetingRoomList.moduleName = module + "모듈";
  int seq = 100;
  for (const std::string& name : names) {
    Network::MeetingRoomInfo room;
    room.officeFloorNo = floor;
    room.officeModuleNo = module;
    room.meetingRoomSeqNo = floor + module + std::to_string(seq++);
    room.meetingRoomName = name;
    entry.floorMeetingRoomList.moduleMeetingRoomList.push_back(room);
  }
  return entry;
}

class ReservationRoomSelectUITest : public Testing::ReservationTest {
 protected:
  void SetUp() override {
    ReservationTest::SetUp();
    Open();
    calendar()->OnClickAddScheduleBtn();
  }
  // The other user's reservation of a room today, straight at the backend.
  void TheyBook(const std::string& room, const std::string& start, const std::string& end) {
    ASSERT_TRUE(PostAs(backend.TEST_IssueToken(1002), "MeetingRoom/CreateMeetingRoomReservation",
                       {{"organizationSeqNo", "1"}, {"officeFloorNo", "3"}, {"officeModuleNo", "4"},
                        {"meetingRoomSeqNo", room}, {"meetingDate", "2026-12-10"}, {"meetingName", "Theirs"},
                        {"ownUserSeqNo", "1002"}, {"meetingStartDatetime", "2026-12-10 " + start},
                        {"meetingEndDatetime", "2026-12-10 " + end}}));
  }
  std::vector<int> Taken() const {
    std::vector<int> taken;
    for (const auto& slot : slots()->_timebtns)
      if (slot->IsReservation()) taken.push_back(slot->TimeIdx());
    return taken;
  }
  std::string Range() const { return slots()->StartTime() + "~" + slots()->EndTime(); }
};

// Rooms go in natural order of their numbers, shown with two digits when whole; a cell grows by a
// row for every five rooms, plus the grid's top padding, also when made under the hidden picker.
TEST_F(ReservationRoomSelectUITest, ModuleCellsOrderTheirRoomsAndGrowByRowsOfFive) {
  auto height = [](const ReservationModuleCell& cell) { return cell.GetComponent<Engine::RectTransform>()->sizeDelta().y; };
  const float padding = static_cast<float>(picker()->ModuleCells()[0]->_gLG->padding().top);
  EXPECT_FLOAT_EQ(height(*picker()->ModuleCells()[0]), 200 + padding) << "the catalogue came while hidden";
  picker()->Hide();
  const struct Case {
    std::vector<std::string> names;
    std::vector<std::string> shown;
    int rows;
  } cases[] = {
      {{"12 회의실", "A1", "3"}, {"03", "12", "A1"}, 0},
      {{"10", "2", "3", "4", "5"}, {"02", "03", "04", "05", "10"}, 1},
      {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names.front());
    const std::size_t before = picker()->ModuleCells().size();
    picker()->CreateModuleInfoCell(Module("7", "1", c.names));
    ASSERT_EQ(picker()->ModuleCells().size(), before + 1);
    ReservationModuleCell* cell = picker()->ModuleCells().back().get();
    std::vector<std::string> shown;
    for (const auto& button : cell->MeetingRoomBtns()) shown.push_back(button->_roomNum->text());
    EXPECT_EQ(shown, c.shown);
    const Engine::GridLayoutGroup& grid = *cell->_gLG;
    const float grown = (grid.cellSize().y + grid.spacing().y) * static_cast<float>(c.rows) +
                        static_cast<float>(grid.padding().top);
    EXPECT_FLOAT_EQ(height(*cell), 200 + grown);
  }
}

// Choosing a room clears every other cell's highlight and counts, and fills its own; the detail button
// shows only while a room is chosen; a room matching nothing leaves none chosen.
TEST_F(ReservationRoomSelectUITest, ChoosingARoomClearsTheOthersAndFillsItsCell) {
  ASSERT_EQ(picker()->ModuleCells().size(), 2u);
  EXPECT_EQ(picker()->_selectDateInfoText->text(), "2026년 12월 10일");
  ReservationModuleCell* third = picker()->ModuleCells()[0].get();
  ReservationModuleCell* fifth = picker()->ModuleCells()[1].get();
  EXPECT_EQ(fifth->_floorName->text(), "5F");
  ChooseRoom("3");
  EXPECT_EQ(fifth->_tvCnt->text(), "1");
  EXPECT_EQ(fifth->_chairCnt->text(), "30");
  ChooseRoom("2");
  engine.Frames(1);
  EXPECT_FALSE(RoomButton("3")->IsHighlighted());
  EXPECT_TRUE(RoomButton("2")->IsHighlighted());
  EXPECT_EQ(fifth->_tvCnt->text(), "0");
  EXPECT_EQ(fifth->_chairCnt->text(), "0");
  EXPECT_EQ(third->_tvCnt->text(), "0") << "room 2 has no TV";
  EXPECT_EQ(third->_chairCnt->text(), "10");
  EXPECT_EQ(picker()->_selectModuleInfoText->text(), "3F - 4모듈 | 2 회의실");
  EXPECT_TRUE(picker()->_meetingRoomDetailBtn->activeSelf());
  EXPECT_FALSE(picker()->_reservationBtn->interactable()) << "no time yet";

  picker()->AllClear();
  Network::MeetingRoomInfo nowhere;
  nowhere.officeFloorNo = "3";
  nowhere.officeModuleNo = "4";
  nowhere.meetingRoomSeqNo = "9";
  picker()->Show({2026, 12, 10}, nowhere);
  engine.Frames(1);
  EXPECT_FALSE(picker()->SelectedMeetingRoominfo());
  EXPECT_FALSE(picker()->_meetingRoomDetailBtn->activeSelf());
}

// Only the answer for the room and day chosen last fills the slots.
TEST_F(ReservationRoomSelectUITest, AnswersForARoomOrDayNoLongerChosenAreDropped) {
  TheyBook("1", "09:00:00", "10:00:00");
  RoomButton("1")->OnClickBtn();
  RoomButton("2")->OnClickBtn();
  ASSERT_TRUE(TickUntil([&] { return !slots()->IsBlocked() && NothingInFlight(); }));
  engine.Frames(2);
  EXPECT_TRUE(Taken().empty()) << "room 1's day came too late";

  ChooseRoom("1");
  EXPECT_EQ(Taken(), (std::vector<int>{0, 1}));
  picker()->OpenChangeDateUI();
  ASSERT_TRUE(picker()->_changeDateUI->gameObject()->activeSelf());
  picker()->_changeDateUI->SelectDay(Engine::LocalDateTime{2026, 12, 11});
  picker()->OnClickChangeDateConfirmBtn();
  EXPECT_TRUE(slots()->IsBlocked());
  EXPECT_EQ(picker()->_selectDateInfoText->text(), "2026년 12월 11일");
  ASSERT_TRUE(TickUntil([&] { return !slots()->IsBlocked() && NothingInFlight(); }));
  EXPECT_TRUE(Taken().empty()) << "the 11th is free";
  EXPECT_EQ(backend.LastRequest("MeetingRoom/GetMeetingRoomReservation")->Field("meetingDate"), "2026-12-11");
}

// The date calendar opens on the target day and moves its month from there, also after its first frame.
TEST_F(ReservationRoomSelectUITest, TheDateCalendarMovesFromTheTargetsMonth) {
  picker()->Show({2027, 1, 5});
  picker()->OpenChangeDateUI();
  engine.Frames(2);
  CalendarUI* dates = picker()->_changeDateUI.get();
  ASSERT_TRUE(dates->SelectedDate());
  EXPECT_EQ(dates->SelectedDate()->Date(), (Engine::LocalDateTime{2027, 1, 5}));
  dates->OnClickNextMonthBtn();
  EXPECT_EQ(dates->TargetMonth(), 2);
  EXPECT_EQ(dates->TargetYear(), 2027);
  picker()->OnClickChangeDateCancelBtn();
  EXPECT_FALSE(dates->gameObject()->activeSelf());
  EXPECT_EQ(picker()->TargetDate(), (Engine::LocalDateTime{2027, 1, 5}));
}

// The range is one unbroken run of free slots that grows and shrinks at its ends; taken slots from the
// backend's times never open, and nothing joins across them.
TEST_F(ReservationRoomSelectUITest, SlotsMakeOneUnbrokenFreeRange) {
  TheyBook("1", "09:30:00", "10:30:00");
  ChooseRoom("1");
  EXPECT_EQ(Taken(), (std::vector<int>{1, 2}));
  const struct Case {
    std::vector<int> taps;
    std::string range;
  } cases[] = {
      {{4}, "11:00~11:30"},
      {{4, 5, 6}, "11:00~12:30"},
      {{4, 5, 6, 5}, "11:00~12:30"},  // an inner slot takes no tap
      {{4, 5, 6, 4}, "11:30~12:30"},
      {{4, 5, 4, 5}, "~"},
      {{3, 2, 1, 0}, "10:30~11:00"},  // the taken slots stop the range growing down
      {{18}, "18:00~18:30"},
      {{8, 10}, "13:00~13:30"},       // two apart does not join
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    slots()->ClearBtns();
    slots()->UpdateTimeBtns();
    ASSERT_FALSE(slots()->IsTimeSelect());
    TapSlots(c.taps);
    EXPECT_EQ(Range(), c.range);
    EXPECT_EQ(picker()->SelectedTime(), c.range == "~" ? "" : c.range);
  }
  EXPECT_FALSE(slots()->_timebtns[1]->Interactable());
  EXPECT_FALSE(slots()->_timebtns[5]->Interactable()) << "far from the range";
  EXPECT_EQ(picker()->StartDate(), (Engine::LocalDateTime{2026, 12, 10, 13, 0}));
  EXPECT_EQ(picker()->EndDate(), (Engine::LocalDateTime{2026, 12, 10, 13, 30}));

  slots()->Clear();
  EXPECT_TRUE(slots()->IsBlocked());
  EXPECT_TRUE(Taken().empty());
  EXPECT_FALSE(slots()->IsTimeSelect());
  EXPECT_EQ(picker()->SelectedTime(), "");
}

TEST(ReservationTimeSelectUI, BackendTimesMapToTheirSlots) {
  const struct Case {
    const char* time;
    int slot;
  } cases[] = {{"2024-05-07T09:30:00", 1}, {"2024-05-07T09:00:00", 0}, {"2024-05-07T18:30:00", 19},
               {"2024-05-07T09:15:00", -1}, {"", -1}, {"2024-05-07T08:30:00", -1}};
  for (const Case& c : cases) EXPECT_EQ(ReservationTimeSelectUI::ConvertToTimeIdx(c.time), c.slot) << c.time;
}

}  // namespace
}  // namespace Plimora
