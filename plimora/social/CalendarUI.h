// CalendarUI: a month calendar: week rows from Monday to Sunday (the previous month's last days
// lead in, none of the next month follows), the month title "{0}월", the selected day, and the
// previous and next month buttons. Alone it serves as a date picker; schedule calendars derive from
// it and fill the hooks. While shown, the joystick is stopped and the camera switched off. Owned by
// its GameObject; main thread only.
//
//   calendar->AssignToCalendar(Engine::WallClock::Today(), true);   // past days greyed out
//   Engine::LocalDateTime picked = calendar->SelectedDate()->Date();
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/social/MonthElement.h"
#include "plimora/social/WeekElement.h"

namespace Engine {
class GameObject;
class Transform;
}

namespace Plimora {

class CalendarUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Transform> _calendarRoot;
  Engine::Ref<Engine::Text> _currentMonthText;

  CalendarUI() = default;
  CalendarUI(const CalendarUI& other);

  int TargetMonth() const { return _targetMonth; }
  int TargetYear() const { return _targetYear; }
  WeekElement* SelectedDate() const { return _selectedDate.get(); }
  const std::vector<Engine::Ref<MonthElement>>& MonthElements() const { return _monthElements; }

  void Start() override;
  virtual void Show();
  virtual void Hide();
  void AssignToCalendar();
  void AssignToCalendar(const Engine::LocalDateTime& targetDate, bool isInAcitveLastDays);
  WeekElement* FindDay(const Engine::LocalDateTime& date) const;
  void InActiveLastDays();
  void SelectDay(WeekElement* cell);
  void SelectDay(const Engine::LocalDateTime& date) { SelectDay(FindDay(date)); }
  void OnClickNextMonthBtn();
  void OnClickPrevMonthBtn();
  void DestroyDays();
  MonthElement* CreateWeek();

  // The week row and day cell templates (CalendarBlueprints.cpp), registered once.
  static void RegisterTemplates();

 protected:
  virtual void OnSelectDay() {}
  virtual void OnFinishLoadToNextMonth() { AssignToCalendar(); }
  virtual void OnFinishLoadToPrevMonth() { AssignToCalendar(); }
  virtual void OnFinishCreatDate() {}
  // The joystick's handle and the camera as they were before Show.
  static void GiveControlsBack();

  int _targetMonth = 1;
  int _targetYear = 1970;

 private:
  Engine::Ref<WeekElement> _selectedDate;
  std::vector<Engine::Ref<MonthElement>> _monthElements;
};

}  // namespace Plimora
