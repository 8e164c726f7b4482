// The fixture of the meeting-room reservation tests: the dev backend on loopback with the dev user
// signed in as an employee of organisation "1" (rooms "1 회의실" and "2 회의실" on 3F module 4,
// "3 대회의실" on 5F module 1), the default bundle as it ships, and the reservation canvas made from
// it as the main menu makes it. Today is Thursday 10 December 2026. Tests only; main thread.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/WallClock.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/campus/ReservationCalendarUI.h"
#include "plimora/campus/ReservationContentSetUI.h"
#include "plimora/campus/ReservationRoomDetailUI.h"
#include "plimora/campus/ReservationRoomSelectUI.h"
#include "plimora/campus/ReservationTimeSelectUI.h"
#include "plimora/campus/ReservationUIManager.h"
#include "plimora/campus/ZurIduzManager.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/social/CalendarUI.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PopupUI.h"

namespace Plimora::Testing {

class ReservationTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    Engine::WallClock::TEST_SetLocal({2026, 12, 10, 10, 0}, std::chrono::hours(9));
    LoadSceneWithPopups();
    CalendarUI::RegisterTemplates();
    ReservationUIManager::RegisterTemplates();
    UI::Testing::LoadDefaultBundle();
    SignInAndSettle();
    ASSERT_TRUE(OrganizationManager::Instance()->HasOrg());
  }

  // The canvas as the main menu's button makes it, its month and catalogue in.
  void Open() {
    auto model = ResourceManager::Load<Engine::GameObject>(ReservationUIManager::kTemplate, ".blueprint");
    ASSERT_TRUE(model);
    canvas = Engine::Instantiate(model);
    manager = canvas->GetComponent<ReservationUIManager>();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(TickUntil([&] {
      return calendar()->SelectedDate() && !picker()->ModuleCells().empty() && NothingInFlight() &&
             ZurIduzManager::Instance()->MyMeetingReservationResult().has_value();
    }));
  }
  ReservationCalendarUI* calendar() const { return manager->_calendarUI.get(); }
  ReservationRoomSelectUI* picker() const { return manager->_roomSelectUI.get(); }
  ReservationTimeSelectUI* slots() const { return picker()->_timeSelectUI.get(); }
  ReservationContentSetUI* content() const { return manager->_contentSetUI.get(); }
  UI::PopupUI* popup() const { return manager->_popup.get(); }

  ReservationMeetionRoomBtn* RoomButton(const std::string& seqNo) const {
    for (const auto& cell : picker()->ModuleCells())
      for (const auto& button : cell->MeetingRoomBtns())
        if (button->Info().meetingRoomSeqNo == seqNo) return button.get();
    return nullptr;
  }
  // The room chosen in the picker, its day in.
  void ChooseRoom(const std::string& seqNo) {
    ReservationMeetionRoomBtn* button = RoomButton(seqNo);
    ASSERT_TRUE(button) << seqNo;
    button->OnClickBtn();
    ASSERT_TRUE(TickUntil([&] { return !slots()->IsBlocked() && NothingInFlight(); }));
  }
  // A tap reaches only a slot whose button is enabled.
  void TapSlots(const std::vector<int>& slotIndices) {
    for (int i : slotIndices) {
      ReservationTimeBtn* slot = slots()->_timebtns[static_cast<std::size_t>(i)].get();
      if (slot->Interactable()) slot->OnClickBtn();
    }
  }
  // From the calendar's add button to the content screen with the slots chosen in the room.
  void PickUpTo(const std::string& seqNo, const std::vector<int>& slotIndices) {
    calendar()->OnClickAddScheduleBtn();
    ASSERT_TRUE(picker()->gameObject()->activeSelf());
    ChooseRoom(seqNo);
    TapSlots(slotIndices);
    engine.Frames(1);
    ASSERT_TRUE(picker()->_reservationBtn->interactable());
    picker()->OnClickReservationBtn();
    ASSERT_TRUE(content()->gameObject()->activeSelf());
  }
  // Booked from the picker; false when the backend refused it.
  void Book(const std::string& seqNo, const std::vector<int>& slotIndices, const std::string& title) {
    PickUpTo(seqNo, slotIndices);
    content()->_contentField->SetText(title);
    content()->OnClickConfirmBtn();
    ASSERT_TRUE(TickUntil([&] { return NothingInFlight(); }));
    engine.Frames(1);
  }
  std::vector<ReservationCell*> ShownCells() const {
    std::vector<ReservationCell*> shown;
    for (const auto& cell : calendar()->Cells())
      if (cell && cell->gameObject()->activeSelf()) shown.push_back(cell.get());
    return shown;
  }
  bool PopupShown() const { return popup()->GetState(); }

  Engine::GameObject* canvas = nullptr;
  ReservationUIManager* manager = nullptr;
};

}  // namespace Plimora::Testing
