// CalendarParts: the two halves of a schedule calendar's screen, for the calendars that build their
// own panel around them: the month (title between the month buttons, weekday captions, week rows)
// and the selected day (date, entry list or empty-day view, add and delete buttons), and an entry
// cell's tick box. Blueprint builders only; main thread.
#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace Engine {
class RectTransform;
class Toggle;
class Transform;
}

namespace Plimora {

class CalendarUI;
class ScheduleCalendarUI;

namespace CalendarParts {

// The day side's empty-day line and main add button's caption.
struct DayTexts {
  std::string empty = "등록된 일정이 없습니다.";
  std::string add = "일정 추가";
};

void BuildMonth(Engine::Transform* panel, CalendarUI* calendar, Engine::Vector2 at);
// The day side's own rect, for what a calendar adds to it. Its add and delete buttons are bound to
// the calendar's handlers unless the calendar binds its own.
Engine::RectTransform* BuildDay(Engine::Transform* panel, ScheduleCalendarUI* calendar, Engine::Vector2 at,
                                const DayTexts& texts = {}, bool bindButtons = true);
// An entry cell's tick box ("SelectToggle"), unticked.
Engine::Toggle* BuildTickBox(Engine::Transform* cell, Engine::Vector2 at);

}  // namespace CalendarParts
}  // namespace Plimora
