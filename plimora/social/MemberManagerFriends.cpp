// The friend list of the member service: its load, the session record's friend count, and the
// family and friend states the lobby asks about.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/core/UserManager.h"
#include "plimora/social/MemberManager.h"

namespace Plimora {

bool MemberManager::IsFamilyInvited() const {
  return _myMemberData && _myMemberData->familyUserTypeCode.value_or("") == INVITED_CODE;
}

bool MemberManager::CheckFriendInvited() const {
  return std::any_of(_guestList.begin(), _guestList.end(), [](const FriendData& entry) {
    return entry.userFriendStatusCode.value_or("") == FRIEND_SEND_CODE;
  });
}

void MemberManager::GetFriendInformation() {
  Network::NetworkManager::Instance()->GetFriendInformation(
      [](const Network::GetFriendInfoResult& result) { MemberManager::Instance()->OnGetGuestData(result); },
      [](const std::string& replyText) { MemberManager::Instance()->OnFailGetGuestData(replyText); });
}

void MemberManager::OnGetGuestData(const Network::GetFriendInfoResult& guestData) {
  _guestList = guestData.userFriendList;
  _isInitializedGuestList = true;
  OnGuestDataUpdated.Invoke(_guestList);
  UserManager::Instance()->UpdateFriends(_guestList);
  Network::UserData& user = Network::MiboNetworkManager::Instance().GetUserData();
  if (!user.signInInfo()) return;
  Network::ResSignIn record = *user.signInInfo();
  record.friendInfo.friendCount = static_cast<std::int32_t>(
      std::count_if(_guestList.begin(), _guestList.end(), [](const FriendData& entry) {
        return entry.userFriendStatusCode.value_or("") == FRIEND_NORMAL_CODE;
      }));
  user.SetSignInV2Info(std::move(record));
}

void MemberManager::OnFailGetGuestData(const std::string& jsonText) {
  if (Network::NetworkManagerAdapters::ReplyCode(jsonText) == std::optional<std::string>(kNoFriendsCode)) {
    OnGetGuestData({"0", {}});
    return;
  }
  Engine::Debug::LogWarning("[MemberManager] the friend list did not load");
  _isInitializedGuestList = true;
  OnGetGuestDataFail.Invoke();
}

}  // namespace Plimora
