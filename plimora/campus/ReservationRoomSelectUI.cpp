/*
 * Leads the user from a room to a day and a time slot, and keeps the chosen room and target day
 * that the requests and labels read. Init asks for the room list and the answer adds the cells; a
 * tapped room comes back through SelectModule, which asks for that room's day and hands the answer
 * to the slot picker. A confirmed change of date repeats that request. Update polls the state each
 * frame to switch the two buttons, so the other methods need not touch them when a choice changes.
 */
#include "plimora/campus/ReservationRoomSelectUI.h"

#include <cstdio>
#include <utility>

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/ReservationRoomDetailUI.h"
#include "plimora/campus/ReservationTimeSelectUI.h"
#include "plimora/campus/ZurIduzManager.h"
#include "plimora/social/CalendarUI.h"

namespace Plimora {

// Copies the references set on the template and leaves cells, callback, chosen room and request
// number at their defaults, so a copy starts without a choice. A new template field must be added
// to this list by hand, or copies lose it.
ReservationRoomSelectUI::ReservationRoomSelectUI(const ReservationRoomSelectUI& other)
    : Engine::Behaviour(other),
      _cellparent(other._cellparent),
      _selectModuleInfoText(other._selectModuleInfoText),
      _selectDateInfoText(other._selectDateInfoText),
      _selectTimeInfoText(other._selectTimeInfoText),
      _meetingRoomDetailBtn(other._meetingRoomDetailBtn),
      _timeSelectUI(other._timeSelectUI),
      _roomDetailUI(other._roomDetailUI),
      _reservationBtn(other._reservationBtn),
      _changeDateUI(other._changeDateUI) {}

void ReservationRoomSelectUI::Init(std::function<void()> onClickReservationBtnAction) {
  AllClear();
  Engine::Ref<ReservationRoomSelectUI> self(this);
  // The cells appear only when the answer arrives, so self is tested before use then.
  ZurIduzManager::Instance()->GetMeetingRoomList([self](const Network::AllMeetingRoomInfo& result) {
    if (self) self->CreateAllModule(result);
  });
  _onClickReservationBtnAction = std::move(onClickReservationBtnAction);
}

void ReservationRoomSelectUI::Update() {
  UpdateReservationBtn();
  UpdateRoomDetailBtn();
  // Its start has run by now: the month it shows is drawn again so that its buttons move from there.
  if (!_changeDateStarted && _changeDateUI && _changeDateUI->gameObject()->activeInHierarchy()) {
    // Set once and never reset, so later openings rely on OpenChangeDateUI alone. A day already
    // picked in the calendar is kept by the redraw; without one it falls back to the target day.
    _changeDateStarted = true;
    WeekElement* shown = _changeDateUI->SelectedDate();
    _changeDateUI->AssignToCalendar(shown ? shown->Date() : _targetDate, true);
  }
}

void ReservationRoomSelectUI::OnEnable() {
  // GetChild(0) below needs at least one child. The first child's x scale is then given to the
  // cells on all three axes.
  if (transform()->childCount() == 0) return;
  const float scale = transform()->GetChild(0)->localScale().x;
  for (const Engine::Ref<ReservationModuleCell>& cell : _reservationModuleCells)
    if (cell) cell->transform()->SetLocalScale({scale, scale, scale});
}

void ReservationRoomSelectUI::Show(const Engine::LocalDateTime& targetDate) {
  gameObject()->SetActive(true);
  _targetDate = targetDate.Date();
  UpdateDateInfo();
}

void ReservationRoomSelectUI::Show(const Engine::LocalDateTime& targetDate, const Network::MeetingRoomInfo& info) {
  // The day must be set before the room is chosen, because choosing sends a request for
  // _targetDate.
  Show(targetDate);
  SelectTargetRoom(info);
}

void ReservationRoomSelectUI::Hide() { gameObject()->SetActive(false); }

void ReservationRoomSelectUI::AllClear() {
  ClearCellBtns();
  ClearTimeSelectUI();
  ClearInfo();
  // Makes the number held by any pending request stale, so a late answer cannot fill the slots
  // just cleared. The cells themselves stay, as does the date label until the next Show.
  ++_dayRequest;
  if (_meetingRoomDetailBtn) _meetingRoomDetailBtn->SetActive(false);
  _targetDate = kClearedDate;
  if (_selectModuleInfoText) _selectModuleInfoText->SetText("");
  if (_selectTimeInfoText) _selectTimeInfoText->SetText("");
}

void ReservationRoomSelectUI::ClearCellBtns() {
  for (const Engine::Ref<ReservationModuleCell>& cell : _reservationModuleCells)
    if (cell) cell->ClearCell();
}

void ReservationRoomSelectUI::ClearTimeSelectUI() {
  if (_timeSelectUI) _timeSelectUI->Clear();
}

void ReservationRoomSelectUI::CreateAllModule(const Network::AllMeetingRoomInfo& allMeetingRoomInfo) {
  for (const Network::FloorModuleMeetingRoomInfo& entry : allMeetingRoomInfo.meetingRoomList) CreateModuleInfoCell(entry);
}

void ReservationRoomSelectUI::CreateModuleInfoCell(const Network::FloorModuleMeetingRoomInfo& info) {
  const Engine::GameObject* blueprint = Engine::Blueprints::Get(ReservationModuleCell::kTemplate);
  // Without a template or a parent no cell is made and the rest of the list goes on.
  if (!blueprint || !_cellparent) return;
  Engine::GameObject* made = Engine::Instantiate(blueprint, _cellparent.get());
  auto* cell = made->GetComponent<ReservationModuleCell>();
  if (!cell) return;
  cell->Init(this, info);
  _reservationModuleCells.emplace_back(cell);
}

void ReservationRoomSelectUI::SelectModule(const Network::MeetingRoomInfo& info) {
  // Reads like "3F - 4모듈 | 2 회의실"; escaping keeps markup characters in a room name as plain text.
  if (_selectModuleInfoText)
    _selectModuleInfoText->SetText(Engine::RichTextMarkup::Escape(info.officeFloorNo + "F - " + info.officeModuleNo +
                                                                  "모듈 | " + info.meetingRoomName));
  // Stored before the request, which reads the room from here.
  _selectedMeetingRoominfo = info;
  RequestRoomDay();
}

// The slot picker takes only the answer for the room and day chosen when it was asked last.
void ReservationRoomSelectUI::RequestRoomDay() {
  if (!_selectedMeetingRoominfo) return;
  // If request 5 asks for room 1 and request 6 for room 2, _dayRequest is 6 when the answer to 5
  // arrives, so that answer is dropped. With no room chosen the number does not move.
  const int request = ++_dayRequest;
  const Network::MeetingRoomInfo& room = *_selectedMeetingRoominfo;
  Engine::Ref<ReservationRoomSelectUI> self(this);
  Network::NetworkManager::Instance()->GetMeetingRoomReservation(
      room.officeFloorNo, room.officeModuleNo, room.meetingRoomSeqNo, ZurIduzManager::MeetingDateText(_targetDate),
      [self, request](const Network::GetMeetingRoomReservationResult& result) {
        if (!self || request != self->_dayRequest || !self->_timeSelectUI) return;
        self->_timeSelectUI->Init(
            [self] {
              // Runs when the slot picker calls back, to bring the time label in line with the
              // range.
              if (self) self->UpdateTimeInfo();
            },
            result);
      },
      {});
}

// Floor, module and room number are compared as texts. The first match is pressed like a tap, so
// highlight, label and request follow the usual path; with no match the current choice stays as it
// was.
void ReservationRoomSelectUI::SelectTargetRoom(const Network::MeetingRoomInfo& info) {
  for (const Engine::Ref<ReservationModuleCell>& cell : _reservationModuleCells) {
    if (!cell || cell->Info().floorNo != info.officeFloorNo ||
        cell->Info().floorMeetingRoomList.moduleNo != info.officeModuleNo)
      continue;
    for (const Engine::Ref<ReservationMeetionRoomBtn>& button : cell->MeetingRoomBtns())
      if (button && button->Info().meetingRoomSeqNo == info.meetingRoomSeqNo) {
        button->OnClickBtn();
        return;
      }
  }
}

void ReservationRoomSelectUI::UpdateDateInfo() {
  if (_selectDateInfoText)
    _selectDateInfoText->SetText(std::to_string(_targetDate.year) + "년 " + std::to_string(_targetDate.month) + "월 " +
                                 std::to_string(_targetDate.day) + "일");
}

void ReservationRoomSelectUI::UpdateTimeInfo() {
  if (!_selectTimeInfoText || !_timeSelectUI) return;
  const std::string start = _timeSelectUI->StartTime();
  // An empty start means no range, and the label is emptied instead of showing a lone "~".
  _selectTimeInfoText->SetText(start.empty() ? std::string() : start + "~" + _timeSelectUI->EndTime());
}

void ReservationRoomSelectUI::UpdateReservationBtn() {
  if (!_reservationBtn) return;
  // Needs both a room and a time; the setter is called only when the state differs, as this runs
  // every frame.
  const bool ready = _selectedMeetingRoominfo && _timeSelectUI && _timeSelectUI->IsTimeSelect();
  if (_reservationBtn->interactable() != ready) _reservationBtn->SetInteractable(ready);
}

void ReservationRoomSelectUI::UpdateRoomDetailBtn() {
  if (!_meetingRoomDetailBtn) return;
  const bool shown = _selectedMeetingRoominfo.has_value();
  if (_meetingRoomDetailBtn->activeSelf() != shown) _meetingRoomDetailBtn->SetActive(shown);
}

// Puts a clock text on the target day: "13:30" on 10 December gives 13:30 that day. A text without
// a colon, such as the empty one when no slot is chosen, gives midnight. Both sides of the colon
// must begin with a number, or std::stoi throws.
Engine::LocalDateTime ReservationRoomSelectUI::At(const std::string& clock) const {
  Engine::LocalDateTime at = _targetDate.Date();
  const std::size_t colon = clock.find(':');
  if (colon == std::string::npos) return at;
  at.hour = std::stoi(clock.substr(0, colon));
  at.minute = std::stoi(clock.substr(colon + 1));
  return at;
}

Engine::LocalDateTime ReservationRoomSelectUI::StartDate() const {
  return At(_timeSelectUI ? _timeSelectUI->StartTime() : std::string());
}

Engine::LocalDateTime ReservationRoomSelectUI::EndDate() const {
  return At(_timeSelectUI ? _timeSelectUI->EndTime() : std::string());
}

void ReservationRoomSelectUI::OnClickBackBtn() {
  AllClear();
  Hide();
}

void ReservationRoomSelectUI::OnClickReservationBtn() {
  if (_onClickReservationBtnAction) _onClickReservationBtnAction();
}

void ReservationRoomSelectUI::OpenChangeDateUI() {
  if (!_changeDateUI) return;
  _changeDateUI->gameObject()->SetActive(true);
  _changeDateUI->AssignToCalendar(_targetDate, true);
}

void ReservationRoomSelectUI::OnClickChangeDateConfirmBtn() {
  if (!_changeDateUI) return;
  // With no day picked the target day stays, yet the slots are still cleared and asked for again.
  if (WeekElement* picked = _changeDateUI->SelectedDate()) _targetDate = picked->Date().Date();
  _changeDateUI->gameObject()->SetActive(false);
  UpdateDateInfo();
  // The old range belongs to the former day, so it goes before the new request, and UpdateTimeInfo
  // then empties its label.
  ClearTimeSelectUI();
  UpdateTimeInfo();
  RequestRoomDay();
}

void ReservationRoomSelectUI::OnClickChangeDateCancelBtn() {
  if (_changeDateUI) _changeDateUI->gameObject()->SetActive(false);
}

void ReservationRoomSelectUI::OnClickRoomDetailBtn() {
  if (!_roomDetailUI || !_selectedMeetingRoominfo) return;
  // Shown first because Init closes the panel again for a room its data does not know; the other
  // way round it would stay open.
  _roomDetailUI->Show();
  _roomDetailUI->Init(*_selectedMeetingRoominfo);
}

}  // namespace Plimora
