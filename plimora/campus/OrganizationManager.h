// OrganizationManager: the signed-in user's place in the office campus's organisation: the own
// record and the organisation's members from the last own-record load, and the team tree. The
// profile screens and the secret mode come with the campus's own work. One per process
// (ISingleton); main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/OrganizationRecords.h"
#include "plimora/core/ISingleton.h"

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
  const std::optional<Network::GetTeamListResult>& AllTeamList() const { return _allTeamList; }
  // The own record's organisation number; empty without an organisation.
  std::string MyOrganizationSeqNo() const {
    return HasOrg() ? _myOrganizationInfo->organizationInformation.organizationSeqNo : std::string();
  }
  std::string UserTeamCode() const {
    return HasOrg() ? _myOrganizationInfo->teamInformation.organizationTeamCode : std::string();
  }

  // Reloads the own record by the signed-in user's number; a failure means no organisation.
  void GetMyOrganizationInfo() {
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

  // An answer without the own user keeps the own record held before.
  void SetMyOrgInfo(const Network::GetUserOrgInfoResult& result, const std::string& ownUserSeqNo) {
    _allOrgUserInfos = result.userOrgInformationList;
    for (const Network::UserOrganizationInfo& info : _allOrgUserInfos) {
      if (info.userSeqNo != ownUserSeqNo) continue;
      _myOrganizationInfo = info;
      break;
    }
    if (!HasOrg()) return;
    GetTeamList();
    OnUpdateMyOrgListener.Invoke();
  }
  // Only the own record is forgotten: the member list and the team tree keep their last values.
  void SetEmptyInfo() { _myOrganizationInfo.reset(); }

  // A failed load keeps the previous tree.
  void GetTeamList() {
    if (!HasOrg()) return;
    Engine::Ref<OrganizationManager> self(this);
    Network::NetworkManager::Instance()->GetTeamList(
        MyOrganizationSeqNo(),
        [self](const Network::GetTeamListResult& result) {
          if (self) self->_allTeamList = result;
        },
        {});
  }

 private:
  std::vector<Network::UserOrganizationInfo> _allOrgUserInfos;
  std::optional<Network::UserOrganizationInfo> _myOrganizationInfo;
  std::optional<Network::GetTeamListResult> _allTeamList;
};

}  // namespace Plimora
