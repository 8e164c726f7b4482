/*
 * Turns the campus's meeting-room actions into backend requests and keeps the latest answer for
 * the user's own reservations. Each request first looks up the organisation number and returns
 * silently without one, in which case neither the success nor the failure callback runs. Changes
 * to a reservation do not touch the stored month; it is replaced only when UpdateMyReservationData
 * receives a new result.
 */
#include "plimora/campus/ZurIduzManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/OrganizationManager.h"

namespace Plimora {
namespace {

// The organisation number every form carries; none while the user has no organisation.
std::optional<std::string> Organization() {
  OrganizationManager* org = OrganizationManager::Instance();
  if (!org->HasOrg()) return std::nullopt;
  return org->MyOrganizationSeqNo();
}

// Pads a single digit with a zero: 5 gives "05" and 12 stays "12". Meant for months and days,
// which are not negative.
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

void ZurIduzManager::GetMeetingRoomList(OnCatalogue action) {
  const std::optional<std::string> organization = Organization();
  if (!organization) return;
  Network::NetworkManager::Instance()->GetMeetingRoomList(
      *organization, "", "",
      [action = std::move(action)](const Network::AllMeetingRoomInfo& result) {
        OnSuccessMeetingRoomList(result, action);
      },
      {});
}

void ZurIduzManager::OnSuccessMeetingRoomList(const Network::AllMeetingRoomInfo& result, const OnCatalogue& action) {
  if (action) action(result);
}

void ZurIduzManager::CreateReservation(const std::string& meetingTilte, const std::string& officeFloorNo,
                                       const std::string& officeModuleNo, const std::string& meetingRoomSeqNo,
                                       const Engine::LocalDateTime& dateTime,
                                       const Engine::LocalDateTime& startDateTime,
                                       const Engine::LocalDateTime& endDateTime, Action onSuccessAction,
                                       OnCodeFailure onFailureAction) {
  const std::optional<std::string> organization = Organization();
  if (!organization) return;
  // The day is formatted by MeetingDateText, while start and end use the date-time's own text,
  // which carries the time too.
  Network::NetworkManager::Instance()->CreateMeetingRoomReservation(
      *organization, officeFloorNo, officeModuleNo, meetingRoomSeqNo, MeetingDateText(dateTime), meetingTilte,
      startDateTime.ToString(), endDateTime.ToString(), std::move(onSuccessAction), std::move(onFailureAction));
}

void ZurIduzManager::UpdateReservation(const Network::MeetingReservationInfo& info, Action onSuccessAction,
                                       Action onFailureAction) {
  const std::optional<std::string> organization = Organization();
  if (!organization) return;
  // The record's own numbers say which reservation is meant, and its date is passed on exactly as
  // it was received, not reformatted.
  Network::NetworkManager::Instance()->SetMeetingRoomReservation(
      *organization, info.floorNo, info.moduleNo, info.meetingRoomSeqNo, info.meetingSeqNo, info.meetingDate,
      info.meetingName, std::move(onSuccessAction), std::move(onFailureAction));
}

void ZurIduzManager::DeleteReservation(const Network::MeetingReservationInfo& info, Action onSuccessAction,
                                       Action onFailureAction) {
  const std::optional<std::string> organization = Organization();
  if (!organization) return;
  Network::NetworkManager::Instance()->DeleteMeetingRoomReservation(
      *organization, info.floorNo, info.moduleNo, info.meetingRoomSeqNo, info.meetingSeqNo, info.meetingDate,
      info.meetingName, std::move(onSuccessAction), std::move(onFailureAction));
}

void ZurIduzManager::GetMyMeetingRoomReservation(int year, int month, Action onSuccess) {
  if (!Organization()) return;
  // The reply comes later, so the service is held by a Ref and tested then; if it is gone, nothing
  // is stored and onSuccess is not called.
  Engine::Ref<ZurIduzManager> self(this);
  Network::NetworkManager::Instance()->GetMyMeetingRoomReservation(
      std::to_string(year), std::to_string(month),
      [self, onSuccess = std::move(onSuccess)](const Network::GetMyMeetingReservationResult& result) {
        if (self) self->UpdateMyReservationData(result, onSuccess);
      },
      {});
}

void ZurIduzManager::UpdateMyReservationData(const Network::GetMyMeetingReservationResult& result,
                                             const Action& onSuccess) {
  // Stored before the event fires, so listeners that read the result from inside their handler
  // find the new month. The assignment replaces the old list whole, even with an empty one.
  _myReservationResult = result;
#ifndef NDEBUG
  Engine::Debug::Log("Updated reservation Result");
#endif
  OnReservationDataChanged.Invoke();
  if (onSuccess) onSuccess();
}

std::string ZurIduzManager::MeetingDateText(const Engine::LocalDateTime& day) {
  // Year 2024, month 5, day 7 gives "2024-05-07"; the time of day is ignored.
  return std::to_string(day.year) + "-" + TwoDigits(day.month) + "-" + TwoDigits(day.day);
}

}  // namespace Plimora
