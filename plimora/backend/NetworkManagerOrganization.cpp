// The organisation, seat-change and team-calendar endpoints of the callback client.
#include "engine/core/Objects.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"
#include "plimora/backend/SeatChangePopup.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora::Network {
namespace {

using Adapters = NetworkManagerAdapters;

// One endpoint serves the three searches below. They differ only in which of userName,
// userNickname and userSeqNo is filled; the other two keys are still sent, with empty texts.
constexpr const char* kUserOrgInformation = "Organization/GetUserOrgInformation";

// The AES text of a personal field under the configured key; nothing, logged, when the cipher refuses.
std::optional<std::string> OrgSealedText(const std::string& clear, std::string_view operation) {
  // The result holds either the encrypted text or a status. Callers must test the returned
  // optional before posting, because an empty one means there is nothing fit to send.
  Engine::Result<std::string> sealed = StringUtility::AesEncrypt(clear, StringUtility::DEFAULT_AES_KEY());
  if (sealed) return std::move(*sealed);
  // The line is built from the operation name and the cipher's status message; the clear text is
  // not added to it.
  std::string line = "[" + std::string(operation) + "] the field cannot be encrypted: ";
  line += sealed.status().message();
  Engine::Debug::LogError(line);
  return std::nullopt;
}

// A fresh instance of the seat-change popup's template; none, logged, when the bundle lacks it.
SeatChangePopup* NewSeatChangePopup() {
  // Load, instantiate and component lookup can each come up empty, and each ends in nullptr, so
  // callers test the pointer before using the popup.
  Engine::AssetPtr<Engine::GameObject> blueprint =
      ResourceManager::Load<Engine::GameObject>(SeatChangePopup::kTemplate, ".blueprint");
  if (!blueprint) return nullptr;
  Engine::GameObject* popup = Engine::Instantiate(blueprint);
  if (!popup) return nullptr;
  auto* seatChange = popup->GetComponentInChildren<SeatChangePopup>(true);
  if (seatChange) return seatChange;
  Engine::Debug::LogError("[NetworkManager] Blueprints/UI/ChangeSeatPop has no seat-change popup");
  // The instance already exists at this point. Without destroying it, an object that nobody holds
  // a pointer to would be left behind each time.
  Engine::Destroy(popup);
  return nullptr;
}

}  // namespace

// Searching for "42" posts userName="", userNickname="" and userSeqNo="42". This is the one of the
// three searches that switches useNetworkLoading off; the name and nickname searches leave it at
// its default.
void NetworkManager::GetUserOrgInformationBySeqNo(const std::string& userSeqNo,
                                                  OnTypedSuccess<GetUserOrgInfoResult> onSuccess, Action onFailure) {
  Adapters::PostTyped(*this, kUserOrgInformation, GetQuery({"userName", "", "userNickname", "", "userSeqNo", userSeqNo}),
                      std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)),
                      /*useNetworkLoading=*/false);
}

// Fills userName alone. The three searches take the same parameter types, so calling the wrong one
// compiles and simply looks in another field.
void NetworkManager::GetUserOrgInformationByName(const std::string& userName,
                                                 OnTypedSuccess<GetUserOrgInfoResult> onSuccess, Action onFailure) {
  Adapters::PostTyped(*this, kUserOrgInformation, GetQuery({"userName", userName, "userNickname", "", "userSeqNo", ""}),
                      std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetUserOrgInformationByNickName(const std::string& userNickName,
                                                     OnTypedSuccess<GetUserOrgInfoResult> onSuccess,
                                                     Action onFailure) {
  Adapters::PostTyped(*this, kUserOrgInformation,
                      GetQuery({"userName", "", "userNickname", userNickName, "userSeqNo", ""}), std::move(onSuccess),
                      Adapters::FailureNotifier(std::move(onFailure)));
}

// Updates the signed-in user's own record: the number comes from _userSeqNo and cannot be chosen
// by the caller. All the fields are sent each time, so a caller changing one of them has to pass
// the current values of the others.
void NetworkManager::UpdateUserOrgInformation(const std::string& employeeName, const std::string& employeeId,
                                              const std::string& jobTitleCode, const std::string& userWorkStatusCode,
                                              bool userInformationOpenYn, Action onSuccess, Action onFailure) {
  Post("Organization/UpdateUserOrgInformation",
       GetQuery({"userSeqNo", _userSeqNo, "employeeName", employeeName, "employeeId", employeeId, "jobTitleCode",
                 jobTitleCode, "userWorkStatusCode", userWorkStatusCode, "userInformationOpenYn",
                 PlimoraDataBaseExtension::BoolToString(userInformationOpenYn)}),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetTeamList(const std::string& organizationSeqNo, OnTypedSuccess<GetTeamListResult> onSuccess,
                                 Action onFailure) {
  Adapters::PostTyped(*this, "Organization/GetTeamList", GetQuery({"organizationSeqNo", organizationSeqNo}),
                      std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)));
}

// Page number and page size are texts posted as given; no range is checked here. onSuccess
// receives the one requested page, so the caller does the counting and asks again for the next.
void NetworkManager::GetTeamUserListByPage(const std::string& organizationTeamCode, const std::string& pageNo,
                                           const std::string& itemCountPage,
                                           OnTypedSuccess<GetTeamUserListByPageResult> onSuccess, Action onFailure) {
  Adapters::PostTyped(
      *this, "Organization/GetTeamUserListByPage",
      GetQuery({"organizationTeamCode", organizationTeamCode, "pageNo", pageNo, "itemCountPage", itemCountPage}),
      std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)));
}

