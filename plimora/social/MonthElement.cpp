/*
 * Fills a calendar row with day cells made from a template and wires each cell's click to the
 * calendar.
 */
#include "plimora/social/MonthElement.h"

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "plimora/social/CalendarUI.h"
#include "plimora/social/WeekElement.h"

namespace Plimora {

WeekElement* MonthElement::CreateDay(const Engine::LocalDateTime& date, bool isLastMonth) {
  const Engine::GameObject* blueprint = Engine::Blueprints::Get(WeekElement::kTemplate);
  Engine::GameObject* made = blueprint ? Engine::Instantiate(blueprint, transform()) : nullptr;
  WeekElement* day = made ? made->GetComponent<WeekElement>() : nullptr;
  if (!day) return nullptr;
  made->SetActive(true);
  day->Init(date, isLastMonth);
  // The click handler holds Refs, so a click after the calendar or the cell is gone does nothing.
  Engine::Ref<CalendarUI> owner = _owner;
  Engine::Ref<WeekElement> cell(day);
  day->OnClickDay.Add([owner, cell] {
    if (owner && cell) owner->SelectDay(cell.get());
  });
  _weekElements.emplace_back(day);
  return day;
}

void MonthElement::Destroy() {
  // Cells already destroyed elsewhere read as null and are skipped; the row's own object goes
  // last.
  for (const Engine::Ref<WeekElement>& day : _weekElements)
    if (day) day->Destroy();
  _weekElements.clear();
  Engine::Destroy(gameObject());
}

}  // namespace Plimora
