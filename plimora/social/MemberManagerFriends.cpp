// The friend list of the member service: its load, the session record's friend count, the family
// and friend states the lobby and the screens ask about, received and answered friend requests,
// and friend removal.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/core/UserManager.h"
#include "plimora/social/MemberPopups.h"
#include "plimora/social/MemberManager.h"

namespace Plimora {

// False while the own member record is not loaded, because the pointer is tested before the code
// is read. MaybeShowFamilyInvitePopUp uses this as its gate.
bool MemberManager::IsFamilyInvited() const {
  return _myMemberData && _myMemberData->familyUserTypeCode.value_or("") == INVITED_CODE;
}

// Tells whether at least one request waits for an answer. It tests the same code that
// AskReceivedFriendRequests asks about, and an entry without a status is compared as empty text.
bool MemberManager::CheckFriendInvited() const {
  return std::any_of(_guestList.begin(), _guestList.end(), [](const FriendData& entry) {
    return entry.userFriendStatusCode.value_or("") == FRIEND_SEND_CODE;
  });
}

bool MemberManager::IsInviteingFriend(const std::string& userSeqNo) const {
  return std::any_of(_guestList.begin(), _guestList.end(), [&](const FriendData& entry) {
    // An entry without a user number never matches, since an empty optional differs from any
    // string.
    return entry.userSeqNo == userSeqNo && entry.userFriendStatusCode.value_or("") == FRIEND_INVITED_CODE;
  });
}

bool MemberManager::IsInviteingFamily(const std::string& userSeqNo) const {
  return std::any_of(_memberList.begin(), _memberList.end(), [&](const MemberData& entry) {
    return entry.userSeqNo == userSeqNo && entry.familyUserTypeCode.value_or("") == INVITED_CODE;
  });
}

// The callbacks look the service up when the reply arrives instead of capturing this, so a reply
// that outlasts a replaced service still reaches the current one.
void MemberManager::GetFriendInformation() {
  Network::NetworkManager::Instance()->GetFriendInformation(
      [](const Network::GetFriendInfoResult& result) { MemberManager::Instance()->OnGetGuestData(result); },
      [](const std::string& replyText) { MemberManager::Instance()->OnFailGetGuestData(replyText); });
}

// Takes in a loaded list: it is stored first, so listeners that read it back from the service
// during the event see the new entries. The session record's count follows last and is skipped
// when there is no sign-in record.
void MemberManager::OnGetGuestData(const Network::GetFriendInfoResult& guestData) {
  _guestList = guestData.userFriendList;
  _isInitializedGuestList = true;
  OnGuestDataUpdated.Invoke(_guestList);
  UserManager::Instance()->UpdateFriends(_guestList);
  Network::UserData& user = Network::MiboNetworkManager::Instance().GetUserData();
  if (!user.signInInfo()) return;
  // The record is changed as a copy and handed back whole. Only entries with the normal status
  // count: a list of two normal friends and one open request gives 2.
  Network::ResSignIn record = *user.signInInfo();
  record.friendInfo.friendCount = static_cast<std::int32_t>(
      std::count_if(_guestList.begin(), _guestList.end(), [](const FriendData& entry) {
        return entry.userFriendStatusCode.value_or("") == FRIEND_NORMAL_CODE;
      }));
  user.SetSignInV2Info(std::move(record));
}

// A reply with the no-friends code is an empty list rather than a failure, so it takes the success
// path: listeners get an empty list and the session count becomes 0.
void MemberManager::OnFailGetGuestData(const std::string& jsonText) {
  if (Network::NetworkManagerAdapters::ReplyCode(jsonText) == std::optional<std::string>(kNoFriendsCode)) {
    OnGetGuestData({"0", {}});
    return;
  }
  Engine::Debug::LogWarning("[MemberManager] the friend list did not load");
  // The flag means that a load has ended, not that it succeeded; after a failure the old list
  // stays in place.
  _isInitializedGuestList = true;
  OnGetGuestDataFail.Invoke();
}

// Turns the callback request into an awaitable one, asks about each received request, and
// publishes the list only after the last popup has closed.
Engine::Task<> MemberManager::CheckInviteFriend(std::string, std::string) {
  Engine::TaskCompletionSource<std::optional<Network::GetFriendInfoResult>> loaded;
  Network::NetworkManager::Instance()->GetFriendInformation(
      [loaded](const Network::GetFriendInfoResult& result) mutable { loaded.TrySetResult(result); },
      [loaded](const std::string& replyText) mutable {
        MemberManager::Instance()->OnFailGetGuestData(replyText);
        // The failure was already reported through OnFailGetGuestData, so the empty result only
        // ends the wait.
        loaded.TrySetResult(std::nullopt);
      });
  Engine::Task<std::optional<Network::GetFriendInfoResult>> answer = loaded.GetTask();
  std::optional<Network::GetFriendInfoResult> fresh = co_await answer;
  if (!fresh) co_return;
  MemberManager* self = MemberManager::Instance();
  // Stored before the popups open, so lookups made in the meantime see the fresh entries.
  self->_guestList = fresh->userFriendList;
  Engine::Task<> asked = self->AskReceivedFriendRequests(fresh->userFriendList);
  co_await asked;
  // The service may have been replaced by a sign-out while the popups were open.
  self = MemberManager::Instance();
  self->OnGuestDataUpdated.Invoke(fresh->userFriendList);
  UserManager::Instance()->UpdateFriends(fresh->userFriendList);
}

Engine::Task<> MemberManager::MaybeShowFriendInvitePopUp() {
  Engine::Task<> asked = AskReceivedFriendRequests(_guestList);
  co_await asked;
}

// Taken by value: an answer reloads the friend list while the next popup is still to come.
Engine::Task<> MemberManager::AskReceivedFriendRequests(std::vector<FriendData> list) {
  for (const FriendData& entry : list) {
    // An entry without a user number is skipped, as the answer could not name its sender.
    if (entry.userFriendStatusCode.value_or("") != FRIEND_SEND_CODE || !entry.userSeqNo) continue;
    Engine::Task<> asked = MemberManager::Instance()->ShowFriendInvitePopUp(*entry.userSeqNo, entry.nickname.value_or(""));
    // Waiting here keeps the popups one after another: two requests in the list give two popups,
    // the second after the first closes.
    co_await asked;
  }
}

// The notice is not awaited, so the reload starts while it is still open.
void MemberManager::ShowFriendInviteY(const std::string& targetName) {
  MemberPopups::Notice(MemberPopups::Named("{0} 님이 \n친구가 되었어요", targetName)).Forget();
  GetFriendInformation();
}

void MemberManager::ShowFriendInviteN(const std::string& targetName) {
  MemberPopups::Notice(MemberPopups::Named("{0} 님이 \n친구 초대를 거절했어요", targetName)).Forget();
  GetFriendInformation();
}

// The local list is not edited. Success reloads it, and a failure reloads it through
// HandleFriendErrorCode, so what is shown comes from the server in both cases.
void MemberManager::DeleteFriend(const std::string& userSeqNo) {
  Network::NetworkManager::Instance()->DeleteFriend(
      userSeqNo, [] { MemberManager::Instance()->GetFriendInformation(); },
      [](const std::string& reply) { MemberManager::Instance()->HandleFriendErrorCode(reply); });
}

// Chooses between two warning texts by the reply code, then reloads whatever the code was, because
// the refused action may have rested on an outdated list.
void MemberManager::HandleFriendErrorCode(const std::string& jsonText) {
  const bool noFriend =
      Network::NetworkManagerAdapters::ReplyCode(jsonText) == std::optional<std::string>(kNoFriendsCode);
  MemberPopups::ShowWarning(MemberPopups::kSystemError,
                            noFriend ? "친구 데이터가 없습니다." : MemberPopups::kAskAdministrator);
  GetFriendInformation();
}

}  // namespace Plimora
