// The month calendar's row and cell templates: "CalendarWeek", a row that lays its seven days out
// side by side, and "CalendarDay", a button with the day number, the caption of today and one
// background object per look (rest today, rest with entries, selected with and without entries).
#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "plimora/social/CalendarUI.h"
#include "plimora/social/MonthElement.h"
#include "plimora/social/WeekElement.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace CB = UI::UIBuild;

constexpr float kCalendarDaySize = 100;

Engine::GameObject* CalendarDayLook(const char* name, Engine::Transform* parent, Engine::Color color) {
  Engine::RectTransform* look = CB::Child(name, parent, {kCalendarDaySize - 8, kCalendarDaySize - 8});
  CB::Fill(*look->gameObject(), color)->SetRaycastTarget(false);
  look->gameObject()->SetActive(false);
  return look->gameObject();
}

void BuildCalendarWeek(Engine::GameObject& root) {
  CB::Place(root, {7 * kCalendarDaySize, kCalendarDaySize});
  auto* row = root.AddComponent<Engine::HorizontalLayoutGroup>();
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  root.AddComponent<MonthElement>();
}

void BuildCalendarDay(Engine::GameObject& root) {
  CB::Place(root, {kCalendarDaySize, kCalendarDaySize});
  Engine::Image* touch = CB::Fill(root, Engine::Color(1, 1, 1, 0));
  auto* button = root.AddComponent<Engine::Button>();
  button->SetTargetGraphic(touch);
  auto* day = root.AddComponent<WeekElement>();
  day->_todayImage = CalendarDayLook("TodayImage", root.transform(), Engine::Color(0.85f, 0.9f, 1, 1));
  day->_eventImage = CalendarDayLook("EventImage", root.transform(), Engine::Color(0.46f, 0.48f, 1, 1));
  day->_selectNotEventImage = CalendarDayLook("SelectNotEventImage", root.transform(), Engine::Color(0.9f, 0.9f, 0.9f, 1));
  day->_selectHasEventImage = CalendarDayLook("SelectHasEventImage", root.transform(), Engine::Color::white());
  day->_dayText = CB::MakeLabel("DayText", root.transform(), "", {kCalendarDaySize, 60}, 34);
  day->_dayText->SetRaycastTarget(false);
  Engine::Text* today = CB::MakeLabel("TodayText", root.transform(), "오늘", {kCalendarDaySize, 30}, 20);
  today->rectTransform()->SetAnchoredPosition({0, -32});
  today->SetRaycastTarget(false);
  today->gameObject()->SetActive(false);
  day->_todayText = today->gameObject();
  day->_selfBtn = button;
}

}  // namespace

void CalendarUI::RegisterTemplates() {
  Engine::Blueprints::Register(MonthElement::kTemplate, &BuildCalendarWeek);
  Engine::Blueprints::Register(WeekElement::kTemplate, &BuildCalendarDay);
}

}  // namespace Plimora
