// ZurIduzManager: the campus's meeting-room service for the signed-in employee: the organisation's
// room catalogue, the employee's reservations of the month fetched last (announced by
// OnReservationDataChanged before the caller's own callback), and creating, retitling and deleting
// a reservation. Nothing is asked while the user has no organisation. One per process
// (ISingleton), kept across scene loads; main thread only.
//
//   ZurIduzManager::Instance()->GetMyMeetingRoomReservation(2024, 5, [] { ... });
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/LocalDateTime.h"
#include "plimora/backend/MeetingRoomRecords.h"
#include "plimora/core/ISingleton.h"

namespace Plimora {

class ZurIduzManager : public ISingleton<ZurIduzManager> {
 public:
  using Action = std::function<void()>;
  using OnCatalogue = std::function<void(const Network::AllMeetingRoomInfo&)>;
  // The backend's error code as text ("13002" for a room already booked then).
  using OnCodeFailure = std::function<void(const std::string& code)>;

  Engine::Event<> OnReservationDataChanged;

  ZurIduzManager() = default;
  ZurIduzManager(const ZurIduzManager& other) = default;

  // Nothing: calling it makes the service exist.
  void Empty() {}

  void GetMeetingRoomList(OnCatalogue action);
  static void OnSuccessMeetingRoomList(const Network::AllMeetingRoomInfo& result, const OnCatalogue& action);
  // The day goes as "2024-05-07", start and end as "2024-05-07 09:30:00"; the employee owns it.
  void CreateReservation(const std::string& meetingTilte, const std::string& officeFloorNo,
                         const std::string& officeModuleNo, const std::string& meetingRoomSeqNo,
                         const Engine::LocalDateTime& dateTime, const Engine::LocalDateTime& startDateTime,
                         const Engine::LocalDateTime& endDateTime, Action onSuccessAction,
                         OnCodeFailure onFailureAction);
  // Only the title travels; room, day and times stay as the backend has them. A refusal reaches
  // onFailureAction when one is given.
  void UpdateReservation(const Network::MeetingReservationInfo& info, Action onSuccessAction,
                         Action onFailureAction = {});
  void DeleteReservation(const Network::MeetingReservationInfo& info, Action onSuccessAction,
                         Action onFailureAction = {});
  void GetMyMeetingRoomReservation(int year, int month, Action onSuccess);
  void UpdateMyReservationData(const Network::GetMyMeetingReservationResult& result, const Action& onSuccess);

  // The last month stored, whatever month it was; none before the first fetch. The calendar sorts
  // its list in place.
  std::optional<Network::GetMyMeetingReservationResult>& MyMeetingReservationResult() { return _myReservationResult; }

  static std::string MeetingDateText(const Engine::LocalDateTime& day);

 private:
  std::optional<Network::GetMyMeetingReservationResult> _myReservationResult;
};

}  // namespace Plimora
