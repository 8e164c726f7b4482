// ZurIduz_Member_Search: the campus's employee search: one typed text tried as a real name, then as
// a nickname, then as a team name (its first page of 20), the hits shown as MemberProfileCells from
// a pool that only grows. Part of the campus canvas (a page of the park bot's side menu); owned by
// its GameObject; main thread only.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "plimora/backend/OrganizationRecords.h"
#include "plimora/campus/MemberProfileCell.h"
#include "plimora/social/TeamDropDownInfo.h"

namespace Plimora {

class ZurIduz_Member_Search : public Engine::Behaviour {
 public:
  static constexpr const char* kTeamPageNo = "1";
  static constexpr const char* kTeamPageSize = "20";
  static constexpr const char* kNoTeamCode = "null";

  // ---- set in the template ----
  Engine::Ref<Engine::Transform> resultUI;
  Engine::Ref<Engine::InputField> inputFieldID;
  Engine::Ref<Engine::Text> textSearchID;
  Engine::Ref<Engine::GameObject> searchFail;
  Engine::Ref<Engine::RectTransform> memberProfileTransform;
  Engine::Ref<Engine::ScrollRect> scrollView;
  MemberProfileCell::StateIcons stateIcons;

  ZurIduz_Member_Search() = default;
  ZurIduz_Member_Search(const ZurIduz_Member_Search& other) = default;

  void OnClickSearchBtn();
  void LoadTeamList();
  void AddTeamList(const Network::TeamGroup& teamGroup);
  // The first indexed team whose name matches without spaces and case; kNoTeamCode when none does.
  std::string GetTeamNameToCode(const std::string& teamName) const;
  void LoadProfileByUserInfo(const Network::GetUserOrgInfoResult& answer);
  void LoadProfileByUserInfo(const Network::GetTeamUserListByPageResult& answer);
  void LoadProfileCell(const std::vector<Network::UserOrganizationInfo>& list);
  void OnFailSearchEmployee();
  MemberProfileCell* CreateMemberCell();
  void DisableMemberCell(MemberProfileCell* cell);
  void StartWarp(const Network::OfficeSeatInfo& seatInfo);

  const std::map<int, TeamDropDownInfo>& TeamDict() const { return teamDict; }
  bool TeamListIsOn() const { return teamListIsOn; }
  // The cells shown under the result container, in order.
  std::vector<MemberProfileCell*> ShownCells() const;
  std::size_t PooledCells() const { return profileCells.size(); }

  static ZurIduz_Member_Search* BuildTemplate(Engine::Transform* parent);

 private:
  Engine::Routine FindMemberRoutine(std::string inputText);
  // Marks the step answered, and with a hit when `found`; answers of an older search are dropped.
  void FinishStep(int search, bool found);
  void ShowResults(bool shown);

  std::map<int, TeamDropDownInfo> teamDict;
  int teamCount = 0;
  bool teamListIsOn = false;
  bool isFinishFindRequest = false;
  bool isFindUser = false;
  std::deque<Engine::Ref<MemberProfileCell>> profileCells;
  // Each search counts up: a second search stops the first, whose late answers then show nothing.
  int _search = 0;
  Engine::Coroutine _routine;
};

}  // namespace Plimora
