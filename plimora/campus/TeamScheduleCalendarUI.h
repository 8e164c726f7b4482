// TeamScheduleCalendarUI: the campus team calendar: a month of one team's events with a dropdown of
// every team of the organisation (filled once, depth first), the selected day's events, adding and
// deleting only on the own team's calendar, a way back to the own team, and a view of the shown
// team's members. Opened from a team leader's desk on the leader's team. Part of the campus canvas;
// owned by its GameObject; main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "plimora/backend/OrganizationRecords.h"
#include "plimora/campus/TeamScheduleAddUI.h"
#include "plimora/campus/TeamScheduleCell.h"
#include "plimora/social/MemberData.h"
#include "plimora/social/MemberListUI.h"
#include "plimora/social/ScheduleCalendarUI.h"
#include "plimora/social/TeamDropDownInfo.h"

namespace Plimora {

class TeamScheduleCalendarUI : public ScheduleCalendarUI {
 public:
  static constexpr const char* kMemberPageSize = "10";
  // Pages asked at most for one member list, whatever the backend answers.
  static constexpr int kMostMemberPages = 200;

  // ---- set on the template ----
  Engine::Ref<TeamScheduleAddUI> _addUI;
  Engine::Ref<Engine::Dropdown> _teamDropDown;
  Engine::Ref<MemberListUI> _teamMembaerListUI;
  Engine::Ref<Engine::GameObject> _scheduleView;
  Engine::Ref<Engine::GameObject> _returnToMyteamBtn;

  TeamScheduleCalendarUI() = default;
  TeamScheduleCalendarUI(const TeamScheduleCalendarUI& other);

  const std::string& TeamCode() const { return _currentTeamCode; }
  const std::string& MyTeamCode() const { return _myTeamCode; }
  const std::map<int, TeamDropDownInfo>& TeamDict() const { return _teamDict; }
  const std::vector<Engine::Ref<TeamScheduleCell>>& Cells() const { return _teamScheduleCells; }

  using ScheduleCalendarUI::Show;
  // Nothing opens while the organisation's team tree is not loaded.
  void Show(const std::string& calendarOwenrTeamcode);
  void OnChangeTeam();
  void OnClickShowMemberListBtn();
  void OnClickReturnToMyTeamBtn();
  void ShowScheduleView();
  void Close() override;

  // The dropdown's teams in option order: depth first, each team before its sub-teams; a team
  // without code or name is left out with its sub-teams.
  static std::vector<TeamDropDownInfo> DropDownTeams(const std::vector<Network::TeamGroup>& teams);

  // The panel under the campus canvas (TeamScheduleBlueprints.cpp) and its cell's template.
  static TeamScheduleCalendarUI* BuildTemplate(Engine::Transform* parent);
  static void RegisterTemplates();

 protected:
  void OnFinishCreatDate() override {}
  void UpdateScheudle() override;
  void CreateScheduleElements() override;
  void DeleteScheduler() override;
  void AddScheduler() override;
  void UpdateDeleteBtn() override;
  void LoadScheduleAndAssignToCalendar() override;

 private:
  void FillDropdown(const std::vector<Network::TeamGroup>& teams);
  bool IsOwnTeam() const { return !_currentTeamCode.empty() && _currentTeamCode == _myTeamCode; }
  void ApplyOwnTeamRules();
  void AddSchedule(const std::string& date, const std::string& eventName);
  void ReloadMonth();
  void OnDeletedSchedule(const std::string& teamEventSeqNo);
  void CreateTeamScheduleCell(const Network::TeamEvent& event);
  bool AnyCellShown() const;
  std::string SelectedDateText() const;
  void RequestMemberPage();
  void OnMemberPage(const Network::GetTeamUserListByPageResult& page);
  void ShowMembers();

  std::map<int, TeamDropDownInfo> _teamDict;
  std::vector<Engine::Ref<TeamScheduleCell>> _teamScheduleCells;
  std::vector<MemberData> _teamMemberList;
  std::string _currentTeamCode;
  std::string _myTeamCode;
  std::string _calendarOwnerTeamCode;
  bool _isInit = false;
  int _myTeamIdx = 0;
  int _calendarOwnerIdx = 0;
  int _dropDownAssignIdx = 0;
  bool _isAssignedDropdown = false;
  int _memberPageIdx = 1;
  // Which member list a page answers: a team change or a new list drops the answers of the last.
  int _memberListRun = 0;
};

}  // namespace Plimora