// The common request behind the four GetEmployeeBy... searches, which fill one field and leave the
// others empty. employeePhoneNo is posted as it comes, so it must already be encrypted;
// GetEmployeeByPhoneNo does that before calling here.
void NetworkManager::GetEmployee(const std::string& employeeSeqNo, const std::string& employeeId,
                                 const std::string& employeeName, const std::string& employeePhoneNo,
                                 OnTypedSuccess<EmployeeSearchResult> onSuccess, Action onFailure) {
  Adapters::PostTyped(*this, "Organization/GetEmployee",
                      GetQuery({"employeeSeqNo", employeeSeqNo, "employeeId", employeeId, "employeeName", employeeName,
                                "employeePhoneNo", employeePhoneNo}),
                      Adapters::TypedPassThrough(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetOfficeSeatEmployeeList(const std::string& officeFloorNo, const std::string& officeModuleNo,
                                               OnTypedSuccess<GetOfficeSeatEmployeeListResult> onSuccess,
                                               Action onFailure) {
  Adapters::PostTyped(*this, "Organization/GetOfficeSeatEmployeeList",
                      GetQuery({"organizationSeqNo", OrganizationManager::Instance()->MyOrganizationSeqNo(),
                                "officeFloorNo", officeFloorNo, "officeModuleNo", officeModuleNo}),
                      std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)));
}

// Success goes straight to the caller, while a failure takes a detour through
// OnFailureRequestEmployeeSeatChange, which turns the reply text into what the caller's onFailure
// receives.
void NetworkManager::RequestEmployeeSeatChange(const std::string& targetOfficeFloorNo,
                                               const std::string& targetOfficeModuleNo,
                                               const std::string& targetOfficeSeatNo, Action onSuccess,
                                               OnFailure onFailure) {
  // The reply can arrive after the client is gone. The lambda therefore holds a Ref and tests it
  // before use; if the client no longer exists, onFailure is not called either.
  Engine::Ref<NetworkManager> self(this);
  Post("Organization/RequestEmployeeSeatChange",
       GetQuery({"targetOfficeFloorNo", targetOfficeFloorNo, "targetOfficeModuleNo", targetOfficeModuleNo,
                 "targetOfficeSeatNo", targetOfficeSeatNo}),
       Adapters::SuccessNotifier(std::move(onSuccess)),
       [self, onFailure = std::move(onFailure)](const std::string& replyText) {
         if (self) self->OnFailureRequestEmployeeSeatChange(replyText, onFailure);
       },
       /*isOnlyResultValue=*/false);
}

// CodeForwarder wraps onFailure in a handler, which is called at once with the reply text. The
// caller thus gets what the forwarder takes from the reply, not the raw text.
void NetworkManager::OnFailureRequestEmployeeSeatChange(const std::string& replyText, const OnFailure& onFailure) {
  Adapters::CodeForwarder(onFailure)(replyText);
}

// acceptYn is a ready-made text here, not a bool put through BoolToString as elsewhere, so the
// caller must pass the form the endpoint expects. userSeqNo is also the caller's choice and is not
// filled from _userSeqNo.
void NetworkManager::SetEmployeeSeatAcceptYn(const std::string& userSeqNo, const std::string& acceptYn,
                                             Action onSuccess) {
  Post("Organization/SetEmployeeSeatAcceptYn", GetQuery({"userSeqNo", userSeqNo, "acceptYn", acceptYn}),
       Adapters::SuccessNotifier(std::move(onSuccess)), {});
}

// Asks whether a seat change is waiting for the signed-in user and opens a popup if so. The
// handler captures nothing from the client, so unlike the requests that call back into it, this
// one needs no Ref.
void NetworkManager::GetEmployeeSeatChange() {
  Post("Organization/GetEmployeeSeatChange", GetQuery({"userSeqNo", _userSeqNo}),
       [](const Engine::JsonValue& reply) {
         // isOnlyResultValue is false for this request, so the handler gets the whole reply and
         // has to take "result" out of it itself.
         const Engine::JsonValue* result = Engine::Json::Find(reply, "result");
         // An absent or null result ends here without a log line; it is kept apart from a result
         // of the wrong shape, which is warned about below.
         if (!result || result->is_null()) return;
         Engine::Result<GetEmployeeSeatChangeList> list = Engine::Json::FromValue<GetEmployeeSeatChangeList>(*result);
         if (!list) {
           Engine::Debug::LogWarning("[NetworkManager] Organization/GetEmployeeSeatChange: " + list.status().message());
           return;
         }
         // A well-formed reply may still hold no request. Testing this before the popup is created
         // keeps an empty popup from appearing.
         if (!list->receiveSeatChange) return;
         if (SeatChangePopup* popup = NewSeatChangePopup()) popup->GetRequestSeatChange(*list->receiveSeatChange);
       },
       {}, /*isOnlyResultValue=*/false);
}

// Sends nothing, despite standing among the requests: it shows the given answer in a fresh popup.
// If the popup cannot be created, the call does nothing further.
void NetworkManager::GetRequestAcceptYN(bool acceptYN) {
  if (SeatChangePopup* popup = NewSeatChangePopup()) popup->ChangeResultPopInit(acceptYN);
}

// The year and month keys are spelled EventYear and EventMonth with a capital, unlike the other
// field names in these requests; keep that when editing the list. Both values are texts and are
// posted as given.
void NetworkManager::GetTeamSchedule(const std::string& teamCode, const std::string& eventYear,
                                     const std::string& eventMonth, OnTypedSuccess<TeamSchedule> onSuccess,
                                     Action onFailed) {
  Adapters::PostTyped(*this, "Calendar/GetTeamSchedule",
                      GetQuery({"organizationTeamCode", teamCode, "EventYear", eventYear, "EventMonth", eventMonth}),
                      std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailed)));
}

