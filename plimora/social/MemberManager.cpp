#include "plimora/social/MemberManager.h"

#include "engine/core/Log.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/UserManager.h"

namespace Plimora {

void MemberManager::OnGetFamilyData(const Network::FamilyDataResult& familyData) {
  _isInitializedMemberList = true;
  _memberList = familyData.familyUserList;
  _myMemberData.reset();
  adminMemberData.reset();
  for (const MemberData& member : _memberList) {
    if (member.familyUserTypeCode.value_or("") == ADMIN_CODE) {
      adminMemberData = member;
      break;
    }
  }
  const Network::NetworkManager* client = Network::NetworkManager::GetInstance();
  const std::string own = client ? client->UserSeqNo() : std::string();
  for (const MemberData& member : _memberList) {
    if (member.userSeqNo && *member.userSeqNo == own) {
      _myMemberData = member;
      break;
    }
  }
  if (!_myMemberData) {
    OnFailedGetFamilyData();
    return;
  }
  OnFamilyDataUpdate.Invoke(familyData.familyUserList);
  UserManager::Instance()->UpdateMembers(familyData.familyUserList);
}

bool MemberManager::IsAdmin() const {
  const Network::NetworkManager* client = Network::NetworkManager::GetInstance();
  return HasFamily() && adminMemberData && adminMemberData->userSeqNo && client && !client->UserSeqNo().empty() &&
         *adminMemberData->userSeqNo == client->UserSeqNo();
}

void MemberManager::OnFailedGetFamilyData() {
  _isInitializedMemberList = true;
  if (HasFamily()) ClearFamily();
  OnFamilyDataUpdate.Invoke(_memberList);
}

void MemberManager::ShowInvitedFamilyGroundPopUp() {
  Engine::Debug::Log("[MemberManager] ShowInvitedFamilyGroundPopUp : 02004");
}

// The local family-home files stay until the home editor's file service exists to delete them.
void MemberManager::ClearFamily() {
  _memberList.clear();
  adminMemberData.reset();
  _myMemberData.reset();
  familySeqNo = kNoFamily;
  UserManager::Instance()->ClearMembers();
  // The family ground is gone from the user's grounds with the family.
  if (Network::NetworkManager* client = Network::NetworkManager::GetInstance(); client && client->IsSignIn())
    client->GetGroundList(client->UserSeqNo(), {}, {});
  OnFamilyLeaved.Invoke();
}

}  // namespace Plimora
