#include "plimora/campus/OrganizationManager.h"

#include "engine/core/Ref.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

void OrganizationManager::GetMyOrganizationInfo() {
  Network::NetworkManager* client = Network::NetworkManager::Instance();
  Engine::Ref<OrganizationManager> self(this);
  const std::string own = client->UserSeqNo();
  client->GetUserOrgInformationBySeqNo(
      own,
      [self, own](const Network::GetUserOrgInfoResult& result) {
        if (self) self->SetMyOrgInfo(result, own);
      },
      [self] {
        if (self) self->SetEmptyInfo();
      });
}

void OrganizationManager::SetMyOrgInfo(const Network::GetUserOrgInfoResult& result, const std::string& ownUserSeqNo) {
  _allOrgUserInfos = result.userOrgInformationList;
  for (const Network::UserOrganizationInfo& info : _allOrgUserInfos) {
    if (info.userSeqNo != ownUserSeqNo) continue;
    _myOrganizationInfo = info;
    break;
  }
  _orgMemberData.clear();
  for (const Network::UserOrganizationInfo& info : _allOrgUserInfos) {
    MemberData& member = _orgMemberData.emplace_back();
    member.userSeqNo = info.userSeqNo;
    member.phoneNo = info.phoneNo;
    member.nickname = info.nickname;
    member.profileImageFilePath = info.profileImageFilePath;
  }
  if (HasOrg()) OnOrgInfoChanged();
}

void OrganizationManager::OnOrgInfoChanged() {
  GetTeamList();
  // Drawn anew at every reload, and for any flag but "Y": an empty one too, though IsSecret stays false.
  if (_myOrganizationInfo->workInformation.userInformationOpenYn != "Y")
    SessionManager::Instance()->AssignSecretModeInfo();
  OnUpdateMyOrgListener.Invoke();
}

void OrganizationManager::GetTeamList() {
  if (!HasOrg()) return;
  Engine::Ref<OrganizationManager> self(this);
  Network::NetworkManager::Instance()->GetTeamList(
      MyOrganizationSeqNo(),
      [self](const Network::GetTeamListResult& result) {
        if (self) self->_allTeamList = result;
      },
      {});
}

void OrganizationManager::UpdateMyOrganizationInfo(const std::string& statusValue, const std::string& openYn) {
  if (!HasOrg()) return;
  const Network::EmployeeInfo& employee = _myOrganizationInfo->employeeInformation;
  Engine::Ref<OrganizationManager> self(this);
  Network::NetworkManager::Instance()->UpdateUserOrgInformation(
      employee.employeeName, employee.employeeId, employee.jobTitleCode, statusValue, openYn == "Y",
      [self] {
        if (self) self->GetMyOrganizationInfo();
      },
      {});
}

std::optional<Network::UserOrganizationInfo> OrganizationManager::SearchOrgUser(const std::string& nickName) const {
  for (const Network::UserOrganizationInfo& info : _allOrgUserInfos)
    if (info.nickname == nickName) return info;
  return std::nullopt;
}

}  // namespace Plimora