// The caller is told of success only. A failure goes to the client's own OnFailToCreateSchedule
// with the reply text, and is dropped when the client no longer exists by then.
void NetworkManager::CreateTeamSchedule(const std::string& teamCode, const std::string& eventDate,
                                        const std::string& eventName, Action onSuccess) {
  Engine::Ref<NetworkManager> self(this);
  Post("Calendar/CreateTeamSchedule",
       GetQuery({"organizationTeamCode", teamCode, "teamEventDate", eventDate, "teamEventName", eventName}),
       Adapters::SuccessNotifier(std::move(onSuccess)), [self](const std::string& replyText) {
         if (self) self->OnFailToCreateSchedule(replyText);
       });
}

// The event is addressed by team code and teamEventSeqNo, and date, name and type are sent
// together. Its failure callback is empty, so a failed update does not reach
// OnFailToCreateSchedule as a failed creation does.
void NetworkManager::UpdateTeamSchedule(const std::string& teamCode, const std::string& teamEventSeqNo,
                                        const std::string& teamEventDate, const std::string& teamEventName,
                                        const std::string& teamEventTypeCode, Action onSuccess) {
  Post("Calendar/UpdateTeamSchedule",
       GetQuery({"organizationTeamCode", teamCode, "teamEventSeqNo", teamEventSeqNo, "teamEventDate", teamEventDate,
                 "teamEventName", teamEventName, "teamEventTypeCode", teamEventTypeCode}),
       Adapters::SuccessNotifier(std::move(onSuccess)), {});
}

// The caller's action is not run directly but passed to OnSuccessDelteSchedule, which both
// deletions share. If the client is gone when the reply arrives, that step is skipped and the
// action with it.
void NetworkManager::DeleteTeamSchedule(const std::string& teamCode, const std::string& teamEventSeqNo,
                                        Action onSuccess) {
  Engine::Ref<NetworkManager> self(this);
  Post("Calendar/DeleteTeamSchedule", GetQuery({"organizationTeamCode", teamCode, "teamEventSeqNo", teamEventSeqNo}),
       [self, onSuccess = std::move(onSuccess)](const Engine::JsonValue&) {
         if (self) self->OnSuccessDelteSchedule(onSuccess);
       },
       {});
}

