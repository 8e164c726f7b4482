// ZurIduzReservationInfo: the data asset "ZurIduz/ReservationInfo": one plan per campus module with
// meeting rooms (floor, module, plan picture and its rooms' icons), which the reservation's detail
// map draws. Built by its registered builder into the default bundle; held by std::shared_ptr; main
// thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "plimora/campus/ZurIduzMeetRoomInfo.h"

namespace Plimora {

struct ZurIduzWorkSpaceInfo {
  int _floorIdx = -1;
  int _moduleIdx = -1;
  std::vector<ZurIduzMeetRoomInfo> _zurIduzMeetRoomInfos;
  std::string _moduleDetailSprite;  // the skin picture of the module's plan

  int FloorIdx() const { return _floorIdx; }
  int ModuleIdx() const { return _moduleIdx; }
  const std::vector<ZurIduzMeetRoomInfo>& MeetRoomInfos() const { return _zurIduzMeetRoomInfos; }
  const std::string& ModuleDetailSprite() const { return _moduleDetailSprite; }
};

class ZurIduzReservationInfo : public Engine::DataAsset {
 public:
  static constexpr const char* kPath = "ZurIduz/ReservationInfo";
  static constexpr const char* kExtension = ".asset";

  std::vector<ZurIduzWorkSpaceInfo> _reservationInfos;

  const std::vector<ZurIduzWorkSpaceInfo>& ReservationInfos() const { return _reservationInfos; }

  // The campus's module plans, as the default bundle ships them.
  static std::shared_ptr<ZurIduzReservationInfo> MakeShipped();
  static void Register();
};

}  // namespace Plimora
