// ReservationUIManager: the meeting-room reservation canvas ("RnDReservationMeetingRoomCanvas"), which
// ties its screens together: the calendar of the employee's reservations, the room-and-slot picker and
// the screen of one reservation. It books (title cut at 20), retitles and deletes through the
// meeting-room service and refreshes the month after each; an overlap ("13002") is told and the picker
// reopened on that room, and a refused change or deletion is told while the calendar keeps what the
// month list has. Made by the main menu's meeting-room button; owned by its GameObject; main thread.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Ref.h"
#include "plimora/backend/MeetingRoomRecords.h"

namespace Engine {
class GameObject;
}

namespace Plimora {

namespace UI {
class PopupUI;
}
class ReservationCalendarUI;
class ReservationContentSetUI;
class ReservationRoomSelectUI;

class ReservationUIManager : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/Canvas/RnDReservationMeetingRoomCanvas";
  static constexpr const char* kAlreadyBookedCode = "13002";
  static constexpr const char* kBookFailedText = "예약에 실패하였습니다.";
  static constexpr const char* kAlreadyBookedText = "이미 예약된 시간입니다";
  static constexpr const char* kChangeFailedText = "예약 변경에 실패하였습니다.";
  static constexpr const char* kDeleteFailedText = "예약 취소에 실패하였습니다.";
  static constexpr int kTitleLimit = 20;

  // ---- set on the template ----
  Engine::Ref<ReservationRoomSelectUI> _roomSelectUI;
  Engine::Ref<ReservationCalendarUI> _calendarUI;
  Engine::Ref<ReservationContentSetUI> _contentSetUI;
  // The canvas's message popup.
  Engine::Ref<UI::PopupUI> _popup;

  ReservationUIManager() = default;
  ReservationUIManager(const ReservationUIManager& other) = default;

  void Awake() override;

  void ShowRoomSelectUI();
  void ShowRoomSelectUI(const Network::MeetingRoomInfo& info);
  void ShowContentSetUI();
  void ShowReservationData(const Network::MeetingReservationInfo& info);
  void ReserveMeetingRoom(Network::MeetingReservationInfo info);
  void OnFailureCreateReservation(const std::string& failCode);
  void ShowLastSelectMeetingRoom();
  void UpdateReservation(const Network::MeetingReservationInfo& info);
  void DeleteReservation(const Network::MeetingReservationInfo& info);
  void OnSuccessDelete();
  void CancelToReservation() { ShowRoomSelectUI(); }

  // The canvas, its screens' cell templates and the detail map's data asset.
  static void RegisterTemplates();

 private:
  static void BuildTemplate(Engine::GameObject& root);
  Engine::LocalDateTime SelectedDay() const;
  void RequestSelectedMonth() const;
  void ShowFailure(const std::string& content, const std::string& semiContent, void (ReservationUIManager::*then)());

  std::string _lastReservFloorNo, _lastReservModuleNo, _lastReservMeetingRoomNo;
};

}  // namespace Plimora
