// OrganizationManager: the signed-in user's place in the office campus's organisation: the own
// record and the organisation's members (with their member records) from the last own-record load,
// the team tree, the own status update, and the secret look drawn while the own profile is not
// open. One per process (ISingleton); main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "plimora/backend/OrganizationRecords.h"
#include "plimora/core/ISingleton.h"
#include "plimora/social/MemberData.h"

namespace Plimora {

class OrganizationManager : public ISingleton<OrganizationManager> {
 public:
  OrganizationManager() = default;
  OrganizationManager(const OrganizationManager& other) = default;

  // Raised after every load that yields an own record.
  Engine::Event<> OnUpdateMyOrgListener;

  bool HasOrg() const { return _myOrganizationInfo.has_value(); }
  bool IsSecret() const { return HasOrg() && _myOrganizationInfo->workInformation.userInformationOpenYn == "N"; }
  const std::optional<Network::UserOrganizationInfo>& MyInfo() const { return _myOrganizationInfo; }
  const std::vector<Network::UserOrganizationInfo>& AllOrgUserInfos() const { return _allOrgUserInfos; }
  // One per entry of AllOrgUserInfos, same order.
  const std::vector<MemberData>& OrgMemberData() const { return _orgMemberData; }
  const std::optional<Network::GetTeamListResult>& AllTeamList() const { return _allTeamList; }
  // The own record's organisation number; empty without an organisation.
  std::string MyOrganizationSeqNo() const {
    return HasOrg() ? _myOrganizationInfo->organizationInformation.organizationSeqNo : std::string();
  }
  std::string UserTeamCode() const {
    return HasOrg() ? _myOrganizationInfo->teamInformation.organizationTeamCode : std::string();
  }

  // Reloads the own record by the signed-in user's number; a failure means no organisation.
  void GetMyOrganizationInfo();
  // An answer without the own user keeps the own record held before.
  void SetMyOrgInfo(const Network::GetUserOrgInfoResult& result, const std::string& ownUserSeqNo);
  // Only the own record is forgotten: the member list and the team tree keep their last values.
  void SetEmptyInfo() { _myOrganizationInfo.reset(); }
  // A failed load keeps the previous tree.
  void GetTeamList();
  // Sends the own status and profile flag ("Y" open), then reloads the own record; needs one.
  void UpdateMyOrganizationInfo(const std::string& statusValue, const std::string& openYn);
  // The first member with exactly this nickname.
  std::optional<Network::UserOrganizationInfo> SearchOrgUser(const std::string& nickName) const;

 private:
  void OnOrgInfoChanged();

  std::vector<Network::UserOrganizationInfo> _allOrgUserInfos;
  std::optional<Network::UserOrganizationInfo> _myOrganizationInfo;
  std::vector<MemberData> _orgMemberData;
  std::optional<Network::GetTeamListResult> _allTeamList;
};

}  // namespace Plimora
