// The meeting-room, board-post and TV-channel endpoints of the callback client.
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"
#include "plimora/campus/OrganizationManager.h"

namespace Plimora::Network {
namespace {

using Adapters = NetworkManagerAdapters;

Engine::WebForm ReservationForm(const std::string& organizationSeqNo, const std::string& officeFloorNo,
                                const std::string& officeModuleNo, const std::string& meetingRoomSeqNo,
                                const std::string& meetingSeqNo, const std::string& meetingDate,
                                const std::string& meetingName) {
  return NetworkManager::GetQuery({"organizationSeqNo", organizationSeqNo, "officeFloorNo", officeFloorNo,
                                   "officeModuleNo", officeModuleNo, "meetingRoomSeqNo", meetingRoomSeqNo,
                                   "meetingSeqNo", meetingSeqNo, "meetingDate", meetingDate, "meetingName",
                                   meetingName});
}

}  // namespace

void NetworkManager::CreateMeetingRoomReservation(const std::string& organizationSeqNo,
                                                  const std::string& officeFloorNo, const std::string& officeModuleNo,
                                                  const std::string& meetingRoomSeqNo, const std::string& meetingDate,
                                                  const std::string& meetingName,
                                                  const std::string& meetingStartDatetime,
                                                  const std::string& meetingEndDatetime, Action onSuccess,
                                                  OnFailure onFailure) {
  Engine::Ref<NetworkManager> self(this);
  Post("MeetingRoom/CreateMeetingRoomReservation",
       GetQuery({"organizationSeqNo", organizationSeqNo, "officeFloorNo", officeFloorNo, "officeModuleNo",
                 officeModuleNo, "meetingRoomSeqNo", meetingRoomSeqNo, "meetingDate", meetingDate, "meetingName",
                 meetingName, "ownUserSeqNo", _userSeqNo, "meetingStartDatetime", meetingStartDatetime,
                 "meetingEndDatetime", meetingEndDatetime}),
       Adapters::SuccessNotifier(std::move(onSuccess)),
       [self, onFailure = std::move(onFailure)](const std::string& replyText) {
         if (self) self->OnFailureCreateMeetingRoomRerservation(replyText, onFailure);
       },
       /*isOnlyResultValue=*/false);
}

void NetworkManager::OnFailureCreateMeetingRoomRerservation(const std::string& replyText, const OnFailure& onFailure) {
  Adapters::CodeForwarder(onFailure)(replyText);
}

void NetworkManager::GetMeetingRoomList(const std::string& organizationSeqNo, const std::string& officeFloorNo,
                                        const std::string& officeModuleNo, OnTypedSuccess<AllMeetingRoomInfo> onSuccess,
                                        Action onFailure) {
  Adapters::PostTyped(*this, "MeetingRoom/GetMeetingRoomList",
                      GetQuery({"organizationSeqNo", organizationSeqNo, "officeFloorNo", officeFloorNo,
                                "officeModuleNo", officeModuleNo}),
                      std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetMeetingRoomReservation(const std::string& officeFloorNo, const std::string& officeModuleNo,
                                               const std::string& meetingRoomSeqNo, const std::string& meetingDate,
                                               OnTypedSuccess<GetMeetingRoomReservationResult> onSuccess,
                                               Action onFailure) {
  Adapters::PostTyped(*this, "MeetingRoom/GetMeetingRoomReservation",
                      GetQuery({"organizationSeqNo", OrganizationManager::Instance()->MyOrganizationSeqNo(),
                                "officeFloorNo", officeFloorNo, "officeModuleNo", officeModuleNo, "meetingRoomSeqNo",
                                meetingRoomSeqNo, "meetingDate", meetingDate}),
                      std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetMyMeetingRoomReservation(const std::string& meetingYear, const std::string& meetingMonth,
                                                 OnTypedSuccess<GetMyMeetingReservationResult> onSuccess,
                                                 Action onFailure) {
  Adapters::PostTyped(*this, "MeetingRoom/GetMyMeetingRoomReservation",
                      GetQuery({"organizationSeqNo", OrganizationManager::Instance()->MyOrganizationSeqNo(),
                                "userSeqNo", _userSeqNo, "meetingYear", meetingYear, "meetingMonth", meetingMonth}),
                      std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::SetMeetingRoomReservation(const std::string& organizationSeqNo, const std::string& officeFloorNo,
                                               const std::string& officeModuleNo, const std::string& meetingRoomSeqNo,
                                               const std::string& meetingSeqNo, const std::string& meetingDate,
                                               const std::string& meetingName, Action onSuccess, Action onFailure) {
  Post("MeetingRoom/SetMeetingRoomReservation",
       ReservationForm(organizationSeqNo, officeFloorNo, officeModuleNo, meetingRoomSeqNo, meetingSeqNo, meetingDate,
                       meetingName),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::DeleteMeetingRoomReservation(const std::string& organizationSeqNo,
                                                  const std::string& officeFloorNo, const std::string& officeModuleNo,
                                                  const std::string& meetingRoomSeqNo, const std::string& meetingSeqNo,
                                                  const std::string& meetingDate, const std::string& meetingName,
                                                  Action onSuccess, Action onFailure) {
  Post("MeetingRoom/DeleteMeetingRoomReservation",
       ReservationForm(organizationSeqNo, officeFloorNo, officeModuleNo, meetingRoomSeqNo, meetingSeqNo, meetingDate,
                       meetingName),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::CreatePost(const std::string& boardSeqNo, const std::string& postTitleName,
                                const std::string& postDetailContent, bool postNotificationYn, Action onSuccess,
                                Action onFailure) {
  Post("Board/CreatePost",
       GetQuery({"boardSeqNo", boardSeqNo, "postTitleName", postTitleName, "postDetailContent", postDetailContent,
                 "postNotificationYn", PlimoraDataBaseExtension::BoolToString(postNotificationYn)}),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetPlimoraTvList(OnTypedSuccess<StreamingListResult> onSuccess, Action onFailure) {
  Engine::Ref<NetworkManager> self(this);
  Adapters::PostTyped<StreamingListResult>(
      *this, "PlimoraTv/GetPlimoraTvList", {},
      [self, onSuccess = std::move(onSuccess)](const StreamingListResult& result) {
        if (self) self->OnSuccessPlimoraTvList(result, onSuccess);
      },
      Adapters::FailureNotifier(std::move(onFailure)), /*useNetworkLoading=*/false);
}

void NetworkManager::OnSuccessPlimoraTvList(const StreamingListResult& result,
                                            const OnTypedSuccess<StreamingListResult>& onSuccess) {
  if (onSuccess) onSuccess(result);
}

void NetworkManager::GetPlimoraTvInformation(const std::string& tvSeqNo, Action onSuccess, Action onFailure) {
  Post("PlimoraTv/GetPlimoraTvInformation", GetQuery({"tvSeqNo", tvSeqNo}),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::FeedbackToStore(const std::string& postTitleName, const std::string& postDetailContent,
                                     Action onSuccess, Action onFailure) {
  CreatePost("3", postTitleName, postDetailContent, false, std::move(onSuccess), std::move(onFailure));
}

void NetworkManager::FeedbackToCafe(const std::string& postTitleName, const std::string& postDetailContent,
                                    Action onSuccess, Action onFailure) {
  CreatePost("4", postTitleName, postDetailContent, false, std::move(onSuccess), std::move(onFailure));
}

void NetworkManager::FeedbackToRestaurant(const std::string& postTitleName, const std::string& postDetailContent,
                                          Action onSuccess, Action onFailure) {
  CreatePost("5", postTitleName, postDetailContent, false, std::move(onSuccess), std::move(onFailure));
}

}  // namespace Plimora::Network
