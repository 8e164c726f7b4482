/*
 * Keeps what is known about users in a map by sequence number, with a copy in the secure store.
 * Lookups and updates call Ready first, which loads the copy once and drops the users when a
 * different account has signed in. The list updates and UpdateSelf also save, while a
 * single-record update stays in memory until the next Save. A logout wipes both the map and the
 * stored copy. The space storage state sits beside this and is held in memory only.
 */
#include "plimora/core/UserManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SecureStore.h"
#include "plimora/backend/NetworkManager.h"

namespace Plimora {
namespace {

// Serves the three record types, which share these field names. A missing sequence number becomes
// the empty string.
template <class Record>
UserInfo FromRecord(const Record& data) {
  UserInfo info(data.userSeqNo.value_or(std::string()));
  info.Nickname = data.nickname;
  info.PhoneNo = data.phoneNo;
  info.ProfileImageFilePath = data.profileImageFilePath;
  return info;
}

void LogStore(const std::string& what, const Engine::Status& status) {
  Engine::Debug::LogError("[UserManager] " + what + ": " + status.ToString());
}

}  // namespace

UserInfo::UserInfo(const MemberData& data) : UserInfo(FromRecord(data)) {}
UserInfo::UserInfo(const FriendData& data) : UserInfo(FromRecord(data)) {}
UserInfo::UserInfo(const UserData& data) : UserInfo(FromRecord(data)) {}

// A copy starts unloaded and without the store or the logout listener of the original.
UserManager::UserManager(const UserManager& other)
    : ISingleton<UserManager>(other),
      _userInfos(other._userInfos),
      _currentSpaceStorage(other._currentSpaceStorage),
      _unLockSpaceStorageStartNum(other._unLockSpaceStorageStartNum) {}

UserManager::UserManager() = default;
UserManager::~UserManager() = default;

void UserManager::Start() { Ready(); }

void UserManager::Update() {
  Network::NetworkManager* client = Network::NetworkManager::GetInstance();
  // Runs on every update because the client may not exist yet or may be a new object; comparing
  // with the remembered one keeps it to one subscription per client.
  if (!client || client == _logoutSource.get()) return;
  _logoutSource = client;
  // Captures a Ref instead of the bare pointer and tests it at each logout, so nothing is called
  // once it yields null.
  _logoutHandle = client->OnLogoutEvent.Add([self = Engine::Ref<UserManager>(this)] {
    if (UserManager* live = self.get()) live->OnLogout();
  });
}

void UserManager::OnDestroy() {
  // The handle belongs to the client it was obtained from, so that one is used here and not
  // whatever GetInstance returns by now.
  if (Network::NetworkManager* client = _logoutSource.get()) client->OnLogoutEvent.Remove(_logoutHandle);
  _logoutSource = nullptr;
}

// Opens the store on first use and keeps it. A failure is logged but not remembered, so the next
// call tries again; callers must handle null.
Engine::SecureStore* UserManager::Store() {
  if (_store) return _store.get();
  Engine::Result<std::unique_ptr<Engine::SecureStore>> opened =
      Engine::SecureStore::Open(Engine::Application::persistentDataPath());
  if (!opened) {
    LogStore("the secure store does not open; users are kept for this run only", opened.status());
    return nullptr;
  }
  _store = std::move(*opened);
  return _store.get();
}

void UserManager::Load() {
  // Set before any early return, so a store that does not open or cannot be read is not loaded
  // again by each later Ready.
  _loaded = true;
  // Caches of older builds sat in the plain preference store; phone numbers do not stay there.
  if (Engine::PlayerPrefs::HasKey(kStoreKey)) Engine::PlayerPrefs::DeleteKey(kStoreKey);
  Engine::SecureStore* store = Store();
  if (!store) return;
  // Read before the users, so the owner is known even when their records turn out to be
  // unreadable.
  _ownerSeqNo = store->Get(kOwnerKey).value_or(std::string());
  // A store without users yields an empty list this way and not a parse error.
  const std::string stored = store->Get(kStoreKey).value_or("[]");
  Engine::Result<std::vector<UserInfo>> records = Engine::Json::FromJson<std::vector<UserInfo>>(stored);
  if (!records) {
    LogStore("the stored users are unreadable, starting empty", records.status());
    return;
  }
  for (UserInfo& info : *records) _userInfos[info.UserSeqNo] = std::move(info);
}

void UserManager::Save() {
  // Has to come first: saving before the load would overwrite the stored users with a map that
  // lacks them.
  Ready();
  Engine::SecureStore* store = Store();
  if (!store) return;
  std::vector<UserInfo> records;
  records.reserve(_userInfos.size());
  for (const auto& [seqNo, info] : _userInfos) records.push_back(info);
  if (Engine::Status s = store->Set(kStoreKey, Engine::Json::ToJson(records)); !s.ok()) LogStore("saving", s);
  // Stored beside the users because Ready compares it after the next load to decide whether they
  // may stay.
  if (Engine::Status s = store->Set(kOwnerKey, _ownerSeqNo); !s.ok()) LogStore("saving the owner", s);
}

void UserManager::Ready() {
  if (!_loaded) Load();
  const Network::NetworkManager* client = Network::NetworkManager::GetInstance();
  // While nobody is signed in, the loaded users stay as they are.
  if (!client || !client->IsSignIn() || client->UserSeqNo() == _ownerSeqNo) return;
  // Another account's users are not this one's to see.
  if (!_ownerSeqNo.empty()) _userInfos.clear();
  // With owner "7" and a sign-in as "9" the map was just emptied. With no owner yet, the users
  // gathered so far are kept and now belong to this account. The store follows at the next Save.
  _ownerSeqNo = client->UserSeqNo();
}

// The memory is cleared first, so it is emptied even when the store does not open. With the owner
// empty, the next sign-in counts as a first one and not as a change of account.
void UserManager::OnLogout() {
  _userInfos.clear();
  _currentSpaceStorage.reset();
  _unLockSpaceStorageStartNum = -1;
  _ownerSeqNo.clear();
  if (Engine::SecureStore* store = Store()) {
    if (Engine::Status s = store->Delete(kStoreKey); !s.ok()) LogStore("forgetting the users", s);
    if (Engine::Status s = store->Delete(kOwnerKey); !s.ok()) LogStore("forgetting the owner", s);
  }
}

std::string UserManager::GetUserName(const std::string& userSeqNo) {
  Ready();
  auto it = _userInfos.find(userSeqNo);
  // An unknown user 42 is shown as "user42", but a known user without a nickname gives an empty
  // string.
  if (it == _userInfos.end()) return "user" + userSeqNo;
  return it->second.Nickname.value_or(std::string());
}

std::optional<std::string> UserManager::GetUserProfileImagePath(const std::string& userSeqNo) {
  Ready();
  auto it = _userInfos.find(userSeqNo);
  if (it == _userInfos.end()) return std::nullopt;
  return it->second.ProfileImageFilePath;
}

// Replaces the whole entry: a field the new record lacks is not carried over from the old one.
void UserManager::Put(UserInfo info) {
  Ready();
  // Copied out before the record is moved into the map, so the key does not depend on the moved
  // object.
  std::string key = info.UserSeqNo;
  _userInfos[std::move(key)] = std::move(info);
}

void UserManager::UpdateSelf() {
  const Network::NetworkManager* client = Network::NetworkManager::Instance();
  UserInfo self(client->UserSeqNo());
  self.Nickname = client->UserNickname();
  Put(std::move(self));
  Save();
}

void UserManager::UpdateMember(const MemberData& data) { Put(UserInfo(data)); }
void UserManager::UpdateFriend(const FriendData& data) { Put(UserInfo(data)); }
void UserManager::UpdateUser(const UserData& data) { Put(UserInfo(data)); }

void UserManager::UpdateMembers(const std::vector<MemberData>& list) {
  for (const MemberData& data : list) UpdateMember(data);
  // One save for the whole list, since each save writes all users again.
  Save();
}

void UserManager::UpdateFriends(const std::vector<FriendData>& list) {
  for (const FriendData& data : list) UpdateFriend(data);
  Save();
}

void UserManager::UpdateUsers(const std::vector<UserData>& list) {
  for (const UserData& data : list) UpdateUser(data);
  Save();
}

void UserManager::UpdateNickname(const std::string& userSeqNo, const std::string& nickName) {
  Ready();
  // Only adds: a user already in the map keeps the nickname they have. The new entry is not saved
  // here.
  if (_userInfos.contains(userSeqNo)) return;
  UserInfo info(userSeqNo);
  info.Nickname = nickName;
  _userInfos.emplace(userSeqNo, std::move(info));
}

void UserManager::ClearMembers() {
  // Loading first keeps a later Ready from bringing the stored users back into the emptied map.
  // The stored copy itself stays until the next Save.
  Ready();
  _userInfos.clear();
}

void UserManager::FetchSpacestorage(const Network::GetSpaceStorageResult& spaceStorage) {
  _currentSpaceStorage = spaceStorage;
  for (int slot = 0; slot < kSpaceStorageSlots; ++slot) {
    // The first locked slot is remembered: with slots 0 to 2 open and 3 locked, the number becomes
    // 3.
    if (GetSpaceStorageIsLock(slot)) {
      _unLockSpaceStorageStartNum = slot;
      return;
    }
  }
}

// A slot outside the range counts as not locked, and before any data has arrived each valid slot
// counts as locked.
bool UserManager::GetSpaceStorageIsLock(int slotNum) const {
  if (slotNum < 0 || slotNum >= kSpaceStorageSlots) return false;
  if (!_currentSpaceStorage) return true;
  // Slots count from 0 here but OpenYn counts from 1. Only the exact text "Y" opens a slot; a null
  // pointer or another value leaves it locked.
  const Network::OptionalText* open = _currentSpaceStorage->OpenYn(slotNum + 1);
  return !(open && *open == "Y");
}

}  // namespace Plimora
