// The month calendar's row and cell templates: "CalendarWeek", a row that lays its seven days out
// side by side, and "CalendarDay", a button with the day number, the caption of today and one
// background object per look (rest today, rest with entries, selected with and without entries).
// The family calendar's screen: the month on the left, the selected day's events on the right, the
// add panel over both; its event cell "Cell_Schedule" with the tick box, kind icon and name.
#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/social/CalendarParts.h"
#include "plimora/social/CalendarUI.h"
#include "plimora/social/FamilyCalendarUI.h"
#include "plimora/social/FamilyScheduleElement.h"
#include "plimora/social/ScheduleAddUI.h"
#include "plimora/social/MonthElement.h"
#include "plimora/social/WeekElement.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace CB = UI::UIBuild;

// Side of a day cell. The week row, the weekday captions and the grid are all sized from it, so
// they stay aligned when it changes.
constexpr float kCalendarDaySize = 100;

// One background look of a day: 92 units wide in a cell of 100, which leaves a margin of 4 on each
// side. It starts hidden and ignores raycasts, so a click goes to the cell's own image.
Engine::GameObject* CalendarDayLook(const char* name, Engine::Transform* parent, Engine::Color color) {
  Engine::RectTransform* look = CB::Child(name, parent, {kCalendarDaySize - 8, kCalendarDaySize - 8});
  CB::Fill(*look->gameObject(), color)->SetRaycastTarget(false);
  look->gameObject()->SetActive(false);
  return look->gameObject();
}

void BuildCalendarWeek(Engine::GameObject& root) {
  CB::Place(root, {7 * kCalendarDaySize, kCalendarDaySize});
  auto* row = root.AddComponent<Engine::HorizontalLayoutGroup>();
  // With size control and forced expansion off, the days keep their own width, and seven of 100
  // fill the row's 700 exactly.
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  root.AddComponent<MonthElement>();
}

