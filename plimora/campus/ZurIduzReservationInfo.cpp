/*
 * Builds the table of meeting room plans in code and registers that builder under the asset's
 * path.
 */
#include "plimora/campus/ZurIduzReservationInfo.h"

#include "engine/assets/DataAssetBuilders.h"
#include "plimora/ui/UISkin.h"

namespace Plimora {
namespace {

ZurIduzMeetRoomInfo Room(std::string number, int chairs, int tvs, Engine::Vector2 at) {
  ZurIduzMeetRoomInfo room;
  room._meetingRoomNo = std::move(number);
  room._chairCnt = chairs;
  room._tvCnt = tvs;
  // The chairs set the limit: a room with 8 chairs takes at most 8 users.
  room._maxUserCnt = chairs;
  room._anchoredPosition = at;
  return room;
}

}  // namespace

// Room numbers are the first words of the catalogue's room names (the dev profile's meetingrooms.json).
std::shared_ptr<ZurIduzReservationInfo> ZurIduzReservationInfo::MakeShipped() {
  auto info = std::make_shared<ZurIduzReservationInfo>();
  const std::string plan(UI::UISkin::kPanelFrame);
  // Each entry is floor, module, rooms, plan picture. Room numbers repeat, as "3" does on floors 3
  // and 5, so a number identifies a room only together with its floor.
  info->_reservationInfos = {
      {3, 2, {Room("3", 8, 1, {-180, 60}), Room("5", 4, 0, {160, 60})}, plan},
      {3, 4, {Room("1", 6, 1, {-200, 80}), Room("2", 10, 1, {0, 80}), Room("7", 4, 0, {200, -80})}, plan},
      {5, 1, {Room("3", 30, 2, {0, 0})}, plan},
  };
  return info;
}

void ZurIduzReservationInfo::Register() {
  Engine::DataAssetBuilders::Register(kPath, [] { return MakeShipped(); });
}

}  // namespace Plimora
