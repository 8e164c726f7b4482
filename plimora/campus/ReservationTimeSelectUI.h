// ReservationTimeSelectUI: the half-hour slot picker of the meeting-room picker: 19 slots from 09:00,
// the last ending 18:30, chosen as one unbroken range of free slots that grows or shrinks one slot at
// either end; the chosen room's reservations of the day are taken slots. Blocked until a room's day
// is delivered. Part of the reservation canvas; owned by its GameObject; main thread only.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/backend/MeetingRoomRecords.h"
#include "plimora/campus/ReservationTimeBtn.h"

namespace Engine {
class GameObject;
}

namespace Plimora {

class ReservationTimeSelectUI : public Engine::Behaviour {
 public:
  static constexpr int kSlotCount = 19;
  // Slot i starts at TimeValue[i] and ends at TimeValue[i + 1].
  static constexpr std::array<std::string_view, kSlotCount + 1> TimeValue = {
      "09:00", "09:30", "10:00", "10:30", "11:00", "11:30", "12:00", "12:30", "13:00", "13:30",
      "14:00", "14:30", "15:00", "15:30", "16:00", "16:30", "17:00", "17:30", "18:00", "18:30"};

  // ---- set on the template ----
  std::vector<Engine::Ref<ReservationTimeBtn>> _timebtns;
  Engine::Ref<Engine::GameObject> _block;

  ReservationTimeSelectUI() = default;
  ReservationTimeSelectUI(const ReservationTimeSelectUI& other) = default;

  void Start() override;

  void Init(std::function<void()> onTimeSelectAction, const Network::GetMeetingRoomReservationResult& result);
  void Clear();
  void ClearBtns();
  void UpdateTimeBtns();
  void OnTimeIdxChanged() { UpdateTimeBtns(); }
  void SelectTime(int timeIdx);
  void UnSelectTime(int timeIdx);

  // The slot of a backend time ("2024-05-07T09:30:00" is slot 1); -1 when no slot starts then.
  static int ConvertToTimeIdx(const std::string& serverReturnTime);
  std::string StartTime() const;
  std::string EndTime() const;
  bool IsTimeSelect() const { return !StartTime().empty() || !EndTime().empty(); }
  bool IsBlocked() const;

 private:
  bool HasRange() const { return _minTimeIdx <= _maxTimeIdx; }
  void NumberSlots();
  void MarkTaken();
  void Changed() const {
    if (_onTimeChangeAction) _onTimeChangeAction();
  }

  std::optional<Network::GetMeetingRoomReservationResult> _currentReservedInfo;
  int _minTimeIdx = 99;
  int _maxTimeIdx = -1;
  std::function<void()> _onTimeChangeAction;
  bool _numbered = false;
};

}  // namespace Plimora
