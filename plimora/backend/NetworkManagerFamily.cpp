// The family, friend and family-calendar endpoints of the callback client.
#include <cstdint>
#include <string>

#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/social/MemberManager.h"

namespace Plimora::Network {
namespace {

using Adapters = NetworkManagerAdapters;

// Returns a reference to the live field, so a request takes the number that holds when its form is
// built. Code that switches the family must therefore set the field before it asks for a reload.
const std::string& FamilySeqNo() { return MemberManager::Instance()->familySeqNo; }

constexpr const char* kCreateScheduleFailed = "일정 생성에 실패하였습니다.";

// Made once: the follow-up of every accepted family invite.
const NetworkManager::Action& InvitedFamilyGroundFollowUp() {
  // Captures nothing and looks up the member service when it runs, so one shared copy can serve
  // every invite.
  static const NetworkManager::Action followUp = [] { MemberManager::Instance()->ShowInvitedFamilyGroundPopUp(); };
  return followUp;
}

}  // namespace

// Loads the signed-in user's own family. The reply goes to the member service first and then to
// the caller, on failure as on success, and the failure text is dropped because the caller's
// callback takes no argument.
void NetworkManager::GetFamilyUserinfo(Action onSuccess, Action onFailed) {
  // The reply comes back later, so each callback tests this handle before it touches the client.
  // If the handle is empty, the caller is not told either.
  Engine::Ref<NetworkManager> self(this);
  Adapters::PostTyped<FamilyDataResult>(
      *this, "Member/GetFamilyUserInformation", GetQuery({"familySeqNo", FamilySeqNo()}),
      [self, onSuccess = std::move(onSuccess)](const FamilyDataResult& result) {
        if (self) self->OnSuccessGetFamilyData(result, onSuccess);
      },
      [self, onFailed = std::move(onFailed)](const std::string&) {
        if (self) self->OnFailedGetFamilyData(onFailed);
      });
}

// The order matters: the caller's callback may read the member list, so the member service has to
// take the result first. With a reply of two members the callback already sees two.
void NetworkManager::OnSuccessGetFamilyData(const FamilyDataResult& result, const Action& onSuccess) {
  MemberManager::Instance()->OnGetFamilyData(result);
  if (onSuccess) onSuccess();
}

void NetworkManager::OnFailedGetFamilyData(const Action& onFailed) {
  // The member service gives up the family before the caller hears, so a failure callback that
  // reads the family number finds -1 and not the old one.
  MemberManager::Instance()->OnFailedGetFamilyData();
  if (onFailed) onFailed();
}

// The empty last argument means that a refusal reaches neither OnSuccessCreateFamily nor the
// caller.
void NetworkManager::CreateFamily(Action onSuccessAction) {
  Engine::Ref<NetworkManager> self(this);
  Post("Member/CreateFamily", GetQuery({"userSeqNo", _userSeqNo}),
       [self, onSuccessAction = std::move(onSuccessAction)](const Engine::JsonValue& value) {
         if (self) self->OnSuccessCreateFamily(value, onSuccessAction);
       },
       {});
}

void NetworkManager::OnSuccessCreateFamily(const Engine::JsonValue& data, const Action& onSuccessAction) {
  // The number is accepted as text or as an integer: "88" is stored as it stands and 88 goes
  // through to_string, so both end as "88". A missing key or another type, such as a fraction,
  // falls to the last branch.
  const Engine::JsonValue* number = Engine::Json::Find(data, "familySeqNo");
  if (number && number->is_string()) {
    MemberManager::Instance()->familySeqNo = number->get<std::string>();
  } else if (number && number->is_number_integer()) {
    MemberManager::Instance()->familySeqNo = std::to_string(number->get<std::int64_t>());
  } else {
    // Without a number the old one stays, and the reload below still shows the real state.
    Engine::Debug::LogError("[NetworkManager] Member/CreateFamily: no familySeqNo in the reply");
  }
  // The new number must be stored by now, because the reload builds its form from it. The
  // spelled-out Action type selects the overload, since bare braces would fit the one that takes a
  // family number as well.
  GetFamilyUserinfo(Action{}, Action{});
  // Runs once the reload has been started and does not wait for its reply, so the caller can rely
  // on the family number but not yet on the member list.
  if (onSuccessAction) onSuccessAction();
}

// The user number in the form is the inviter's, not the signed-in user's. The family number and
// the answer are copied into the callback because the references may not outlive this call.
void NetworkManager::SetInviteFamilyAcceptYn(const std::string& fromUserSeqNo, const std::string& familySeqNo,
                                             const std::string& acceptYn) {
  Engine::Ref<NetworkManager> self(this);
  Post("Member/SetInviteFamilyAcceptYn",
       GetQuery({"familySeqNo", familySeqNo, "userSeqNo", fromUserSeqNo, "acceptYn", acceptYn}),
       [self, familySeqNo, acceptYn](const Engine::JsonValue&) {
         if (self) self->OnSuccessFamilyAccept(familySeqNo, acceptYn);
       },
       {});
}

// Runs after the server has taken the answer. "Y" joins the new family and "N" reloads the current
// one; the comparison is exact, so "y" or an empty text is sent but has no follow-up.
void NetworkManager::OnSuccessFamilyAccept(const std::string& familySeqNo, const std::string& acceptYn) {
  if (acceptYn == "Y") {
    // Set first, so that the reload already asks for the new family.
    MemberManager::Instance()->familySeqNo = familySeqNo;
    // The reload and the creation of the ground are started one after the other without waiting.
    // The popup depends on the reload's success alone, and the ground list on the creation's.
    GetFamilyUserinfo(InvitedFamilyGroundFollowUp(), Action{});
    Engine::Ref<NetworkManager> self(this);
    CreateGroundFamilyHome(
        [self] {
          // Asked for after the creation has succeeded, so that the list can contain the new
          // ground.
          if (self) self->GetGroundList(self->_userSeqNo, {}, {});
        },
        {});
  } else if (acceptYn == "N") {
    // The stored number is untouched here: declining family 55 while in 77 reloads 77.
    GetFamilyUserinfo(Action{}, Action{});
  }
}

// Reads any family by number and hands the result straight to the caller. It bypasses the member
// service, so the user's own family state stays as it is, and a failure is not reported.
void NetworkManager::GetFamilyUserinfo(const std::string& familySeqNo, OnTypedSuccess<FamilyDataResult> onSuccess) {
  Adapters::PostTyped(*this, "Member/GetFamilyUserInformation", GetQuery({"familySeqNo", familySeqNo}),
                      std::move(onSuccess), {});
}

// The form names the invited user and no family. SuccessNotifier turns the Action without
// arguments into the callback that takes the reply value.
void NetworkManager::InviteFamily(const std::string& userSeq, Action onSuccess, OnFailure onFailure) {
  Post("Member/InviteFamily", GetQuery({"userSeqNo", userSeq}), Adapters::SuccessNotifier(std::move(onSuccess)),
       std::move(onFailure));
}

// As in LeaveFamily and RemoveFamilyUser below, nothing here updates the member service, so a
// caller that needs the new state has to load the family again.
void NetworkManager::DeleteFamily(const std::string& familySeqNo, Action onSuccess, OnFailure onFailure) {
  Post("Member/DeleteFamily", GetQuery({"familySeqNo", familySeqNo, "userSeqNo", _userSeqNo}),
       Adapters::SuccessNotifier(std::move(onSuccess)), std::move(onFailure));
}

void NetworkManager::LeaveFamily(const std::string& familySeqNo, Action onSuccess, OnFailure onFailure) {
  Post("Member/LeaveFamily", GetQuery({"familySeqNo", familySeqNo, "userSeqNo", _userSeqNo}),
       Adapters::SuccessNotifier(std::move(onSuccess)), std::move(onFailure));
}

// The user comes before the family here, while LeaveFamily starts with the family. Both are
// strings, so swapped arguments would still compile.
void NetworkManager::RemoveFamilyUser(const std::string& userSeqNo, const std::string& familySeqNo,
                                      Action onSuccess, OnFailure onFailure) {
  Post("Member/RemoveFamilyUser", GetQuery({"familySeqNo", familySeqNo, "userSeqNo", userSeqNo}),
       Adapters::SuccessNotifier(std::move(onSuccess)), std::move(onFailure));
}

void NetworkManager::GetFriendInformation(OnTypedSuccess<GetFriendInfoResult> onSuccess, OnFailure onFailed) {
  Adapters::PostTyped(*this, "Member/GetFriendInformation", GetQuery({"userSeqNo", _userSeqNo}),
                      std::move(onSuccess), std::move(onFailed));
}

// As in the two friend calls below, the form carries the other person's number and not the
// signed-in user's.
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
  // The form keys EventYear and EventMonth begin with a capital, unlike familySeqNo next to them.
  // They are the names sent on the wire, so their case must be kept.
  Adapters::PostTyped(*this, "Calendar/GetFamilySchedule",
                      GetQuery({"familySeqNo", FamilySeqNo(), "EventYear", eventYear, "EventMonth", eventMonth}),
                      std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailed)));
}

// The caller passes a success callback only. A failure ends in this client's own popup, through
// OnFailToCreateSchedule.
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

// The event is addressed by the family number together with its own number, and the remaining
// fields carry the new values. With no failure callback, the caller gets no sign of a refusal.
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

// The reply text is ignored, so each failure shows the same message, and the empty action gives
// the confirm button nothing further to do.
void NetworkManager::OnFailToCreateSchedule(const std::string& /*replyText*/) {
  ShowCommonPopup(kCreateScheduleFailed, {});
}

void NetworkManager::OnSuccessDelteSchedule(const Action& onSuccess) {
  if (onSuccess) onSuccess();
}

// There is no success callback: the caller learns of the change through the family data that the
// reload hands to the member service.
void NetworkManager::SetFamilyRepresent(const std::string& userSeq, OnFailure onFailure) {
  Engine::Ref<NetworkManager> self(this);
  Post("Member/SetFamilyRepresent", GetQuery({"familySeqNo", FamilySeqNo(), "userSeqNo", userSeq}),
       [self](const Engine::JsonValue&) {
         if (self) self->GetFamilyUserinfo(Action{}, Action{});
       },
       std::move(onFailure));
}

}  // namespace Plimora::Network
