// The family, friend and family-calendar endpoints of the callback client.
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/social/MemberManager.h"

namespace Plimora::Network {
namespace {

using Adapters = NetworkManagerAdapters;

const std::string& FamilySeqNo() { return MemberManager::Instance()->familySeqNo; }

constexpr const char* kCreateScheduleFailed = "일정 생성에 실패하였습니다.";

}  // namespace

void NetworkManager::GetFamilyUserinfo(const std::string& familySeqNo, OnTypedSuccess<FamilyDataResult> onSuccess) {
  Adapters::PostTyped(*this, "Member/GetFamilyUserInformation", GetQuery({"familySeqNo", familySeqNo}),
                      std::move(onSuccess), {});
}

void NetworkManager::InviteFamily(const std::string& userSeq, Action onSuccess, OnFailure onFailure) {
  Post("Member/InviteFamily", GetQuery({"userSeqNo", userSeq}), Adapters::SuccessNotifier(std::move(onSuccess)),
       std::move(onFailure));
}

void NetworkManager::DeleteFamily(const std::string& familySeqNo, Action onSuccess, OnFailure onFailure) {
  Post("Member/DeleteFamily", GetQuery({"familySeqNo", familySeqNo, "userSeqNo", _userSeqNo}),
       Adapters::SuccessNotifier(std::move(onSuccess)), std::move(onFailure));
}

void NetworkManager::LeaveFamily(const std::string& familySeqNo, Action onSuccess, OnFailure onFailure) {
  Post("Member/LeaveFamily", GetQuery({"familySeqNo", familySeqNo, "userSeqNo", _userSeqNo}),
       Adapters::SuccessNotifier(std::move(onSuccess)), std::move(onFailure));
}

void NetworkManager::RemoveFamilyUser(const std::string& userSeqNo, const std::string& familySeqNo,
                                      Action onSuccess, OnFailure onFailure) {
  Post("Member/RemoveFamilyUser", GetQuery({"familySeqNo", familySeqNo, "userSeqNo", userSeqNo}),
       Adapters::SuccessNotifier(std::move(onSuccess)), std::move(onFailure));
}

void NetworkManager::GetFriendInformation(OnTypedSuccess<GetFriendInfoResult> onSuccess, OnFailure onFailed) {
  Adapters::PostTyped(*this, "Member/GetFriendInformation", GetQuery({"userSeqNo", _userSeqNo}),
                      std::move(onSuccess), std::move(onFailed));
}

void NetworkManager::InviteFriend(const std::string& userSeqNo, Action onSuccess, OnFailure onFailure) {
  Post("Member/InviteFriend", GetQuery({"userSeqNo", userSeqNo}), Adapters::SuccessNotifier(std::move(onSuccess)),
       std::move(onFailure));
}

void NetworkManager::SetInviteFriendAcceptYn(const std::string& userseqNo, const std::string& acceptYn,
                                             Action onSuccess) {
  Post("Member/SetInviteFriendAcceptYn", GetQuery({"userSeqNo", userseqNo, "acceptYn", acceptYn}),
       Adapters::SuccessNotifier(std::move(onSuccess)), {});
}

void NetworkManager::DeleteFriend(const std::string& userseqNo, Action onSuccess, OnFailure onFailure) {
  Post("Member/DeleteFriend", GetQuery({"userSeqNo", userseqNo}), Adapters::SuccessNotifier(std::move(onSuccess)),
       std::move(onFailure));
}

void NetworkManager::GetFamilySchedule(const std::string& eventYear, const std::string& eventMonth,
                                       OnTypedSuccess<FamilyScheduleResult> onSuccess, Action onFailed) {
  Adapters::PostTyped(*this, "Calendar/GetFamilySchedule",
                      GetQuery({"familySeqNo", FamilySeqNo(), "EventYear", eventYear, "EventMonth", eventMonth}),
                      std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailed)));
}

void NetworkManager::CreateFamilySchedule(const std::string& eventDate, const std::string& eventName,
                                          const std::string& eventTypeCode, Action onSuccess) {
  Engine::Ref<NetworkManager> self(this);
  Post("Calendar/CreateFamilySchedule",
       GetQuery({"familySeqNo", FamilySeqNo(), "familyEventDate", eventDate, "familyEventName", eventName,
                 "familyEventTypeCode", eventTypeCode}),
       Adapters::SuccessNotifier(std::move(onSuccess)), [self](const std::string& replyText) {
         if (self) self->OnFailToCreateSchedule(replyText);
       });
}

void NetworkManager::UpdateSchedule(const std::string& familyEventSeqNo, const std::string& familyEventDate,
                                    const std::string& familyEventName, const std::string& familyEventTypeCode,
                                    Action onSuccess) {
  Post("Calendar/UpdateFamilySchedule",
       GetQuery({"familySeqNo", FamilySeqNo(), "familyEventSeqNo", familyEventSeqNo, "familyEventDate",
                 familyEventDate, "familyEventName", familyEventName, "familyEventTypeCode", familyEventTypeCode}),
       Adapters::SuccessNotifier(std::move(onSuccess)), {});
}

void NetworkManager::DeleteSchedule(const std::string& familyEventSeqNo, Action onSuccess) {
  Engine::Ref<NetworkManager> self(this);
  Post("Calendar/DeleteFamilySchedule", GetQuery({"familySeqNo", FamilySeqNo(), "familyEventSeqNo", familyEventSeqNo}),
       [self, onSuccess = std::move(onSuccess)](const Engine::JsonValue&) {
         if (self) self->OnSuccessDelteSchedule(onSuccess);
       },
       {});
}

void NetworkManager::OnFailToCreateSchedule(const std::string& /*replyText*/) {
  ShowCommonPopup(kCreateScheduleFailed, {});
}

void NetworkManager::OnSuccessDelteSchedule(const Action& onSuccess) {
  if (onSuccess) onSuccess();
}

}  // namespace Plimora::Network
