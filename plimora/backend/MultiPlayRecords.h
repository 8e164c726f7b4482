// The records of the group room and multiplay room endpoints: a page of open group rooms and the
// rooms of a shared space. Plain records read by the JSON reader; any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/backend/TextChar.h"

namespace Plimora::Network {

struct ResGetGroupRoomListByPage {
  struct GroupRoom {
    std::int32_t userSeqNo = 0;  // the host
    OptionalText userNickname;
    OptionalText userProfileImage;
    OptionalText groupRoomName;
    TextChar userTownOpenYn;  // both town flags go to the visit-town button
    TextChar userTownEditYn;  // 'Y': the host is editing the town now
    TextChar myDataYn;        // 'Y': the asking user's own room
  };

  std::int32_t totalItemCount = 0;
  std::int32_t totalPageCount = 0;
  std::int32_t itemCountPage = 0;
  std::int32_t pageNo = 0;
  std::vector<GroupRoom> groupRoomList;
};
PLIMORA_JSON_RECORD(ResGetGroupRoomListByPage::GroupRoom, userSeqNo, userNickname, userProfileImage, groupRoomName,
                    userTownOpenYn, userTownEditYn, myDataYn)
PLIMORA_JSON_RECORD(ResGetGroupRoomListByPage, totalItemCount, totalPageCount, itemCountPage, pageNo, groupRoomList)

struct ResGetMultiPlayRoomList {
  struct RoomList {
    std::int32_t roomSeqNo = 0;
    OptionalText roomName;
    OptionalText roomImageFilePath;
  };

  std::int32_t spaceSeqNo = 0;
  OptionalText spaceName;
  OptionalText spaceCode;
  OptionalText spaceCodeName;
  std::int32_t roomMaxCount = 0;
  std::int32_t roomCapacityCount = 0;
  std::vector<RoomList> roomList;
};
PLIMORA_JSON_RECORD(ResGetMultiPlayRoomList::RoomList, roomSeqNo, roomName, roomImageFilePath)
PLIMORA_JSON_RECORD(ResGetMultiPlayRoomList, spaceSeqNo, spaceName, spaceCode, spaceCodeName, roomMaxCount,
                    roomCapacityCount, roomList)

}  // namespace Plimora::Network
