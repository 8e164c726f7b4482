// ReservationContentSetUI: the reservation canvas's screen for one reservation: its place, day and
// time, and its title input; confirm (enabled while the title is not empty), cancel, and for an
// existing reservation delete after the user agrees. Forgets its callbacks whenever it is cleared.
// Part of the reservation canvas; owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "plimora/backend/MeetingRoomRecords.h"

namespace Engine {
class Transform;
}

namespace Plimora {

class ReservationContentSetUI : public Engine::Behaviour {
 public:
  static constexpr const char* kDeleteAsk = "회의실 예약을 취소하시겠습니까?";
  using OnInfo = std::function<void(const Network::MeetingReservationInfo&)>;

  // ---- set on the template ----
  Engine::Ref<Engine::InputField> _contentField;
  Engine::Ref<Engine::Text> _locationText, _dateText, _timeText;
  Engine::Ref<Engine::Button> _confirmBtn, _deleteBtn;

  ReservationContentSetUI() = default;
  ReservationContentSetUI(const ReservationContentSetUI& other) = default;

  std::string Content() const { return _contentField ? _contentField->text() : std::string(); }
  const Network::MeetingReservationInfo& Info() const { return _info; }

  void Update() override { UpdateInteractble(); }

  void Show(const Network::MeetingReservationInfo& info, OnInfo confirmAction, std::function<void()> cancelAction,
            bool canDelete, OnInfo removeAction);
  void UpdateUI();
  void UpdateInteractble();
  void OnClickConfirmBtn();
  void OnClickCancelBtn();
  void OnClickDeleteBtn();
  void OnClickDeletePopupConfirm();
  void Clear();
  void Hide() { gameObject()->SetActive(false); }

  // "2024-05-07T09:30:00" reads 09:30; "2024-05-07 09:30:00" reads 2024-05-07 09:30; "... PM 2:30:00"
  // reads 오후 2:30.
  static std::string ClockText(const std::string& time);
  // "2024/05/07" or "2024-05-07" as "2024년 05월 07일".
  static std::string DayText(const std::string& meetingDate);
  static ReservationContentSetUI* BuildTemplate(Engine::Transform* parent);

 private:
  OnInfo _confirmAction, _removeAction;
  std::function<void()> _cancelAction;
  Network::MeetingReservationInfo _info;
};

}  // namespace Plimora
