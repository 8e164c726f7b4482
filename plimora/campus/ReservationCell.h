// ReservationCell: one of the employee's reservations on the reservation calendar's selected day:
// title, place and time, and a detail button that opens it for a new title or a deletion. Made from
// the template kTemplate and pooled by the calendar; owned by its GameObject; main thread only.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/backend/MeetingRoomRecords.h"

namespace Engine {
class GameObject;
}

namespace Plimora {

class ReservationCell : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/ReservationCell";
  using OnInfo = std::function<void(const Network::MeetingReservationInfo&)>;

  // ---- set on the template ----
  Engine::Ref<Engine::Text> _reservationTitlte, _reservationLocation, _reservationTime;

  ReservationCell() = default;
  ReservationCell(const ReservationCell& other) = default;

  const Network::MeetingReservationInfo& Info() const { return _info; }

  void Init(const Network::MeetingReservationInfo& info);
  void SetDetailAction(OnInfo action) { _onClickDetailBtnAction = std::move(action); }
  void OnClickDetailBtn();

  static void BuildTemplate(Engine::GameObject& root);

 private:
  OnInfo _onClickDetailBtnAction;
  Network::MeetingReservationInfo _info;
};

}  // namespace Plimora