void BuildCalendarDay(Engine::GameObject& root) {
  CB::Place(root, {kCalendarDaySize, kCalendarDaySize});
  // Fully transparent, but still the raycast target that makes the whole square clickable; the
  // looks and labels above it let clicks through.
  Engine::Image* touch = CB::Fill(root, Engine::Color(1, 1, 1, 0));
  auto* button = root.AddComponent<Engine::Button>();
  button->SetTargetGraphic(touch);
  auto* day = root.AddComponent<WeekElement>();
  // The looks are created before the labels, so the day number and the caption of today come later
  // in child order and are drawn over them.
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

// A plain square of one colour made in memory: 8 by 8 pixels, hence the 64 entries, with the pivot
// in the middle. The pixel count must follow the texture's size.
std::shared_ptr<Engine::Sprite> CalendarKindSprite(Engine::Color color) {
  auto texture = std::make_shared<Engine::Texture2D>(8, 8);
  texture->SetPixels(std::vector<Engine::Color>(64, color));
  texture->Apply();
  return Engine::Sprite::Create(std::move(texture), {0, 0, 8, 8}, {0.5f, 0.5f});
}

// Wires a button to a method without keeping its target alive: the listener holds a Ref and does
// nothing once the target is destroyed. T is deduced from both the target and the method, so the
// two must name the same class; a derived pointer with a base class's method has to be converted
// first.
template <class T>
void CalendarClick(Engine::Button* button, T* target, void (T::*action)()) {
  button->onClick.AddPersistentListener([target = Engine::Ref<T>(target), action] {
    if (target) (target.get()->*action)();
  });
}

// A captioned button with two state objects. The highlight is a half-transparent cover that lets
// clicks through, and the normal object has no graphic of its own. The click itself is wired by
// the caller.
UI::HighlightButton* CalendarKindButton(const char* name, Engine::Transform* parent, const char* caption, float x) {
  Engine::Button* button = CB::MakeButton(name, parent, caption, {200, 90}, {x, 60});
  auto* kind = button->gameObject()->AddComponent<UI::HighlightButton>();
  kind->_button = button;
  kind->isSetHighlightListener = false;
  Engine::RectTransform* mark = CB::StretchChild("Highlight", button->transform());
  CB::Fill(*mark->gameObject(), Engine::Color(0.46f, 0.48f, 1, 0.5f))->SetRaycastTarget(false);
  kind->highlightObj = mark->gameObject();
  kind->normalObj = CB::StretchChild("Normal", button->transform())->gameObject();
  return kind;
}

ScheduleAddUI* BuildScheduleAddPanel(Engine::Transform* parent) {
  Engine::RectTransform* root = CB::StretchChild("ScheduleAddUI", parent);
  // Stretched over the parent with its raycast target left on, so the dimmed area also keeps
  // clicks from the calendar below.
  CB::Fill(*root->gameObject(), Engine::Color(0, 0, 0, 0.5f));
  Engine::RectTransform* box = CB::Child("Window", root, {900, 640});
  CB::Fill(*box->gameObject(), Engine::Color::white());
  auto* panel = root->gameObject()->AddComponent<ScheduleAddUI>();
  panel->_dayText = CB::MakeLabel("DayText", box, "", {700, 70}, 36);
  panel->_dayText->rectTransform()->SetAnchoredPosition({0, 250});
  panel->_dayText->SetColor(Engine::Color::black());
  Engine::RectTransform* field = CB::Child("ScheduleContent", box, {760, 100}, {0, 150});
  CB::Fill(*field->gameObject(), Engine::Color(0.94f, 0.94f, 0.94f, 1));
  panel->_scheduleContent = field->gameObject()->AddComponent<Engine::InputField>();
  // The label that shows the typed text; it is 20 units narrower than the field, 10 on each side.
  Engine::Text* typed = CB::MakeLabel("Text", field, "", {740, 90}, 32);
  typed->SetColor(Engine::Color::black());
  panel->_scheduleContent->SetTextComponent(typed);
  // The index ties each button to its handler below, so the two groups must keep the same order.
  // Widths of 200 at a step of 240 leave gaps of 40.
  panel->_types[0] = CalendarKindButton("DefaultTypeButton", box, "일반", -240);
  panel->_types[1] = CalendarKindButton("BirthDayTypeButton", box, "생일", 0);
  panel->_types[2] = CalendarKindButton("AnniversaryTypeButton", box, "기념일", 240);
  CalendarClick(panel->_types[0]->button(), panel, &ScheduleAddUI::OnClickDefaultTypeBtn);
  CalendarClick(panel->_types[1]->button(), panel, &ScheduleAddUI::OnClickBirthDayTypeBtn);
  CalendarClick(panel->_types[2]->button(), panel, &ScheduleAddUI::OnClickAnniversaryTypeBtn);
  CalendarClick(CB::MakeButton("AddButton", box, "추가", {300, 100}, {-170, -200}), panel, &ScheduleAddUI::OnClickAddSchedule);
  CalendarClick(CB::MakeButton("CloseButton", box, "닫기", {300, 100}, {170, -200}), panel, &ScheduleAddUI::OnClickCloseBtn);
  // Hidden only after everything is wired, so the calendar opens without the panel.
  root->gameObject()->SetActive(false);
  return panel;
}

}  // namespace

// Builds the fixed parts of the month and stores in the calendar those it needs later. The grid is
// left empty here: the week rows and day cells come from templates of their own.
void CalendarParts::BuildMonth(Engine::Transform* panel, CalendarUI* calendar, Engine::Vector2 at) {
  Engine::RectTransform* month = CB::Child("Month", panel, {7 * kCalendarDaySize, 820}, at);
  calendar->_currentMonthText = CB::MakeLabel("CurrentMonthText", month, "", {300, 80}, 44);
  calendar->_currentMonthText->rectTransform()->SetAnchoredPosition({0, 360});
  calendar->_currentMonthText->SetColor(Engine::Color::black());
  CalendarClick(CB::MakeButton("PrevMonthButton", month, "<", {90, 90}, {-260, 360}), calendar,
                &CalendarUI::OnClickPrevMonthBtn);
  CalendarClick(CB::MakeButton("NextMonthButton", month, ">", {90, 90}, {260, 360}), calendar,
                &CalendarUI::OnClickNextMonthBtn);
  // The week starts on Monday, so the day cells must be filled in with Monday in the first column.
  const char* weekdays[] = {"월", "화", "수", "목", "금", "토", "일"};
  for (int i = 0; i < 7; ++i) {
    Engine::Text* caption = CB::MakeLabel(std::string("Weekday") + std::to_string(i), month, weekdays[i],
                                          {kCalendarDaySize, 50}, 28);
    // Subtracting 3 centres the seven captions: the first lies at -300, the fourth at 0 and the
    // last at 300, each over its column of the 700-wide week row.
    caption->rectTransform()->SetAnchoredPosition({(static_cast<float>(i) - 3) * kCalendarDaySize, 280});
    caption->SetColor(Engine::Color(0.4f, 0.4f, 0.4f, 1));
  }
  // Six rows are the most a month can need: 31 days starting on a Sunday take 6 blanks and 31
  // cells, 37 in all, more than the 35 of five rows. At 600 high and centred on -50 the grid's top
  // is at 250, just under the captions, which end at 255.
  Engine::RectTransform* weeks = CB::Child("CalendarRoot", month, {7 * kCalendarDaySize, 6 * kCalendarDaySize}, {0, -50});
  auto* rows = weeks->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  // The rows keep their own height and stack from the top, so a month of four or five weeks is not
  // stretched over the space of six.
  rows->SetChildControlWidth(false);
  rows->SetChildControlHeight(false);
  rows->SetChildForceExpandHeight(false);
  calendar->_calendarRoot = weeks;
}

