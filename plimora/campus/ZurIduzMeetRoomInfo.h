// ZurIduzMeetRoomInfo: one meeting room of a module plan in the data asset "ZurIduz/ReservationInfo":
// its number (the first word of the catalogue's room name), counts and its icon's place on the plan,
// with a run-time slot table that the reservation screens do not read. Plain value; main thread.
#pragma once

#include <map>
#include <string>

#include "engine/math/Vector2.h"

namespace Plimora {

class ZurIduzMeetRoomInfo {
 public:
  // The 19 half-hour slots of one day, by their start ("9:00" .. "18:00"), taken or not.
  class ReservationInfoTemp {
   public:
    ReservationInfoTemp();
    void ReserveTo(const std::string& targetTime);
    void RemoveReservation(const std::string& targetTime);
    const std::map<std::string, bool>& ReservationDict() const { return _reservationDict; }

   private:
    std::map<std::string, bool> _reservationDict;
  };

  int _chairCnt = 0;
  int _tvCnt = 0;
  std::string _meetingRoomNo;
  int _maxUserCnt = 0;
  Engine::Vector2 _anchoredPosition;

  int ChairCnt() const { return _chairCnt; }
  int TVCnt() const { return _tvCnt; }
  const std::string& MeetingRoomNo() const { return _meetingRoomNo; }
  int MaxUserCnt() const { return _maxUserCnt; }
  Engine::Vector2 AnchoredPosition() const { return _anchoredPosition; }
  void AddReservation(const std::string& /*Date*/) {}

 private:
  std::map<std::string, ReservationInfoTemp> _reservationInfos;
};

}  // namespace Plimora
