// MonthElement: one week row of a month calendar, Monday to Sunday, holding up to seven day cells
// that select themselves in the calendar that made the row. Made from the "CalendarWeek" template;
// owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Ref.h"

namespace Plimora {

class CalendarUI;
class WeekElement;

class MonthElement : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/CalendarWeek";

  MonthElement() = default;
  MonthElement(const MonthElement& other) : Engine::Behaviour(other) {}

  void Init(CalendarUI* owner) { _owner = owner; }
  const std::vector<Engine::Ref<WeekElement>>& WeekElements() const { return _weekElements; }
  WeekElement* CreateDay(const Engine::LocalDateTime& date, bool isLastMonth);
  void Destroy();

 private:
  Engine::Ref<CalendarUI> _owner;
  std::vector<Engine::Ref<WeekElement>> _weekElements;
};

}  // namespace Plimora