// Builds the pane of the selected day for any ScheduleCalendarUI and returns it, so a caller can
// add parts of its own.
Engine::RectTransform* CalendarParts::BuildDay(Engine::Transform* panel, ScheduleCalendarUI* calendar, Engine::Vector2 at) {
  ScheduleCalendarUI* schedule = calendar;
  Engine::RectTransform* day = CB::Child("Day", panel, {640, 820}, at);
  CB::Fill(*day->gameObject(), Engine::Color(0.96f, 0.96f, 0.98f, 1));
  calendar->_selectDateText = CB::MakeLabel("SelectDateText", day, "", {420, 70}, 34);
  calendar->_selectDateText->rectTransform()->SetAnchoredPosition({-80, 360});
  calendar->_selectDateText->SetColor(Engine::Color::black());
  calendar->_subAddBtn = CB::MakeButton("SubAddButton", day, "+", {90, 90}, {260, 360});
  CalendarClick(calendar->_subAddBtn.get(), schedule, &ScheduleCalendarUI::OnClickAddScheduleBtn);
  calendar->_deleteBtn = CB::MakeButton("DeleteButton", day, "삭제", {160, 80}, {200, -360});
  CalendarClick(calendar->_deleteBtn.get(), schedule, &ScheduleCalendarUI::OnClickDeleteBtn);
  // Starts hidden, as nothing can be ticked for deletion before there are cells.
  calendar->_deleteBtn->gameObject()->SetActive(false);
  // Anchored and pivoted at the top with no height of its own, so the cells added to it run
  // downward from a fixed upper edge.
  Engine::RectTransform* list = CB::Child("CellParent", day, {600, 0}, {0, 300}, {0.5f, 1}, {0.5f, 1});
  list->SetPivot({0.5f, 1});
  auto* cells = list->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  // With the family calendar's cells of 124, a spacing of 24 starts a new cell every 148 units.
  cells->SetSpacing(24);
  cells->SetChildControlWidth(false);
  cells->SetChildControlHeight(false);
  cells->SetChildForceExpandHeight(false);
  // Replaces the position given at creation and counts from the pane's top edge, at 410 from the
  // centre. The list thus begins at 300, 15 below the add button, whose lower edge is at 315.
  list->SetAnchoredPosition({0, -110});
  calendar->_cellParentRect = list;
  Engine::RectTransform* empty = CB::Child("ContentInfo", day, {600, 300});
  CB::MakeLabel("Text", empty, "등록된 일정이 없습니다.", {560, 80}, 32)->SetColor(Engine::Color(0.4f, 0.4f, 0.4f, 1));
  calendar->_contentInfo = empty->gameObject();
  // A child of the pane and not of the empty-list notice, so hiding the notice does not hide this
  // button; the two must be switched separately. It shares its handler with the small add button.
  calendar->_mainAddBtn = CB::MakeButton("MainAddButton", day, "일정 추가", {300, 100}, {0, -150});
  CalendarClick(calendar->_mainAddBtn.get(), schedule, &ScheduleCalendarUI::OnClickAddScheduleBtn);
  return day;
}

