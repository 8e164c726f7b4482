/*
 * Keeps the chosen slots as one range, _minTimeIdx to _maxTimeIdx, and derives from it which
 * buttons can be tapped. A tap travels from the button through the callbacks set in NumberSlots to
 * SelectTime or UnSelectTime, which move an end of the range, refresh the buttons and notify the
 * listener. Reservations are laid over that result last, by MarkTaken. Clear has to come between
 * two days' results, because only a button's own Clear lifts a taken mark.
 */
#include "plimora/campus/ReservationTimeSelectUI.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"

namespace Plimora {

void ReservationTimeSelectUI::Start() { NumberSlots(); }

void ReservationTimeSelectUI::NumberSlots() {
  // Start, Init and Clear all come through here, so the buttons have their indexes whichever runs
  // first. A null entry is skipped but still uses up its index, which keeps the others in line
  // with TimeValue.
  if (_numbered) return;
  _numbered = true;
  Engine::Ref<ReservationTimeSelectUI> self(this);
  for (std::size_t i = 0; i < _timebtns.size(); ++i) {
    if (!_timebtns[i]) continue;
    _timebtns[i]->Init(
        static_cast<int>(i),
        [self](int idx) {
          if (self) self->SelectTime(idx);
        },
        [self](int idx) {
          if (self) self->UnSelectTime(idx);
        });
  }
  UpdateTimeBtns();
}

void ReservationTimeSelectUI::Init(std::function<void()> onTimeSelectAction,
                                   const Network::GetMeetingRoomReservationResult& result) {
  NumberSlots();
  _onTimeChangeAction = std::move(onTimeSelectAction);
  if (_block) _block->SetActive(false);
  _currentReservedInfo = result;
  UpdateTimeBtns();
}

void ReservationTimeSelectUI::Clear() {
  NumberSlots();
  if (_block) _block->SetActive(true);
  // Dropped before ClearBtns: each button's Clear calls back into UnSelectTime, which can run
  // UpdateTimeBtns, and MarkTaken would then take the freed slots again.
  _currentReservedInfo.reset();
  ClearBtns();
}

void ReservationTimeSelectUI::ClearBtns() {
  for (const Engine::Ref<ReservationTimeBtn>& button : _timebtns)
    if (button) button->Clear();
}

bool ReservationTimeSelectUI::IsBlocked() const { return _block && _block->activeSelf(); }

// Only the slots next to the range can join it, only its ends can leave it, and taken slots never open.
void ReservationTimeSelectUI::UpdateTimeBtns() {
  const int a = _minTimeIdx, b = _maxTimeIdx;
  for (const Engine::Ref<ReservationTimeBtn>& button : _timebtns) {
    if (!button) continue;
    const int i = button->TimeIdx();
    button->SetCanSelect(true);
    if (button->IsReservation()) {
      button->SetCanSelect(false);
      button->InActive();
      continue;
    }
    // With the range 3 to 5, slots 2 and 6 are active and can extend it, 4 is active but ignores
    // taps, and the rest outside are inactive. The ends 3 and 5 keep their look and accept a tap
    // that removes them.
    if (!HasRange()) {
      button->Active();
    } else if (i < a - 1 || i > b + 1) {
      button->InActive();
    } else if (i != a && i != b) {
      button->Active();
      if (i > a && i < b) button->SetCanSelect(false);
    }
  }
  MarkTaken();
}

void ReservationTimeSelectUI::MarkTaken() {
  if (!_currentReservedInfo) return;
  for (const Network::MeetingRoomStatus& status : _currentReservedInfo->meetingRoomStatus)
    for (const Network::MeetingRoomReservationInfo& reservation : status.meetingRoomReservationList) {
      // The end time is exclusive, hence the minus one: 14:00 to 15:00 converts to 10 and 12 and
      // takes slots 10 and 11. An end of 18:30 converts to 19 and so reaches the last slot, 18.
      const int start = ConvertToTimeIdx(reservation.meetingStartTime);
      const int end = ConvertToTimeIdx(reservation.meetingEndTime) - 1;
      int k = -1, l = -1;
      for (std::size_t p = 0; p < _timebtns.size(); ++p) {
        if (!_timebtns[p]) continue;
        if (_timebtns[p]->TimeIdx() == start) k = static_cast<int>(p);
        if (_timebtns[p]->TimeIdx() == end) l = static_cast<int>(p);
      }
      for (const Engine::Ref<ReservationTimeBtn>& button : _timebtns)
        if (button && button->TimeIdx() >= k && button->TimeIdx() <= l) {
          button->SetReservation();
          button->SetCanSelect(false);
        }
    }
}

void ReservationTimeSelectUI::SelectTime(int timeIdx) {
  const int a = _minTimeIdx, b = _maxTimeIdx;
  // The empty range is 99 and -1, so the first tap, say on 10, makes both ends 10 without a
  // special case.
  _minTimeIdx = std::min(_minTimeIdx, timeIdx);
  _maxTimeIdx = std::max(_maxTimeIdx, timeIdx);
  if (a != _minTimeIdx || b != _maxTimeIdx) UpdateTimeBtns();
  Changed();
}

void ReservationTimeSelectUI::UnSelectTime(int timeIdx) {
  // A range of one slot empties whichever index is reported. Otherwise only an end shrinks it: 3
  // to 5 without 3 becomes 4 to 5, and an index elsewhere changes nothing but still notifies.
  if (_minTimeIdx == _maxTimeIdx) {
    _minTimeIdx = 99;
    _maxTimeIdx = -1;
    UpdateTimeBtns();
  } else {
    const int a = _minTimeIdx, b = _maxTimeIdx;
    if (timeIdx == _minTimeIdx)
      _minTimeIdx = timeIdx + 1;
    else if (timeIdx == _maxTimeIdx)
      _maxTimeIdx = timeIdx - 1;
    if (a != _minTimeIdx || b != _maxTimeIdx) UpdateTimeBtns();
  }
  Changed();
}

int ReservationTimeSelectUI::ConvertToTimeIdx(const std::string& serverReturnTime) {
  const std::size_t t = serverReturnTime.find('T');
  std::string clock = t == std::string::npos ? serverReturnTime : serverReturnTime.substr(t + 1);
  if (clock.size() < 3) return -1;
  // Cuts the seconds, so the text must carry them: "09:30:00" matches, while a bare "09:30"
  // shrinks to "09" and gives -1.
  clock.resize(clock.size() - 3);
  for (std::size_t i = 0; i < TimeValue.size(); ++i)
    if (TimeValue[i] == clock) return static_cast<int>(i);
  return -1;
}

std::string ReservationTimeSelectUI::StartTime() const {
  return HasRange() ? std::string(TimeValue[static_cast<std::size_t>(_minTimeIdx)]) : std::string();
}

std::string ReservationTimeSelectUI::EndTime() const {
  // The last slot is 18, so the index reaches at most 19, the closing entry of TimeValue.
  return HasRange() ? std::string(TimeValue[static_cast<std::size_t>(_maxTimeIdx) + 1]) : std::string();
}

}  // namespace Plimora
