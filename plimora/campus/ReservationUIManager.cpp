/*
 * Moves the user between the calendar, the room picker and the reservation screen, and turns their
 * confirmations into service calls. Booking runs from the calendar to ShowRoomSelectUI,
 * ShowContentSetUI and ReserveMeetingRoom; a stored reservation goes through ShowReservationData
 * to an update or a deletion. The screens are cleared without waiting for the answer, so whatever
 * a later step needs is copied first. Callbacks hold a Ref to the manager and test it before use,
 * since an answer may come after the canvas is gone.
 */
#include "plimora/campus/ReservationUIManager.h"

#include <utility>

#include "engine/core/WallClock.h"
#include "engine/input/TextUnits.h"
#include "plimora/campus/ReservationCalendarUI.h"
#include "plimora/campus/ReservationContentSetUI.h"
#include "plimora/campus/ReservationRoomSelectUI.h"
#include "plimora/campus/ZurIduzManager.h"
#include "plimora/ui/PopupUI.h"

namespace Plimora {

void ReservationUIManager::Awake() {
  Engine::Ref<ReservationUIManager> self(this);
  if (_calendarUI) {
    _calendarUI->Show();
    _calendarUI->Init(
        [self] {
          if (self) self->ShowRoomSelectUI();
        },
        [self](const Network::MeetingReservationInfo& info) {
          if (self) self->ShowReservationData(info);
        });
  }
  if (_roomSelectUI)
    _roomSelectUI->Init([self] {
      if (self) self->ShowContentSetUI();
    });
}

Engine::LocalDateTime ReservationUIManager::SelectedDay() const {
  // The calendar may be absent or have no day selected; today then stands in, so callers get a
  // date in either case.
  WeekElement* day = _calendarUI ? _calendarUI->SelectedDate() : nullptr;
  return day ? day->Date() : Engine::WallClock::Today();
}

void ReservationUIManager::RequestSelectedMonth() const {
  const Engine::LocalDateTime day = SelectedDay();
  ZurIduzManager::Instance()->GetMyMeetingRoomReservation(day.year, day.month, {});
}

void ReservationUIManager::ShowRoomSelectUI() {
  if (_roomSelectUI) _roomSelectUI->Show(SelectedDay());
}

void ReservationUIManager::ShowRoomSelectUI(const Network::MeetingRoomInfo& info) {
  if (_roomSelectUI) _roomSelectUI->Show(SelectedDay(), info);
}

void ReservationUIManager::ShowContentSetUI() {
  if (!_roomSelectUI || !_contentSetUI || !_roomSelectUI->SelectedMeetingRoominfo()) return;
  // Hide must leave the room, day and times in the picker: they are read right below, and
  // ReserveMeetingRoom reads the day and times once more on confirmation.
  _roomSelectUI->Hide();
  const Network::MeetingRoomInfo& room = *_roomSelectUI->SelectedMeetingRoominfo();
  Network::MeetingReservationInfo info;
  info.floorNo = room.officeFloorNo;
  info.moduleNo = room.officeModuleNo;
  info.meetingRoomSeqNo = room.meetingRoomSeqNo;
  info.meetingRoomName = room.meetingRoomName;
  info.meetingDate = ZurIduzManager::MeetingDateText(_roomSelectUI->TargetDate());
  info.meetingStartTime = _roomSelectUI->StartDate().ToString();
  info.meetingEndTime = _roomSelectUI->EndDate().ToString();
  Engine::Ref<ReservationUIManager> self(this);
  // A new booking is shown without a delete callback, and cancelling it leads back to the picker.
  _contentSetUI->Show(
      info,
      [self](const Network::MeetingReservationInfo& booked) {
        if (self) self->ReserveMeetingRoom(booked);
      },
      [self] {
        if (self) self->CancelToReservation();
      },
      false, {});
}

void ReservationUIManager::ShowReservationData(const Network::MeetingReservationInfo& info) {
  if (!_contentSetUI) return;
  Engine::Ref<ReservationUIManager> self(this);
  // The reverse of a new booking: confirming changes the stored reservation, a delete callback is
  // given, and there is no cancel callback.
  _contentSetUI->Show(
      info,
      [self](const Network::MeetingReservationInfo& changed) {
        if (self) self->UpdateReservation(changed);
      },
      {}, true,
      [self](const Network::MeetingReservationInfo& removed) {
        if (self) self->DeleteReservation(removed);
      });
}

void ReservationUIManager::ReserveMeetingRoom(Network::MeetingReservationInfo info) {
  // Kept for ShowLastSelectMeetingRoom, because AllClear below empties the picker long before an
  // overlap may be reported.
  _lastReservFloorNo = info.floorNo;
  _lastReservModuleNo = info.moduleNo;
  _lastReservMeetingRoomNo = info.meetingRoomSeqNo;
  // The limit counts UTF-16 units, not bytes, so a Hangul syllable in composed form counts as one
  // although it takes three bytes in UTF-8. The info is taken by value, so the cut stays local.
  if (Engine::TextUnits::Utf16Length(info.meetingName) > kTitleLimit)
    info.meetingName = Engine::TextUnits::TruncateUtf16(info.meetingName, kTitleLimit);
  // Day, start and end come from the picker rather than from the texts in info, and must be read
  // before AllClear.
  const Engine::LocalDateTime day = _roomSelectUI ? _roomSelectUI->TargetDate() : SelectedDay();
  const Engine::LocalDateTime start = _roomSelectUI ? _roomSelectUI->StartDate() : day;
  const Engine::LocalDateTime end = _roomSelectUI ? _roomSelectUI->EndDate() : day;
  Engine::Ref<ReservationUIManager> self(this);
  ZurIduzManager::Instance()->CreateReservation(
      info.meetingName, info.floorNo, info.moduleNo, info.meetingRoomSeqNo, day, start, end,
      [self] {
        if (self) self->RequestSelectedMonth();
      },
      [self](const std::string& code) {
        if (self) self->OnFailureCreateReservation(code);
      });
  // A day the calendar does not hold, such as one in another month, is not selected. The earlier
  // selection then stays, and the refresh after success asks for that selection's month.
  if (_calendarUI && _calendarUI->FindDay(day)) _calendarUI->SelectDay(day);
  if (_roomSelectUI) _roomSelectUI->AllClear();
  if (_contentSetUI) _contentSetUI->Clear();
}

void ReservationUIManager::OnFailureCreateReservation(const std::string& failCode) {
  // Only the overlap code opens the popup here, with the picker as the next step after
  // confirmation.
  if (failCode != kAlreadyBookedCode) return;
  ShowFailure(kBookFailedText, kAlreadyBookedText, &ReservationUIManager::ShowLastSelectMeetingRoom);
}

void ReservationUIManager::ShowFailure(const std::string& content, const std::string& semiContent,
                                       void (ReservationUIManager::*then)()) {
  // The canvas's own popup goes first and the shared instance is the fallback; with neither,
  // nothing is shown and the follow-up step never runs.
  UI::PopupUI* popup = _popup ? _popup.get() : UI::PopupUI::Instance();
  if (!popup) return;
  popup->SetContent(content, semiContent);
  Engine::Ref<ReservationUIManager> self(this);
  // The follow-up waits for the confirm button. It may be null, as for a refused change, and then
  // confirming starts nothing further.
  popup->SetConfirmBtn("확인", [self, then] {
    if (self && then) (self.get()->*then)();
  });
  popup->Show();
}

void ReservationUIManager::ShowLastSelectMeetingRoom() {
  // Only the floor, module and room number are filled in, so the picker has to find the room by
  // these. The day is the calendar's selected one, which ReserveMeetingRoom has set when the
  // calendar holds it.
  Network::MeetingRoomInfo info;
  info.officeFloorNo = _lastReservFloorNo;
  info.officeModuleNo = _lastReservModuleNo;
  info.meetingRoomSeqNo = _lastReservMeetingRoomNo;
  ShowRoomSelectUI(info);
}

// Only the title travels, whole. A refusal is told, and the calendar keeps the month the backend has.
void ReservationUIManager::UpdateReservation(const Network::MeetingReservationInfo& info) {
  Engine::Ref<ReservationUIManager> self(this);
  ZurIduzManager::Instance()->UpdateReservation(
      info,
      [self] {
        if (self) self->RequestSelectedMonth();
      },
      [self] {
        if (!self) return;
        self->ShowFailure(kChangeFailedText, "", nullptr);
        // The month is fetched after a refusal too, so the calendar shows the stored title and not
        // the one just typed.
        self->RequestSelectedMonth();
      });
  if (_roomSelectUI) _roomSelectUI->AllClear();
  if (_contentSetUI) _contentSetUI->Clear();
}

void ReservationUIManager::DeleteReservation(const Network::MeetingReservationInfo& info) {
  Engine::Ref<ReservationUIManager> self(this);
  ZurIduzManager::Instance()->DeleteReservation(
      info,
      [self] {
        if (self) self->OnSuccessDelete();
      },
      [self] {
        if (!self) return;
        self->ShowFailure(kDeleteFailedText, "", nullptr);
        self->RequestSelectedMonth();
      });
  // The screen closes before the answer arrives; the cell itself goes only with the month fetched
  // later.
  if (_contentSetUI) {
    _contentSetUI->Clear();
    _contentSetUI->Hide();
  }
}

void ReservationUIManager::OnSuccessDelete() {
  // The day is fixed before the request, so the calendar is filled for the month that was asked
  // for even if the selection moves meanwhile.
  const Engine::LocalDateTime day = SelectedDay();
  Engine::Ref<ReservationUIManager> self(this);
  ZurIduzManager::Instance()->GetMyMeetingRoomReservation(day.year, day.month, [self, day] {
    if (self && self->_calendarUI) self->_calendarUI->AssignToCalendar(day, false);
  });
}

}  // namespace Plimora
