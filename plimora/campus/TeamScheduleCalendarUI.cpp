/*
 * Shows one team's month of events, lets members of that team add and delete them, and can swap
 * the calendar for the team's member list. Show and OnChangeTeam settle _currentTeamCode, then the
 * month is requested through TeamScheduleManager, whose Schedule() is the shared data that drawing
 * reads. UpdateScheudle marks the days with events and fills the selected day's cells from it.
 * Changes go to the backend first, and the month is fetched again after they succeed. Callbacks
 * hold a Ref to the panel and test it, since an answer can arrive after the panel is gone.
 */
#include "plimora/campus/TeamScheduleCalendarUI.h"

#include <charconv>
#include <cstdio>

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/WallClock.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/campus/TeamScheduleManager.h"

namespace Plimora {
namespace {

// 7 May 2024 becomes "2024/05/07". The text is compared for equality with teamEventDate, so a
// change of separator or padding here would make every event miss its day.
std::string TeamDateText(const Engine::LocalDateTime& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%d/%02d/%02d", date.year, date.month, date.day);
  return text;
}

bool HasEventOn(const std::string& date) {
  const auto& schedule = TeamScheduleManager::Instance()->Schedule();
  if (!schedule) return false;
  for (const Network::TeamEvent& event : schedule->teamEventList)
    if (event.teamEventDate == date) return true;
  return false;
}

// Text that doesn't start with a number, or one too large for an int, leaves 0. OnMemberPage then
// treats the first page as the last, so a bad count ends the paging.
int PageCount(const std::string& text) {
  int count = 0;
  std::from_chars(text.data(), text.data() + text.size(), count);
  return count;
}

MemberData MemberOf(const Network::UserOrganizationInfo& entry) {
  MemberData member;
  const Network::OrgUserInfo& user = entry.userInformation;
  member.userSeqNo = user.userSeqNo;
  member.phoneNo = user.userPhoneNo;
  member.nickname = user.userNickname;
  member.profileImageFilePath = user.userProfileImageFilePath;
  return member;
}

}  // namespace

// Copies only the references set on the template. The team dictionary, the pooled cells and the
// first-show flags are left out, so a copy fills its own dropdown and never shares cells with its
// source.
TeamScheduleCalendarUI::TeamScheduleCalendarUI(const TeamScheduleCalendarUI& other)
    : ScheduleCalendarUI(other),
      _addUI(other._addUI),
      _teamDropDown(other._teamDropDown),
      _teamMembaerListUI(other._teamMembaerListUI),
      _scheduleView(other._scheduleView),
      _returnToMyteamBtn(other._returnToMyteamBtn) {}

// Opens the calendar on the given team. Without a loaded team list it returns before changing
// anything, and the panel stays as it was.
void TeamScheduleCalendarUI::Show(const std::string& calendarOwenrTeamcode) {
  OrganizationManager* org = OrganizationManager::Instance();
  if (!org->AllTeamList()) return;
  _calendarOwnerTeamCode = calendarOwenrTeamcode;
  if (!_isAssignedDropdown) FillDropdown(org->AllTeamList()->organizationTeamList);
  for (const auto& [index, team] : _teamDict)
    if (team.TeamCode == calendarOwenrTeamcode) {
      _calendarOwnerIdx = index;
      break;
    }
  // Set without notifying, so OnChangeTeam doesn't run and start a load of its own while the panel
  // is still being opened.
  if (_teamDropDown) _teamDropDown->SetValueWithoutNotify(_calendarOwnerIdx);
  // The code is taken from the entry the dropdown really shows, and before the load below, which
  // requests by it.
  const auto at = _teamDict.find(_teamDropDown ? _teamDropDown->value() : _calendarOwnerIdx);
  _currentTeamCode = at != _teamDict.end() ? at->second.TeamCode : std::string();
  CalendarUI::Show();
  // From the second showing on, the panel returns to the current month and loads it here. The
  // first showing skips this block and only sets the flag at the end.
  if (_isInit) {
    const Engine::LocalDateTime today = Engine::WallClock::Today();
    _targetYear = today.year;
    _targetMonth = today.month;
    LoadScheduleAndAssignToCalendar();
  }
  ApplyOwnTeamRules();
  _isInit = true;
}

// Runs once per panel. The options and _teamDict grow in the same pass, so the dictionary key of a
// team matches its place in the dropdown; skipping an entry in just one of them would select wrong
// teams.
void TeamScheduleCalendarUI::FillDropdown(const std::vector<Network::TeamGroup>& teams) {
  const std::string ownTeam = OrganizationManager::Instance()->UserTeamCode();
  std::vector<std::string> options;
  for (TeamDropDownInfo& team : DropDownTeams(teams)) {
    // A user without a team has an empty code, which must not match any entry.
    if (!ownTeam.empty() && team.TeamCode == ownTeam) {
      _myTeamIdx = _dropDownAssignIdx;
      _myTeamCode = team.TeamCode;
    }
    options.push_back(team.TeamName);
    // The move comes last because the name and code are still read from the entry above.
    _teamDict[_dropDownAssignIdx++] = std::move(team);
  }
  if (_teamDropDown) {
    _teamDropDown->ClearOptions();
    _teamDropDown->AddOptions(options);
  }
  _isAssignedDropdown = true;
}

// Flattens the team tree, each parent directly before its descendants: A with children A1 and A2,
// then B, gives A, A1, A2, B. A team lacking a code or name is dropped together with everything
// below it, since the recursion is never reached.
std::vector<TeamDropDownInfo> TeamScheduleCalendarUI::DropDownTeams(const std::vector<Network::TeamGroup>& teams) {
  std::vector<TeamDropDownInfo> out;
  for (const Network::TeamGroup& team : teams) {
    if (team.organizationTeamCode.empty() || team.oraganizationTeamName.empty()) continue;
    out.push_back({team.organizationTeamCode, team.oraganizationTeamName});
    for (TeamDropDownInfo& below : DropDownTeams(team.teamGroup)) out.push_back(std::move(below));
  }
  return out;
}

// Adding is open only on the user's own team, and the return button appears only on others. It has
// to run after each change of _currentTeamCode.
void TeamScheduleCalendarUI::ApplyOwnTeamRules() {
  const bool own = IsOwnTeam();
  if (_mainAddBtn) _mainAddBtn->SetInteractable(own);
  if (_subAddBtn) _subAddBtn->SetInteractable(own);
  if (_returnToMyteamBtn) _returnToMyteamBtn->SetActive(!own);
}

void TeamScheduleCalendarUI::LoadScheduleAndAssignToCalendar() {
  Engine::Ref<TeamScheduleCalendarUI> self(this);
  TeamScheduleManager::Instance()->GetTeamSchedule(_currentTeamCode, _targetYear, _targetMonth, [self] {
    if (self) self->AssignToCalendar();
  });
}

// Refreshes the manager's data without a callback, so nothing is redrawn from here.
void TeamScheduleCalendarUI::ReloadMonth() {
  TeamScheduleManager::Instance()->GetTeamSchedule(_currentTeamCode, _targetYear, _targetMonth, {});
}

void TeamScheduleCalendarUI::UpdateScheudle() {
  // Runs before the null test, so cells of the previously shown day are hidden even when no
  // schedule is loaded.
  CreateScheduleElements();
  if (!TeamScheduleManager::Instance()->Schedule()) return;
  for (const Engine::Ref<MonthElement>& week : MonthElements()) {
    if (!week) continue;
    for (const Engine::Ref<WeekElement>& cell : week->WeekElements())
      if (cell && HasEventOn(TeamDateText(cell->Date()))) cell->SetEvent();
  }
}

std::string TeamScheduleCalendarUI::SelectedDateText() const {
  return SelectedDate() ? TeamDateText(SelectedDate()->Date()) : std::string();
}

// Hides all cells first, which frees them for reuse by the day's events. With no day selected the
// date is empty and none are shown.
void TeamScheduleCalendarUI::CreateScheduleElements() {
  const std::string date = SelectedDateText();
  for (const Engine::Ref<TeamScheduleCell>& cell : _teamScheduleCells)
    if (cell && cell->gameObject()->activeSelf()) cell->gameObject()->SetActive(false);
  int shown = 0;
  if (const auto& schedule = TeamScheduleManager::Instance()->Schedule(); schedule && !date.empty())
    for (const Network::TeamEvent& event : schedule->teamEventList) {
      if (event.teamEventDate != date) continue;
      CreateTeamScheduleCell(event);
      ++shown;
    }
  if (_cellParentRect) {
    const Engine::Vector2 size = _cellParentRect->sizeDelta();
    // The content height follows the count: three events give three times cell height plus
    // spacing, and none gives zero.
    _cellParentRect->SetSizeDelta({size.x, (ONE_CELL_HEIGHT() + CELL_SPACING()) * static_cast<float>(shown)});
  }
  if (AnyCellShown()) ShowExistElementView();
}

// Takes the first hidden cell of the pool and instantiates a new one only when all are in use.
// Reused cells are initialised again because they still carry an earlier event.
void TeamScheduleCalendarUI::CreateTeamScheduleCell(const Network::TeamEvent& event) {
  for (const Engine::Ref<TeamScheduleCell>& cell : _teamScheduleCells) {
    if (!cell || cell->gameObject()->activeSelf()) continue;
    cell->Init(event, IsOwnTeam());
    cell->gameObject()->SetActive(true);
    return;
  }
  const Engine::GameObject* blueprint = Engine::Blueprints::Get(TeamScheduleCell::kTemplate);
  if (!blueprint || !_cellParentRect) return;
  Engine::GameObject* made = Engine::Instantiate(blueprint, _cellParentRect.get());
  auto* cell = made->GetComponent<TeamScheduleCell>();
  if (!cell) return;
  made->SetActive(true);
  cell->Init(event, IsOwnTeam());
  _teamScheduleCells.emplace_back(cell);
}

bool TeamScheduleCalendarUI::AnyCellShown() const {
  for (const Engine::Ref<TeamScheduleCell>& cell : _teamScheduleCells)
    if (cell && cell->gameObject()->activeSelf()) return true;
  return false;
}

void TeamScheduleCalendarUI::AddScheduler() {
  if (!_addUI || !SelectedDate() || !IsOwnTeam()) return;
  Engine::Ref<TeamScheduleCalendarUI> self(this);
  _addUI->Show(SelectedDate()->Date(), "", [self](const std::string& date, const std::string& eventName) {
    if (self) self->AddSchedule(date, eventName);
  });
}

// Stores the event, then fetches the month and redraws. The second request reads team and month
// when the first answer arrives, so after a switch in between it loads what the panel shows by
// then.
void TeamScheduleCalendarUI::AddSchedule(const std::string& date, const std::string& eventName) {
  Engine::Ref<TeamScheduleCalendarUI> self(this);
  Network::NetworkManager::Instance()->CreateTeamSchedule(_currentTeamCode, date, eventName, [self] {
    if (!self) return;
    TeamScheduleManager::Instance()->GetTeamSchedule(self->_currentTeamCode, self->_targetYear, self->_targetMonth,
                                                     [self] {
                                                       if (self) self->UpdateScheudle();
                                                     });
  });
}

// A cell goes once the backend has dropped its event, so a refused deletion leaves the day as it was.
void TeamScheduleCalendarUI::DeleteScheduler() {
  if (!IsOwnTeam()) return;
  Engine::Ref<TeamScheduleCalendarUI> self(this);
  for (const Engine::Ref<TeamScheduleCell>& cell : _teamScheduleCells) {
    if (!cell || !cell->gameObject()->activeSelf() || !cell->IsSelected()) continue;
    // The number is captured by value rather than the cell, because the pooled cell may show
    // another event by the time the answer comes. Each ticked cell sends its own request.
    const std::string seqNo = cell->EventSeqNo();
    Network::NetworkManager::Instance()->DeleteTeamSchedule(_currentTeamCode, seqNo, [self, seqNo] {
      if (self) self->OnDeletedSchedule(seqNo);
    });
  }
}

// Finds the cell by event number, so nothing is hidden if the user has moved to another day
// meanwhile. The month is fetched again in either case. Only when no cell is left does the
// selected day get refreshed and reselected and the empty view shown.
void TeamScheduleCalendarUI::OnDeletedSchedule(const std::string& teamEventSeqNo) {
  for (const Engine::Ref<TeamScheduleCell>& cell : _teamScheduleCells)
    if (cell && cell->gameObject()->activeSelf() && cell->EventSeqNo() == teamEventSeqNo)
      cell->gameObject()->SetActive(false);
  ReloadMonth();
  if (AnyCellShown()) return;
  if (WeekElement* day = SelectedDate()) {
    day->Refresh();
    day->Select();
  }
  ShowNotElementView();
}

// Shows the delete button while at least one visible cell of the own team is ticked. Hidden pooled
// cells are left out, as they may keep an old tick.
void TeamScheduleCalendarUI::UpdateDeleteBtn() {
  if (!_deleteBtn) return;
  bool ticked = false;
  for (const Engine::Ref<TeamScheduleCell>& cell : _teamScheduleCells)
    ticked |= cell && cell->gameObject()->activeSelf() && cell->IsSelected();
  const bool shown = IsOwnTeam() && ticked;
  if (_deleteBtn->gameObject()->activeSelf() != shown) _deleteBtn->gameObject()->SetActive(shown);
}

// Loads the newly chosen team; an index without an entry gives an empty code. An open member list
// belongs to the previous team, so it is emptied and closed and the calendar view comes back.
void TeamScheduleCalendarUI::OnChangeTeam() {
  const auto at = _teamDict.find(_teamDropDown ? _teamDropDown->value() : 0);
  _currentTeamCode = at != _teamDict.end() ? at->second.TeamCode : std::string();
  LoadScheduleAndAssignToCalendar();
  if (_teamMembaerListUI && _teamMembaerListUI->gameObject()->activeSelf()) {
    _teamMembaerListUI->ClearList();
    _teamMembaerListUI->OnClickCloseBtn();
    _teamMemberList.clear();
    // Makes member pages still under way for the old team outdated, so their answers are dropped.
    ++_memberListRun;
    ShowScheduleView();
  }
  ApplyOwnTeamRules();
}

void TeamScheduleCalendarUI::OnClickReturnToMyTeamBtn() {
  // Uses the notifying setter so that OnChangeTeam does the switching and loading.
  if (_teamDropDown) _teamDropDown->SetValue(_myTeamIdx);
}

void TeamScheduleCalendarUI::ShowScheduleView() {
  if (_scheduleView) _scheduleView->SetActive(true);
}

// Swaps the calendar view for the member list and starts reading at page 1. The callback given to
// the list brings the view back when it closes.
void TeamScheduleCalendarUI::OnClickShowMemberListBtn() {
  if (!_teamMembaerListUI) return;
  if (_scheduleView) _scheduleView->SetActive(false);
  Engine::Ref<TeamScheduleCalendarUI> self(this);
  _teamMembaerListUI->Show([self] {
    if (self) self->ShowScheduleView();
  });
  _teamMembaerListUI->ClearList();
  _teamMemberList.clear();
  _memberPageIdx = 1;
  ++_memberListRun;
  RequestMemberPage();
}

void TeamScheduleCalendarUI::RequestMemberPage() {
  Engine::Ref<TeamScheduleCalendarUI> self(this);
  // Each request remembers the run it belongs to. If run 3 is waiting and the list is reopened as
  // run 4, the answer to run 3 fails the comparison and can't mix its members into the new list.
  const int run = _memberListRun;
  Network::NetworkManager::Instance()->GetTeamUserListByPage(
      _currentTeamCode, std::to_string(_memberPageIdx), kMemberPageSize,
      [self, run](const Network::GetTeamUserListByPageResult& page) {
        if (self && run == self->_memberListRun) self->OnMemberPage(page);
      },
      [self, run] {
        if (self && run == self->_memberListRun) self->ShowMembers();
      });
}

// The list ends at the last page the backend counts, at an empty page or at a failing one.
void TeamScheduleCalendarUI::OnMemberPage(const Network::GetTeamUserListByPageResult& page) {
  for (const Network::UserOrganizationInfo& entry : page.organizationTeamList) _teamMemberList.push_back(MemberOf(entry));
  // With a total of "3", pages 1 and 2 request the next one and page 3 ends the list.
  // kMostMemberPages bounds the requests even if the reported total is larger.
  const bool last = page.organizationTeamList.empty() || _memberPageIdx >= PageCount(page.totalPageCount) ||
                    _memberPageIdx >= kMostMemberPages;
  if (last) {
    ShowMembers();
    return;
  }
  ++_memberPageIdx;
  RequestMemberPage();
}

// Creates the cells in one go once paging has ended. It doesn't clear the list, so it relies on
// OnClickShowMemberListBtn having done so and on being called once per run.
void TeamScheduleCalendarUI::ShowMembers() {
  if (!_teamMembaerListUI) return;
  for (const MemberData& member : _teamMemberList) _teamMembaerListUI->CreateCell(member);
}

void TeamScheduleCalendarUI::Close() {
  ScheduleCalendarUI::Close();
  gameObject()->SetActive(false);
}

}  // namespace Plimora
