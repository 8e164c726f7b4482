// The campus team calendar's panel: the team dropdown with the member-list and return buttons over
// the calendar view (month and day halves), the member list in its place, the add panel over both.
#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/InputField.h"
#include "plimora/campus/TeamScheduleCalendarUI.h"
#include "plimora/social/CalendarParts.h"
#include "plimora/social/SocialBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

// Wires a button to a method of a panel. Base is deduced apart from T because a pointer to an
// inherited method has the type of the class that declares it, which need not be the target's own
// class. The listener holds a Ref and tests it at each click, so a click after the target is gone
// does nothing.
template <class T, class Base>
void OnTeamClick(Engine::Button* button, T* target, void (Base::*action)()) {
  button->onClick.AddPersistentListener([target = Engine::Ref<T>(target), action] {
    if (target) (target.get()->*action)();
  });
}

// Builds the dropdown without options; FillDropdown adds them at the first Show. The list template
// is switched off before it is handed over, so it isn't visible as a panel of its own.
Engine::Dropdown* TeamDropdown(Engine::Transform* parent) {
  Engine::RectTransform* rect = Build::Child("TeamDropDown", parent, {520, 80}, {-440, 420});
  Build::Frame(*rect->gameObject(), Engine::Color::white());
  auto* dropdown = rect->gameObject()->AddComponent<Engine::Dropdown>();
  dropdown->SetCaptionText(Build::MakeLabel("Label", rect, "", {480, 70}, 32));
  Engine::RectTransform* list = Build::Child("Template", rect, {520, 640}, {0, -360});
  list->gameObject()->SetActive(false);
  dropdown->SetTemplate(list);
  return dropdown;
}

// Builds the add panel as a half-transparent black layer stretched over the parent, with a white
// window in it. The component sits on the outer layer, so hiding the panel takes the dimming away
// along with the window. It starts hidden, and Show activates it.
TeamScheduleAddUI* BuildAddPanel(Engine::Transform* parent) {
  Engine::RectTransform* root = Build::StretchChild("TeamScheduleAddUI", parent);
  Build::Fill(*root->gameObject(), Engine::Color(0, 0, 0, 0.5f));
  Engine::RectTransform* box = Build::Child("Window", root, {900, 520});
  Build::Fill(*box->gameObject(), Engine::Color::white());
  auto* panel = root->gameObject()->AddComponent<TeamScheduleAddUI>();
  panel->_dayText = Build::MakeLabel("DayText", box, "", {700, 70}, 36);
  panel->_dayText->rectTransform()->SetAnchoredPosition({0, 180});
  panel->_dayText->SetColor(Engine::Color::black());
  Engine::RectTransform* field = Build::Child("ScheduleContent", box, {760, 100}, {0, 40});
  Build::Fill(*field->gameObject(), Engine::Color(0.94f, 0.94f, 0.94f, 1));
  panel->_scheduleContent = field->gameObject()->AddComponent<Engine::InputField>();
  Engine::Text* typed = Build::MakeLabel("Text", field, "", {740, 90}, 32);
  typed->SetColor(Engine::Color::black());
  panel->_scheduleContent->SetTextComponent(typed);
  OnTeamClick(Build::MakeButton("AddButton", box, "추가", {300, 100}, {-170, -160}), panel,
              &TeamScheduleAddUI::OnClickAddSchedule);
  OnTeamClick(Build::MakeButton("CloseButton", box, "닫기", {300, 100}, {170, -160}), panel,
              &TeamScheduleAddUI::OnClickCloseBtn);
  root->gameObject()->SetActive(false);
  return panel;
}

// The shipped member list, in the calendar view's place; none when its template is not registered.
MemberListUI* BuildMemberList(Engine::Transform* parent) {
  const Engine::GameObject* blueprint = Engine::Blueprints::Get(SocialBlueprints::kMemberListTemplate);
  // A null list is a valid result: the calendar tests _teamMembaerListUI before each use, and the
  // member-list button then does nothing.
  if (!blueprint) return nullptr;
  Engine::GameObject* made = Engine::Instantiate(blueprint, parent, false);
  made->SetActive(false);
  return made->GetComponent<MemberListUI>();
}

}  // namespace

// Assembles the whole panel, wires its buttons and returns it hidden; the calendar's Show brings
// it up later.
TeamScheduleCalendarUI* TeamScheduleCalendarUI::BuildTemplate(Engine::Transform* parent) {
  Engine::RectTransform* panel = Build::Child("TeamScheduleCalendarUI", parent, {1500, 960});
  Build::Fill(*panel->gameObject(), Engine::Color::white());
  auto* calendar = panel->gameObject()->AddComponent<TeamScheduleCalendarUI>();
  auto* schedule = static_cast<ScheduleCalendarUI*>(calendar);
  calendar->_teamDropDown = TeamDropdown(panel);
  // The new index is ignored because OnChangeTeam reads the dropdown's value itself. Programmatic
  // changes that notify take this same path, which OnClickReturnToMyTeamBtn relies on.
  calendar->_teamDropDown->onValueChanged.AddPersistentListener(
      [self = Engine::Ref<TeamScheduleCalendarUI>(calendar)](int) {
        if (self) self->OnChangeTeam();
      });
  OnTeamClick(Build::MakeButton("MemberListButton", panel, "팀원 보기", {220, 80}, {-40, 420}), calendar,
              &TeamScheduleCalendarUI::OnClickShowMemberListBtn);
  Engine::Button* back = Build::MakeButton("ReturnToMyTeamButton", panel, "내 팀으로", {220, 80}, {220, 420});
  OnTeamClick(back, calendar, &TeamScheduleCalendarUI::OnClickReturnToMyTeamBtn);
  calendar->_returnToMyteamBtn = back->gameObject();
  OnTeamClick(Build::MakeButton("CloseButton", panel, "닫기", {140, 80}, {660, 420}), schedule,
              &ScheduleCalendarUI::OnClickCloseBtn);
  // Month and day halves share this one parent, so a single SetActive on _scheduleView swaps both
  // for the member list and back.
  Engine::RectTransform* view = Build::Child("ScheduleView", panel, {1500, 860}, {0, -50});
  CalendarParts::BuildMonth(view, calendar, {-360, 0});
  CalendarParts::BuildDay(view, calendar, {400, 0});
  calendar->_scheduleView = view->gameObject();
  calendar->_teamMembaerListUI = BuildMemberList(panel);
  // The add panel is made last, after the view and the member list it has to cover.
  calendar->_addUI = BuildAddPanel(panel);
  panel->gameObject()->SetActive(false);
  return calendar;
}

// Must run before events are drawn: CreateTeamScheduleCell looks this template up and creates no
// cell when it is absent.
void TeamScheduleCalendarUI::RegisterTemplates() {
  Engine::Blueprints::Register(TeamScheduleCell::kTemplate, &TeamScheduleCell::BuildTemplate);
}

}  // namespace Plimora
