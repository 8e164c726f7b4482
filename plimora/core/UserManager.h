// UserManager: the users the signed-in user has met (the user themself, family, friends, hosts of
// visited towns) as UserInfo records by user number, kept across restarts sealed in the secure store
// under "user_manager" and tied to the account that filled them: logout, or a sign-in of another
// account, empties them. Also the last space-storage result and its first locked slot. One per
// process (ISingleton); main thread only.
//
//   UserManager::Instance()->UpdateFriends(friends);
//   label->SetText(UserManager::Instance()->GetUserName(seqNo));
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/JsonRecord.h"
#include "plimora/backend/GetSpaceStorageResult.h"
#include "plimora/core/ISingleton.h"
#include "plimora/social/FriendData.h"
#include "plimora/social/MemberData.h"
#include "plimora/social/UserData.h"

namespace Engine {
class SecureStore;
}

namespace Plimora {

namespace Network {
class NetworkManager;
}

// One cached user; the members are the stored JSON keys, in this order.
struct UserInfo {
  std::string UserSeqNo;
  std::optional<std::string> Nickname;
  std::optional<std::string> PhoneNo;  // as the server delivered it
  std::optional<std::string> ProfileImageFilePath;

  UserInfo() = default;
  explicit UserInfo(std::string userSeqNo) : UserSeqNo(std::move(userSeqNo)) {}
  explicit UserInfo(const MemberData& data);
  explicit UserInfo(const FriendData& data);
  explicit UserInfo(const UserData& data);
};
PLIMORA_JSON_RECORD(UserInfo, UserSeqNo, Nickname, PhoneNo, ProfileImageFilePath)

class UserManager : public ISingleton<UserManager> {
 public:
  static constexpr std::string_view kStoreKey = "user_manager";
  // The user number of the account the stored records belong to.
  static constexpr std::string_view kOwnerKey = "user_manager_owner";
  static constexpr int kSpaceStorageSlots = 5;

  UserManager();
  UserManager(const UserManager& other);
  ~UserManager() override;

  void Start() override;
  // Follows the callback client's logout, also when that service is made anew.
  void Update() override;
  void OnDestroy() override;

  // Reads the stored records (once; every operation makes sure it ran). Unreadable data leaves the
  // cache empty, logged.
  void Load();
  void Save();

  // The cached nickname, or "user" followed by the number when the user is not cached.
  std::string GetUserName(const std::string& userSeqNo);
  std::optional<std::string> GetUserProfileImagePath(const std::string& userSeqNo);
  // Caches the signed-in user (number and nickname of the callback client) and saves.
  void UpdateSelf();
  // One record replaces an earlier one of its number; the singular forms do not save.
  void UpdateMember(const MemberData& data);
  void UpdateFriend(const FriendData& data);
  void UpdateUser(const UserData& data);
  void UpdateMembers(const std::vector<MemberData>& list);
  void UpdateFriends(const std::vector<FriendData>& list);
  void UpdateUsers(const std::vector<UserData>& list);
  // Only for a user not cached yet; not saved.
  void UpdateNickname(const std::string& userSeqNo, const std::string& nickName);
  // Empties the map without saving.
  void ClearMembers();
  const std::map<std::string, UserInfo>& UserInfos() const { return _userInfos; }

  void FetchSpacestorage(const Network::GetSpaceStorageResult& spaceStorage);
  // Slots 0 to 4: true unless the held result marks that slot open; false for other numbers.
  bool GetSpaceStorageIsLock(int slotNum) const;
  std::int32_t UnLockSpaceStorageStartNum() const { return _unLockSpaceStorageStartNum; }

 private:
  // Loaded, and emptied when the signed-in account is not the one the records belong to.
  void Ready();
  void Put(UserInfo info);
  void OnLogout();
  Engine::SecureStore* Store();

  std::map<std::string, UserInfo> _userInfos;
  std::optional<Network::GetSpaceStorageResult> _currentSpaceStorage;
  std::int32_t _unLockSpaceStorageStartNum = -1;

  std::string _ownerSeqNo;
  bool _loaded = false;
  std::unique_ptr<Engine::SecureStore> _store;
  Engine::Ref<Network::NetworkManager> _logoutSource;
  std::uint64_t _logoutHandle = 0;
};

}  // namespace Plimora
