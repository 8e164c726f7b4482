/*
 * Builds one day's fixed slot table and then only flips flags of keys it already holds, so an
 * unknown time changes nothing.
 */
#include "plimora/campus/ZurIduzMeetRoomInfo.h"

namespace Plimora {

ZurIduzMeetRoomInfo::ReservationInfoTemp::ReservationInfoTemp() {
  // The end is included, so 1080 yields "18:00"; 570 yields "9:30", with no leading zero.
  for (int minutes = 9 * 60; minutes <= 18 * 60; minutes += 30)
    _reservationDict[std::to_string(minutes / 60) + ":" + (minutes % 60 ? "30" : "00")] = false;
}

void ZurIduzMeetRoomInfo::ReservationInfoTemp::ReserveTo(const std::string& targetTime) {
  const auto at = _reservationDict.find(targetTime);
  if (at != _reservationDict.end() && !at->second) at->second = true;
}

void ZurIduzMeetRoomInfo::ReservationInfoTemp::RemoveReservation(const std::string& targetTime) {
  const auto at = _reservationDict.find(targetTime);
  if (at != _reservationDict.end() && at->second) at->second = false;
}

}  // namespace Plimora