// The second parameter is unnamed and has no effect: the form carries the team code alone, so the
// request covers the team's whole schedule whatever event number is passed.
void NetworkManager::DeleteAllTeamSchedule(const std::string& teamCode, const std::string& /*teamEventSeqNo*/,
                                           Action onSuccess) {
  Engine::Ref<NetworkManager> self(this);
  Post("Calendar/DeleteAllTeamSchedule", GetQuery({"organizationTeamCode", teamCode}),
       [self, onSuccess = std::move(onSuccess)](const Engine::JsonValue&) {
         if (self) self->OnSuccessDelteSchedule(onSuccess);
       },
       {});
}

// The four search texts of GetEmployee are told apart by position only. Here "17" becomes
// GetEmployee("17", "", "", ""); one place further right it would be searched as an employee id,
// and the compiler would not object.
void NetworkManager::GetEmployeeBySeqNo(const std::string& employeeSeqNo,
                                        OnTypedSuccess<EmployeeSearchResult> onSuccess, Action onFailure) {
  GetEmployee(employeeSeqNo, "", "", "", std::move(onSuccess), std::move(onFailure));
}

void NetworkManager::GetEmployeeById(const std::string& employeeId, OnTypedSuccess<EmployeeSearchResult> onSuccess,
                                     Action onFailure) {
  GetEmployee("", employeeId, "", "", std::move(onSuccess), std::move(onFailure));
}

// The name is passed on in the clear, as the third text; among these searches only the phone
// number is encrypted first.
void NetworkManager::GetEmployeeByName(const std::string& employeeName, OnTypedSuccess<EmployeeSearchResult> onSuccess,
                                       Action onFailure) {
  GetEmployee("", "", employeeName, "", std::move(onSuccess), std::move(onFailure));
}

// A phone number that cannot be encrypted is never sent in the clear: the search fails at once.
void NetworkManager::GetEmployeeByPhoneNo(const std::string& employeePhoneNo,
                                          OnTypedSuccess<EmployeeSearchResult> onSuccess, Action onFailure) {
  // The endpoint is given the encrypted number, so the search depends on the same clear text and
  // key giving a text it can match. The operation name is only for the log line.
  std::optional<std::string> phone = OrgSealedText(employeePhoneNo, "GetEmployeeByPhoneNo");
  if (!phone) {
    // onFailure runs inside this call, before it returns, whereas a failed request reports through
    // its reply. Callers should have their state ready before calling. The test is needed because
    // calling an empty std::function throws.
    if (onFailure) onFailure();
    return;
  }
  GetEmployee("", "", "", *phone, std::move(onSuccess), std::move(onFailure));
}

void NetworkManager::GetOrg(const std::string& orgSeqNo) {
  Post("Organization/GetOrg", GetQuery({"organizationSeqNo", orgSeqNo}), {}, {});
}

void NetworkManager::AddUserOrg(const std::string& userSeqNo, const std::string& userName,
                                const std::string& userEmployeeId, const std::string& userJobTitleCode,
                                const std::string& userLocationFloorNo, const std::string& userLocationModuleNo,
                                const std::string& userLocationSeatNo, const std::string& userSeatLocationX,
                                const std::string& userSeatLocationY, const std::string& userSeatLocationZ) {
  // The name is encrypted before anything is posted. If that fails, no request goes out, and since
  // this method takes no callbacks, the log line is the only sign of it.
  std::optional<std::string> name = OrgSealedText(userName, "AddUserOrg");
  if (!name) return;
  // The form must use *name, the encrypted text, and not the parameter userName, which is still in
  // scope and would compile just as well. The other fields, seat and coordinates included, are
  // posted as passed.
  Post("Organization/AddUserOrg",
       GetQuery({"userSeqNo", userSeqNo, "userName", *name, "userEmployeeId", userEmployeeId, "userJobTitleCode",
                 userJobTitleCode, "userLocationFloorNo", userLocationFloorNo, "userLocationModuleNo",
                 userLocationModuleNo, "userLocationSeatNo", userLocationSeatNo, "userSeatLocationX", userSeatLocationX,
                 "userSeatLocationY", userSeatLocationY, "userSeatLocationZ", userSeatLocationZ}),
       {}, {});
}

void NetworkManager::RemoveUserOrg(const std::string& userSeqNo) {
  Post("Organization/RemoveUserOrg", GetQuery({"userSeqNo", userSeqNo}), {}, {});
}

// The team is addressed by organisation number and team code together. Both callbacks are empty,
// so the caller is told neither of success nor of failure.
void NetworkManager::UpdateTeam(const std::string& organizationSeqNo, const std::string& organizationTeamCode,
                                const std::string& organizationTeamName) {
  Post("Organization/UpdateTeam",
       GetQuery({"organizationSeqNo", organizationSeqNo, "organizationTeamCode", organizationTeamCode,
                 "organizationTeamName", organizationTeamName}),
       {}, {});
}

}  // namespace Plimora::Network
