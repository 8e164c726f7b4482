// ScheduleCalendarUI: a month calendar with the selected day's entries below it: the day as
// "{0}년 {1}월 {2}일", the entry cells or the empty-day view with its add button, and the delete
// button. Derived calendars load a month's entries, mark their days and list them through the hooks;
// a month change reloads the entries before the grid is rebuilt. Owned by its GameObject; main
// thread only.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plimora/social/CalendarUI.h"

namespace Plimora {

class ScheduleCalendarUI : public CalendarUI {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> _selectDateText;
  Engine::Ref<Engine::Button> _mainAddBtn, _subAddBtn, _deleteBtn;
  Engine::Ref<Engine::GameObject> _contentInfo;
  Engine::Ref<Engine::RectTransform> _cellParentRect;

  ScheduleCalendarUI() = default;
  ScheduleCalendarUI(const ScheduleCalendarUI& other);

  void Start() override;
  void Update() override { UpdateDeleteBtn(); }

  // The texts of the day side: the empty-day view's line and the main add button's caption.
  struct DayPanelTexts {
    std::string empty;
    std::string add;
  };
  // The two sides of a schedule calendar's screen (CalendarBlueprints.cpp): the month with its
  // buttons and week rows, and the day with its date, entry list, empty-day view and buttons, whose
  // add and delete buttons are bound to the handlers unless the calendar binds its own.
  static void BuildMonthPanel(Engine::Transform* panel, CalendarUI* calendar);
  static void BuildDayPanel(Engine::Transform* panel, ScheduleCalendarUI* calendar, const DayPanelTexts& texts,
                            bool bindButtons);

  void ShowExistElementView();
  void ShowNotElementView();
  void OnClickCloseBtn() { Close(); }
  void OnClickDeleteBtn() { DeleteScheduler(); }
  void OnClickAddScheduleBtn() { AddScheduler(); }

 protected:
  void OnSelectDay() override;
  void OnFinishLoadToNextMonth() override { LoadScheduleAndAssignToCalendar(); }
  void OnFinishLoadToPrevMonth() override { LoadScheduleAndAssignToCalendar(); }

  virtual float ONE_CELL_HEIGHT() const { return 0; }
  virtual float CELL_SPACING() const { return 0; }
  virtual void UpdateScheudle() { CreateScheduleElements(); }
  virtual void CreateScheduleElements() {}
  virtual void DeleteScheduler() {}
  virtual void AddScheduler() {}
  virtual void UpdateDeleteBtn() {}
  virtual void LoadScheduleAndAssignToCalendar() {}
  // Gives the joystick and the camera back; the derived calendar hides or destroys its panel.
  virtual void Close();
};

}  // namespace Plimora
