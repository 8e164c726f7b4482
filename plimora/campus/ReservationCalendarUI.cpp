/*
 * Draws the employee's reservations into a month calendar, as marks on the days and a list of
 * cells for the selected day. OnFinishCreatDate asks ZurIduzManager for the displayed month, and
 * the stored answer comes back through OnReservationDataChanged, which runs UpdateScheudle to
 * rebuild the list and then the marks. Init makes that subscription, so without it new data does
 * not redraw the screen.
 */
#include "plimora/campus/ReservationCalendarUI.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <utility>

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/WallClock.h"
#include "plimora/campus/ZurIduzManager.h"

namespace Plimora {
namespace {

// The numbers of a text split at the separator, 0 where one does not read.
template <std::size_t N>
std::array<int, N> Numbers(const std::string& text, char separator) {
  // Starts as all zeros, and from_chars leaves a number untouched when it can't read one, so
  // "2026/12" gives {2026, 12, 0}. Parts beyond N are ignored.
  std::array<int, N> out{};
  std::size_t from = 0;
  for (std::size_t i = 0; i < N && from <= text.size(); ++i) {
    std::size_t to = text.find(separator, from);
    if (to == std::string::npos) to = text.size();
    std::from_chars(text.data() + from, text.data() + to, out[i]);
    from = to + 1;
  }
  return out;
}

std::array<int, 3> DayOf(const Network::MeetingReservationInfo& info) { return Numbers<3>(info.meetingDate, '/'); }

// The day comes from meetingDate and only the clock from the start time: "2026/12/15" with
// "2026-12-15T09:30:00" gives {2026, 12, 15, 9, 30, 0}. Arrays compare from the first element on,
// so these sort by time. Without a 'T' the meeting sorts as midnight.
std::array<int, 6> StartOf(const Network::MeetingReservationInfo& info) {
  const std::array<int, 3> day = DayOf(info);
  const std::size_t t = info.meetingStartTime.find('T');
  const std::array<int, 3> clock =
      Numbers<3>(t == std::string::npos ? std::string() : info.meetingStartTime.substr(t + 1), ':');
  return {day[0], day[1], day[2], clock[0], clock[1], clock[2]};
}

// Must give exactly the form of meetingDate, because the marks compare the two as text: 5 March
// 2026 is "2026/03/05".
std::string MarkText(const Engine::LocalDateTime& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%d/%02d/%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace

// A clone takes over the canvas but neither callbacks, cells nor the event handle. Its
// _dataChanged is 0, so its own Init subscribes it and its OnDestroy can't remove the source's
// handler.
ReservationCalendarUI::ReservationCalendarUI(const ReservationCalendarUI& other)
    : ScheduleCalendarUI(other), _canvas(other._canvas) {}

void ReservationCalendarUI::Init(std::function<void()> onClickAddBtnAction,
                                 ReservationCell::OnInfo onClickCellDetailBtnAction) {
  _reservationAddBtnAction = std::move(onClickAddBtnAction);
  _onClickCellDetailBtnAction = std::move(onClickCellDetailBtnAction);
  // A second Init replaces the callbacks but keeps the one subscription; adding again would redraw
  // twice for each change.
  if (_dataChanged) return;
  Engine::Ref<ReservationCalendarUI> self(this);
  _dataChanged = ZurIduzManager::Instance()->OnReservationDataChanged.Add([self] {
    if (self) self->UpdateScheudle();
  });
}

void ReservationCalendarUI::OnDestroy() {
  if (_dataChanged && ZurIduzManager::GetInstance()) ZurIduzManager::GetInstance()->OnReservationDataChanged.Remove(_dataChanged);
  _dataChanged = 0;
}

void ReservationCalendarUI::OnSelectDay() {
  ScheduleCalendarUI::OnSelectDay();
  // Today itself counts; with no selected day the buttons go off.
  const bool fromToday = SelectedDate() && SelectedDate()->Date() >= Engine::WallClock::Today();
  for (const Engine::Ref<Engine::Button>& button : {_mainAddBtn, _subAddBtn, _deleteBtn})
    if (button) button->SetInteractable(fromToday);
}

void ReservationCalendarUI::OnFinishCreatDate() {
  ZurIduzManager::Instance()->GetMyMeetingRoomReservation(_targetYear, _targetMonth, {});
}

void ReservationCalendarUI::UpdateScheudle() {
  // The list is redrawn even with nothing stored, so that old cells are hidden; only the marks
  // need a stored month.
  CreateScheduleElements();
  const auto& stored = ZurIduzManager::Instance()->MyMeetingReservationResult();
  if (!stored) return;
  for (const Engine::Ref<MonthElement>& week : MonthElements()) {
    if (!week) continue;
    for (const Engine::Ref<WeekElement>& cell : week->WeekElements()) {
      if (!cell) continue;
      const std::string date = MarkText(cell->Date());
      const auto& list = stored->meetingRoomReservationList;
      if (std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.meetingDate == date; })) cell->SetEvent();
    }
  }
}

void ReservationCalendarUI::CreateScheduleElements() {
  // Hiding the cells first lets the sorted reservations take them from the front again, so the
  // order of the cells stays the order of the starts.
  for (const Engine::Ref<ReservationCell>& cell : _reservationCells)
    if (cell && cell->gameObject()->activeSelf()) cell->gameObject()->SetActive(false);
  int shown = 0;
  auto& stored = ZurIduzManager::Instance()->MyMeetingReservationResult();
  if (stored && SelectedDate()) {
    auto& list = stored->meetingRoomReservationList;
    // Sorts the service's own stored list, not a copy; equal starts keep the order they had.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return StartOf(a) < StartOf(b); });
    const Engine::LocalDateTime day = SelectedDate()->Date();
    for (const Network::MeetingReservationInfo& info : list) {
      if (DayOf(info) != std::array<int, 3>{day.year, day.month, day.day}) continue;
      CreateSchduleElement(info);
      ++shown;
    }
  }
  if (_cellParentRect) {
    const Engine::Vector2 size = _cellParentRect->sizeDelta();
    // Each cell counts with its spacing, the last too: three need (281 + 24) * 3 = 915, and none
    // gives 0.
    _cellParentRect->SetSizeDelta({size.x, (ONE_CELL_HEIGHT() + CELL_SPACING()) * static_cast<float>(shown)});
  }
  if (shown > 0) ShowExistElementView();
}

void ReservationCalendarUI::CreateSchduleElement(const Network::MeetingReservationInfo& info) {
  for (const Engine::Ref<ReservationCell>& cell : _reservationCells) {
    if (!cell || cell->gameObject()->activeSelf()) continue;
    cell->Init(info);
    cell->gameObject()->SetActive(true);
    return;
  }
  // Reached only when no hidden cell is left, so a new cell is made just for a day fuller than
  // those shown before.
  const Engine::GameObject* blueprint = Engine::Blueprints::Get(ReservationCell::kTemplate);
  if (!blueprint || !_cellParentRect) return;
  Engine::GameObject* made = Engine::Instantiate(blueprint, _cellParentRect.get());
  auto* cell = made->GetComponent<ReservationCell>();
  if (!cell) return;
  made->SetActive(true);
  cell->Init(info);
  Engine::Ref<ReservationCalendarUI> self(this);
  // Set once, when the cell is made. It reads _onClickCellDetailBtnAction at the click, so reused
  // cells follow a later Init too.
  cell->SetDetailAction([self](const Network::MeetingReservationInfo& shown) {
    if (self && self->_onClickCellDetailBtnAction) self->_onClickCellDetailBtnAction(shown);
  });
  _reservationCells.emplace_back(cell);
}

void ReservationCalendarUI::AddScheduler() {
  if (_reservationAddBtnAction) _reservationAddBtnAction();
}

void ReservationCalendarUI::Close() {
  ScheduleCalendarUI::Close();
  // Destroying the canvas takes the picker and the popup with it; without one just this object
  // goes.
  Engine::Destroy(_canvas ? _canvas.get() : gameObject());
}

}  // namespace Plimora
