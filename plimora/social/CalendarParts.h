// CalendarParts: the two halves of a schedule calendar's screen, for the calendars that build their
// own panel around them: the month (title between the month buttons, weekday captions, week rows)
// and the selected day (date, entry list or empty-day view, add and delete buttons). Both bind their
// buttons to the calendar given. Blueprint builders only; main thread.
#pragma once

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

void BuildMonth(Engine::Transform* panel, CalendarUI* calendar, Engine::Vector2 at);
// The day side's own rect, for what a calendar adds to it.
Engine::RectTransform* BuildDay(Engine::Transform* panel, ScheduleCalendarUI* calendar, Engine::Vector2 at);
// An entry cell's tick box ("SelectToggle"), unticked.
Engine::Toggle* BuildTickBox(Engine::Transform* cell, Engine::Vector2 at);

}  // namespace CalendarParts
}  // namespace Plimora
