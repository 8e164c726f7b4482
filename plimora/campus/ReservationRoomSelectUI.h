// ReservationRoomSelectUI: the meeting-room picker of the reservation canvas: the organisation's rooms
// as one cell per floor-and-module, the chosen room's day in the slot picker (an answer for a room or
// day no longer chosen is dropped), another day from its date calendar, the room's detail map, and
// the reservation button once a room and a time are chosen. Part of the reservation canvas; owned by
// its GameObject; main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/backend/MeetingRoomRecords.h"
#include "plimora/campus/ReservationModuleCell.h"

namespace Engine {
class GameObject;
class Transform;
}

namespace Plimora {

class CalendarUI;
class ReservationRoomDetailUI;
class ReservationTimeSelectUI;

class ReservationRoomSelectUI : public Engine::Behaviour {
 public:
  // ---- set on the template ----
  Engine::Ref<Engine::Transform> _cellparent;
  Engine::Ref<Engine::Text> _selectModuleInfoText, _selectDateInfoText, _selectTimeInfoText;
  Engine::Ref<Engine::GameObject> _meetingRoomDetailBtn;
  Engine::Ref<ReservationTimeSelectUI> _timeSelectUI;
  Engine::Ref<ReservationRoomDetailUI> _roomDetailUI;
  Engine::Ref<Engine::Button> _reservationBtn;
  Engine::Ref<CalendarUI> _changeDateUI;

  ReservationRoomSelectUI() = default;
  ReservationRoomSelectUI(const ReservationRoomSelectUI& other);

  const std::optional<Network::MeetingRoomInfo>& SelectedMeetingRoominfo() const { return _selectedMeetingRoominfo; }
  const Engine::LocalDateTime& TargetDate() const { return _targetDate; }
  std::string SelectedTime() const { return _selectTimeInfoText ? _selectTimeInfoText->text() : std::string(); }
  Engine::LocalDateTime StartDate() const;
  Engine::LocalDateTime EndDate() const;
  const std::vector<Engine::Ref<ReservationModuleCell>>& ModuleCells() const { return _reservationModuleCells; }

  void Update() override;
  void OnEnable() override;

  void Init(std::function<void()> onClickReservationBtnAction);
  void Show(const Engine::LocalDateTime& targetDate);
  void Show(const Engine::LocalDateTime& targetDate, const Network::MeetingRoomInfo& info);
  void Hide();
  void AllClear();
  void ClearCellBtns();
  void ClearTimeSelectUI();
  void ClearInfo() { _selectedMeetingRoominfo.reset(); }
  void CreateAllModule(const Network::AllMeetingRoomInfo& allMeetingRoomInfo);
  void CreateModuleInfoCell(const Network::FloorModuleMeetingRoomInfo& info);
  void SelectModule(const Network::MeetingRoomInfo& info);
  void SelectTargetRoom(const Network::MeetingRoomInfo& info);
  void UpdateDateInfo();
  void UpdateTimeInfo();
  void UpdateReservationBtn();
  void UpdateRoomDetailBtn();

  void OnClickBackBtn();
  void OnClickReservationBtn();
  void OnClickShowChangeDateUIBtn() {}
  // Opens the date calendar on the target day, past days greyed.
  void OpenChangeDateUI();
  void OnClickChangeDateConfirmBtn();
  void OnClickChangeDateCancelBtn();
  void OnClickRoomDetailBtn();

  static ReservationRoomSelectUI* BuildTemplate(Engine::Transform* parent);

 private:
  void RequestRoomDay();
  Engine::LocalDateTime At(const std::string& clock) const;

  Engine::LocalDateTime _targetDate = kClearedDate;
  std::vector<Engine::Ref<ReservationModuleCell>> _reservationModuleCells;
  std::function<void()> _onClickReservationBtnAction;
  std::optional<Network::MeetingRoomInfo> _selectedMeetingRoominfo;
  // Which room-and-day request the slot picker waits for; older answers are dropped.
  int _dayRequest = 0;
  // The date calendar's own start, on its first frame shown, sets its month to the current one.
  bool _changeDateStarted = false;

  static constexpr Engine::LocalDateTime kClearedDate{1, 1, 1};
};

}  // namespace Plimora
