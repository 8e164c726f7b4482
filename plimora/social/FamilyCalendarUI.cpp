/*
 * Shows a month of family events on the calendar grid, lists the selected day's events, and sends
 * additions and deletions to the backend. The month's result is kept in MemberManager, and both
 * the day marks and the list read it there, so storing comes before drawing. Events are matched to
 * days by comparing date text. Backend callbacks hold an Engine::Ref and test it first, since an
 * answer can come after the calendar is gone. List cells are pooled: hidden ones are refilled
 * before a new one is made.
 */
#include "plimora/social/FamilyCalendarUI.h"

#include <cstdio>

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/social/MemberManager.h"

namespace Plimora {
namespace {

// Pads month and day to two digits, so 3 December 2026 gives "2026/12/03". Other padding or
// separators would match no familyEventDate, leaving days unmarked and the list empty.
std::string FamilyCalendarDateText(const Engine::LocalDateTime& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%d/%02d/%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace

// The cell pool, the icon and the event handle are left at their defaults, so a copy shares no
// cells or subscription with its source.
FamilyCalendarUI::FamilyCalendarUI(const FamilyCalendarUI& other) : ScheduleCalendarUI(other), _addUI(other._addUI) {}

// The calendar belongs to the current scene: made at the origin, not kept across scene loads.
FamilyCalendarUI* FamilyCalendarUI::Create(CalendarIcon* icon) {
  const Engine::GameObject* blueprint = Engine::Blueprints::Get(CALENDAR_UI);
  if (!blueprint) return nullptr;
  Engine::GameObject* root = Engine::Instantiate(blueprint);
  root->transform()->SetLocalPosition({});
  auto* calendar = root->GetComponentInChildren<FamilyCalendarUI>(true);
  if (calendar) calendar->AssignCalendarIcon(icon);
  return calendar;
}

void FamilyCalendarUI::OnEnable() {
  Show();
  if (auto* network = Network::NetworkManager::GetInstance()) network->CreateUserMenuUsage(kMenuCode);
}

void FamilyCalendarUI::OnDisable() {
  if (auto* network = Network::NetworkManager::GetInstance()) network->CreateUserMenuOut(std::string(kMenuCode));
}

void FamilyCalendarUI::Start() {
  if (_addUI) {
    Engine::Ref<FamilyCalendarUI> self(this);
    // The handle is kept so that OnDestroy can take this listener off the panel's event again.
    _addHandle = _addUI->OnSuccessAddSchedule.Add([self](const Network::FamilyScheduleResult& result) {
      if (self) self->OnSuccessAddSchedule(result);
    });
  }
  ScheduleCalendarUI::Start();
}

void FamilyCalendarUI::OnDestroy() {
  if (_addUI) _addUI->OnSuccessAddSchedule.Remove(_addHandle);
}

// Without a backend client, or when the month does not load, the grid comes without marks.
void FamilyCalendarUI::LoadScheduleAndAssignToCalendar() {
  Network::NetworkManager* network = Network::NetworkManager::GetInstance();
  if (!network) {
    AssignToCalendar();
    return;
  }
  Engine::Ref<FamilyCalendarUI> self(this);
  network->GetFamilySchedule(
      std::to_string(_targetYear), std::to_string(_targetMonth),
      [self](const Network::FamilyScheduleResult& result) {
        if (self) self->UpdateScheduler(result);
      },
      [self] {
        if (self) self->AssignToCalendar();
      });
}

void FamilyCalendarUI::UpdateScheduler(const Network::FamilyScheduleResult& result) {
  // AssignToCalendar is given no data, so the new month has to be in MemberManager before the grid
  // is built.
  SetScheduler(result);
  AssignToCalendar();
}

void FamilyCalendarUI::SetScheduler(const Network::FamilyScheduleResult& result) {
  MemberManager::Instance()->SetScheduleData(result);
}

void FamilyCalendarUI::OnFinishCreatDate() {
  const auto& data = MemberManager::Instance()->ScheduleData();
  if (!data) return;
  for (const Engine::Ref<MonthElement>& week : MonthElements()) {
    if (!week) continue;
    for (const Engine::Ref<WeekElement>& cell : week->WeekElements()) {
      if (!cell) continue;
      // The text includes year and month, so a leading 30 November cell does not take the mark of
      // an event on 30 December.
      const std::string date = FamilyCalendarDateText(cell->Date());
      for (const Network::FamilyScheduleData& event : data->familyEventList)
        if (event.familyEventDate == date) {
          cell->SetEvent();
          break;
        }
    }
  }
}

std::string FamilyCalendarUI::SelectedDateText() const {
  return SelectedDate() ? FamilyCalendarDateText(SelectedDate()->Date()) : std::string();
}

void FamilyCalendarUI::CreateScheduleElements() {
  const std::string date = SelectedDateText();
  // Hiding comes before filling, because CreateFamilySchduleElement treats an inactive cell as
  // free; cells left active would keep listing the previous day.
  for (const Engine::Ref<FamilyScheduleElement>& cell : _familyscheduleElements)
    if (cell) cell->gameObject()->SetActive(false);
  int shown = 0;
  if (const auto& data = MemberManager::Instance()->ScheduleData(); data && !date.empty()) {
    for (const Network::FamilyScheduleData& event : data->familyEventList) {
      if (event.familyEventDate != date) continue;
      CreateFamilySchduleElement(event);
      ++shown;
    }
  }
  // The height fits the listed events: two give (124 + 24) * 2 = 296, none gives 0. The width
  // stays.
  if (_cellParentRect) {
    const Engine::Vector2 size = _cellParentRect->sizeDelta();
    _cellParentRect->SetSizeDelta({size.x, (ONE_CELL_HEIGHT() + CELL_SPACING()) * static_cast<float>(shown)});
  }
  if (AnyElementActive()) ShowExistElementView();
}

void FamilyCalendarUI::CreateFamilySchduleElement(const Network::FamilyScheduleData& event) {
  for (const Engine::Ref<FamilyScheduleElement>& cell : _familyscheduleElements) {
    if (!cell || cell->gameObject()->activeSelf()) continue;
    // Init also clears the tick, so a reused cell does not pass its selection on to the next
    // event.
    cell->Init(event);
    cell->gameObject()->SetActive(true);
    return;
  }
  const Engine::GameObject* blueprint = Engine::Blueprints::Get(FamilyScheduleElement::kTemplate);
  if (!blueprint || !_cellParentRect) return;
  Engine::GameObject* made = Engine::Instantiate(blueprint, _cellParentRect.get());
  auto* cell = made->GetComponent<FamilyScheduleElement>();
  if (!cell) return;
  made->SetActive(true);
  cell->Init(event);
  _familyscheduleElements.emplace_back(cell);
}

bool FamilyCalendarUI::AnyElementActive() const {
  for (const Engine::Ref<FamilyScheduleElement>& cell : _familyscheduleElements)
    if (cell && cell->gameObject()->activeSelf()) return true;
  return false;
}

void FamilyCalendarUI::UpdateDeleteBtn() {
  if (!_deleteBtn) return;
  bool ticked = false;
  // A hidden cell can still hold its tick until Init clears it, so only active cells count.
  for (const Engine::Ref<FamilyScheduleElement>& cell : _familyscheduleElements)
    ticked |= cell && cell->gameObject()->activeSelf() && cell->IsSelected();
  _deleteBtn->gameObject()->SetActive(ticked);
}

// A cell goes once the backend has dropped its event, so a refused delete leaves it listed.
void FamilyCalendarUI::DeleteScheduler() {
  Network::NetworkManager* network = Network::NetworkManager::GetInstance();
  if (!network) return;
  Engine::Ref<FamilyCalendarUI> self(this);
  for (const Engine::Ref<FamilyScheduleElement>& cell : _familyscheduleElements) {
    if (!cell || !cell->gameObject()->activeSelf() || !cell->IsSelected()) continue;
    // Copied into the callback because the cell may be showing another event by the time the
    // answer comes.
    const std::string seqNo = cell->EventSeqNo();
    network->DeleteSchedule(seqNo, [self, seqNo] {
      if (self) self->OnDeletedSchedule(seqNo);
    });
  }
}

// Runs once for each dropped event and finds the cell by number again; if another day is listed by
// then, no cell may match.
void FamilyCalendarUI::OnDeletedSchedule(const std::string& familyEventSeqNo) {
  for (const Engine::Ref<FamilyScheduleElement>& cell : _familyscheduleElements)
    if (cell && cell->gameObject()->activeSelf() && cell->EventSeqNo() == familyEventSeqNo)
      cell->gameObject()->SetActive(false);
  Engine::Ref<FamilyCalendarUI> self(this);
  // Refreshes the stored month without rebuilding the grid.
  Network::NetworkManager::Instance()->GetFamilySchedule(
      std::to_string(_targetYear), std::to_string(_targetMonth),
      [self](const Network::FamilyScheduleResult& result) {
        if (self) self->SetScheduler(result);
      },
      {});
  // With two ticked events, the first answer stops here and the second goes on to reset the day.
  if (AnyElementActive()) return;
  if (WeekElement* day = SelectedDate()) {
    day->Refresh();
    day->Select();
  }
  ShowNotElementView();
}

void FamilyCalendarUI::AddScheduler() {
  if (!_addUI || !SelectedDate()) return;
  // The panel gets its date, type and empty text before it is shown.
  _addUI->StartScheduleAddUI(SelectedDate()->Date(), CalendarType::Default, "");
  _addUI->Show();
}

void FamilyCalendarUI::OnSuccessAddSchedule(const Network::FamilyScheduleResult& result) {
  // Stored first, since the list is built from ScheduleData. The day is then marked directly, with
  // no AssignToCalendar call here.
  MemberManager::Instance()->SetScheduleData(result);
  UpdateScheudle();
  if (WeekElement* day = SelectedDate()) {
    day->SetEvent();
    day->Select();
  }
}

void FamilyCalendarUI::Close() {
  ScheduleCalendarUI::Close();
  if (CalendarIcon* icon = _icon.get()) icon->ShowInteractionBtn();
  // The calendar sits on its canvas, which goes with it.
  Engine::Transform* canvas = transform()->parent();
  // Without a parent, the calendar's own object is destroyed instead.
  Engine::Destroy(canvas ? canvas->gameObject() : gameObject());
}

}  // namespace Plimora
