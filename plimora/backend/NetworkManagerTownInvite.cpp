// The town invitations of the callback client: sending one, answering one, and the pending list.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/json/Json.h"
#include "plimora/backend/DecimalText.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/session/SessionManager.h"

namespace Plimora::Network {
namespace {

// Shown when an acceptance is confirmed too late. The tests hold their own copy of this text and
// of the one below and compare them exactly, so change both places together.
constexpr const char* kInviteExpired = "이미 만료된 초대입니다.";
// Serves two cases: push data that names no inviter, and an inviter number that cannot be parsed.
constexpr const char* kInviteUnreadable = "에러가 발생하여 처리에 실패하였습니다.\n 알림창을 확인해 주세요.";

// Made once: the success of every sent town invitation.
const NetworkManager::OnSuccess& InviteGuestAdapter() {
  // Needs no captures, because it ignores the reply and looks up the session manager when it runs;
  // one shared instance can therefore serve all invitations.
  static const NetworkManager::OnSuccess adapter = [](const Engine::JsonValue&) {
    SessionManager::Instance()->InviteGuest();
  };
  return adapter;
}

// Traces how many entries the push data has and their keys, but not the values. A separator
// follows every key, the last one too: keys a and b give "a ,b ,".
void TracePushData(const NetworkManager::PushData& fcmData) {
  std::string keys;
  for (const auto& entry : fcmData) keys += entry.first + " ,";
  Engine::Debug::Trace("메세지 카운트 :" + std::to_string(fcmData.size()));
  Engine::Debug::Trace("메세지 키들 :" + keys);
}

}  // namespace

void NetworkManager::InviteFriendIntoSpace(const std::string& userSeqNo) {
  // The empty failure callback means that a refused invitation triggers no follow-up here.
  Post("Member/InviteFriendIntoSpace", GetQuery({"userSeqNo", userSeqNo}), InviteGuestAdapter(), {});
}

void NetworkManager::SetInviteFriendIntoSpaceAcceptYn(const PushData& fcmData, const std::string& acceptYn,
                                                      InviteTime dateTime) {
  TracePushData(fcmData);
  const auto from = fcmData.find("fromUserSeqNo");
  // Without an inviter there is nobody to answer, so no answer is posted. The pending list is
  // still reloaded and the user is told.
  if (from == fcmData.end()) {
    Engine::Debug::Trace("Message Error : the push data has no fromUserSeqNo");
    GetInviteFriendIntoSpace();
    ShowCommonPopup(kInviteUnreadable, {});
    return;
  }
  // Copied out of the map because the callback below runs after the reply, when the caller's push
  // data may no longer exist.
  const std::string fromUserSeqNo = from->second;
  Engine::Ref<NetworkManager> self(this);
  OnSuccess answered;
  // Only the exact text "Y" accepts. Any other value gets the decline follow-up, though it is sent
  // to the backend unchanged.
  if (acceptYn == "Y") {
    answered = [self, fromUserSeqNo, dateTime](const Engine::JsonValue&) {
      if (self) self->OnInviteAcceptYes(fromUserSeqNo, dateTime);
    };
  } else {
    answered = [self](const Engine::JsonValue&) {
      if (self) self->OnInviteAcceptNo();
    };
  }
  // The follow-up hangs on the success callback alone, so a refused answer neither starts a visit
  // nor reloads the pending list.
  Post("Member/SetInviteFriendIntoSpaceAcceptYn", GetQuery({"userSeqNo", fromUserSeqNo, "acceptYn", acceptYn}),
       std::move(answered), {});
}

// Measured from when the invitation was sent, at the moment the acceptance is confirmed: an
// invitation handled late, or confirmed late, is not fresh however recently its popup showed.
void NetworkManager::OnInviteAcceptYes(const std::string& userSeqNo, InviteTime dateTime) {
  const std::optional<std::int32_t> host = DecimalText::Parse(std::string_view(userSeqNo));
  // Expiry is tested before the number, so an invitation that is both late and unreadable is
  // reported as expired.
  if (!CloudServicesManager::IsFreshSpaceInvite(dateTime, Engine::WallClock::Now())) {
    ShowCommonPopup(kInviteExpired, {});
  } else if (!host) {
    Engine::Debug::LogError("[NetworkManager] town invitation from a user number that is no number");
    ShowCommonPopup(kInviteUnreadable, {});
  } else {
    // The client may be absent; the visit goes ahead without it.
    if (Client* client = Client::GetInstance()) client->DeactiveMainUIs();
    SessionManager::Instance()->GoToUserTown(*host, nullptr);
  }
  // Reached from all three branches, as the answer has been confirmed whether or not a visit
  // follows.
  GetInviteFriendIntoSpace();
}

void NetworkManager::OnInviteAcceptNo() { GetInviteFriendIntoSpace(); }

void NetworkManager::GetInviteFriendIntoSpace() {
  Post("Member/GetInviteFriendIntoSpace", GetQuery({"userSeqNo", _userSeqNo}),
       [](const Engine::JsonValue& reply) {
         // The callback gets the whole envelope, since isOnlyResultValue is false, and has to find
         // "result" itself. A reply without one counts as an empty list, not as an error.
         const Engine::JsonValue* result = Engine::Json::Find(reply, "result");
         Engine::Result<std::vector<TownInviteInfo>> invites =
             result ? Engine::Json::FromValue<std::vector<TownInviteInfo>>(*result)
                    : Engine::Result<std::vector<TownInviteInfo>>(std::vector<TownInviteInfo>{});
         // A list that does not convert is dropped as a whole: one warning is logged and no entry
         // is.
         if (!invites) {
           Engine::Debug::LogWarning("[NetworkManager] Member/GetInviteFriendIntoSpace: " + invites.status().message());
           return;
         }
         for (const TownInviteInfo& invite : *invites) Engine::Debug::Log("invite Time : " + invite.invitationDatetime);
       },
       {}, /*isOnlyResultValue=*/false);
}

}  // namespace Plimora::Network
