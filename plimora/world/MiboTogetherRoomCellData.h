// MiboTogetherRoomCellData: the model of one meeting in the together-room list: the host (id), the
// host's nickname (name) and picture (icon address), the meeting's name (label) and the host town's
// flags. A plain object shared by the list and its cells; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plimora/backend/MultiPlayRecords.h"
#include "plimora/ui/ImageItemData.h"

namespace Plimora {

class MiboTogetherRoomCellData : public UI::ImageItemData {
 public:
  bool userTownOpenYn = false;
  bool userTownEditYn = false;
  bool myDataYn = false;

  std::int32_t UserSeqNo() const { return id; }
  const std::string& UserNickname() const { return name; }
  const std::string& UserProfileImage() const { return iconURL; }
  const std::string& RoomName() const { return label; }

  static std::shared_ptr<MiboTogetherRoomCellData> From(const Network::ResGetGroupRoomListByPage::GroupRoom& room) {
    auto model = std::make_shared<MiboTogetherRoomCellData>();
    model->id = room.userSeqNo;
    model->name = room.userNickname.value_or("");
    model->iconURL = room.userProfileImage.value_or("");
    model->label = room.groupRoomName.value_or("");
    model->userTownOpenYn = room.userTownOpenYn == 'Y';
    model->userTownEditYn = room.userTownEditYn == 'Y';
    model->myDataYn = room.myDataYn == 'Y';
    return model;
  }
};

}  // namespace Plimora