// Builds a toggle whose graphic is the inner mark, so the mark shows only while the toggle is on;
// the outer square stays visible and takes the clicks.
Engine::Toggle* CalendarParts::BuildTickBox(Engine::Transform* cell, Engine::Vector2 at) {
  Engine::RectTransform* box = CB::Child("SelectToggle", cell, {70, 70}, at);
  Engine::Image* back = CB::Fill(*box->gameObject(), Engine::Color(0.9f, 0.9f, 0.9f, 1));
  auto* toggle = box->gameObject()->AddComponent<Engine::Toggle>();
  toggle->SetTargetGraphic(back);
  Engine::RectTransform* check = CB::Child("Checkmark", box, {44, 44});
  toggle->SetGraphic(CB::Fill(*check->gameObject(), Engine::Color(0.46f, 0.48f, 1, 1)));
  // Starts unticked without raising the change event.
  toggle->SetIsOnWithoutNotify(false);
  return toggle;
}

namespace {

// The canvas root; the calendar sits on its first child.
void BuildFamilyCalendar(Engine::GameObject& root) {
  CB::Stretch(root);
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(30);
  CB::Fill(*CB::StretchChild("Dim", root.transform())->gameObject(), Engine::Color(0, 0, 0, 0.5f));
  Engine::RectTransform* panel = CB::Child("CalendarUI", root.transform(), {1500, 960});
  CB::Fill(*panel->gameObject(), Engine::Color::white());
  auto* calendar = panel->gameObject()->AddComponent<FamilyCalendarUI>();
  CalendarParts::BuildMonth(panel, calendar, {-360, -10});
  CalendarParts::BuildDay(panel, calendar, {400, -10});
  // The cast gives CalendarClick one class for both the target and the method, without which T
  // could not be deduced.
  CalendarClick(CB::MakeButton("CloseButton", panel, "닫기", {140, 80}, {660, 430}), static_cast<ScheduleCalendarUI*>(calendar),
                &ScheduleCalendarUI::OnClickCloseBtn);
  // Added last, so that the open panel lies over the month, the day pane and the close button.
  calendar->_addUI = BuildScheduleAddPanel(panel);
}

}  // namespace

// Builds one event cell, as wide as the 600-wide list it goes into. From left to right the tick
// box spans -285 to -215, the icon -195 to -125 and the text -110 to 290, so nothing overlaps
// within the cell's 300 on either side.
void FamilyScheduleElement::BuildTemplate(Engine::GameObject& root) {
  CB::Place(root, {600, 124});
  CB::Fill(root, Engine::Color::white());
  auto* cell = root.AddComponent<FamilyScheduleElement>();
  cell->_selectToggle = CalendarParts::BuildTickBox(root.transform(), {-250, 0});
  cell->_typeImg = CB::Fill(*CB::Child("TypeImage", root.transform(), {70, 70}, {-160, 0})->gameObject(), Engine::Color::white());
  cell->_typeSprites = {CalendarKindSprite(Engine::Color(0.6f, 0.6f, 0.6f, 1)), CalendarKindSprite(Engine::Color(1, 0.5f, 0.6f, 1)),
                        CalendarKindSprite(Engine::Color(1, 0.8f, 0.2f, 1))};
  cell->_scheduleContentText = CB::MakeLabel("ScheduleContentText", root.transform(), "", {400, 80}, 32);
  cell->_scheduleContentText->rectTransform()->SetAnchoredPosition({90, 0});
  cell->_scheduleContentText->SetColor(Engine::Color::black());
}

// Only hands over the build functions under their template names; nothing is built here. The
// screen and its event cell are registered together, but the month's row and day templates are not
// among them.
void FamilyCalendarUI::RegisterTemplate() {
  Engine::Blueprints::Register(FamilyScheduleElement::kTemplate, &FamilyScheduleElement::BuildTemplate);
  Engine::Blueprints::Register(CALENDAR_UI, &BuildFamilyCalendar);
}

// The month's grid depends on these two templates as well, so a screen that uses BuildMonth needs
// this registration besides its own.
void CalendarUI::RegisterTemplates() {
  Engine::Blueprints::Register(MonthElement::kTemplate, &BuildCalendarWeek);
  Engine::Blueprints::Register(WeekElement::kTemplate, &BuildCalendarDay);
}

}  // namespace Plimora
