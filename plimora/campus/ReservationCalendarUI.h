// ReservationCalendarUI: the first screen of the reservation canvas: the month with the days of the
// employee's reservations marked, the selected day's reservations sorted by start, adding only from
// today on, and a cell's detail button. Redraws whenever the meeting-room service stores a month;
// closing it closes the whole canvas. Owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/campus/ReservationCell.h"
#include "plimora/social/ScheduleCalendarUI.h"

namespace Engine {
class Transform;
}

namespace Plimora {

class ReservationCalendarUI : public ScheduleCalendarUI {
 public:
  // ---- set on the template ----
  // The canvas that closing destroys.
  Engine::Ref<Engine::GameObject> _canvas;

  ReservationCalendarUI() = default;
  ReservationCalendarUI(const ReservationCalendarUI& other);

  const std::vector<Engine::Ref<ReservationCell>>& Cells() const { return _reservationCells; }

  void Init(std::function<void()> onClickAddBtnAction, ReservationCell::OnInfo onClickCellDetailBtnAction);
  void OnDestroy() override;
  void Close() override;

  static ReservationCalendarUI* BuildTemplate(Engine::Transform* parent);

 protected:
  void OnSelectDay() override;
  void OnFinishCreatDate() override;
  float ONE_CELL_HEIGHT() const override { return 281; }
  float CELL_SPACING() const override { return 24; }
  void UpdateScheudle() override;
  void CreateScheduleElements() override;
  void DeleteScheduler() override {}
  void AddScheduler() override;
  void LoadScheduleAndAssignToCalendar() override { AssignToCalendar(); }

 private:
  void CreateSchduleElement(const Network::MeetingReservationInfo& info);

  std::function<void()> _reservationAddBtnAction;
  ReservationCell::OnInfo _onClickCellDetailBtnAction;
  std::vector<Engine::Ref<ReservationCell>> _reservationCells;
  Engine::EventHandle _dataChanged = 0;
};

}  // namespace Plimora
