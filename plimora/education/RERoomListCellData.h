// RERoomListCellData: one row of the class list: the class (id), its teacher (name, iconURL, the
// teacher's number), its name (label), its session and its town; myDataYn marks the signed-in
// user's own class. Plain record held by std::shared_ptr; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "plimora/ui/ImageItemData.h"

namespace Plimora {

class RERoomListCellData : public UI::ImageItemData {
 public:
  std::int32_t userSeqNo = 0;
  std::string className;
  std::string classSessionName;
  std::int32_t educationTownSeqNo = 0;
  std::string educationTownName;  // not filled by the list
  std::string educationTownFilePath;
  std::string educationTownSceneName;
  bool myDataYn = false;

  std::int32_t ClassSeqNo() const { return id; }
  const std::string& UserNickname() const { return name; }
  const std::string& UserProfileImage() const { return iconURL; }
  const std::string& RoomName() const { return label; }
};

}  // namespace Plimora
