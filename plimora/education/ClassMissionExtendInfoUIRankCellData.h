// ClassMissionExtendInfoUIRankCellData: one row of a class mission's ranking: the participant (id =
// user number, name = user name), the completion time text as the label, the rank from 1, whether the
// row is the teacher's, the profile picture's address and the participant's status code. A plain
// model shared by the ranking panel and its row; main thread only.
#pragma once

#include <string>

#include "plimora/ui/ImageItemData.h"

namespace Plimora {

class ClassMissionExtendInfoUIRankCellData : public UI::ImageItemData {
 public:
  int rank = 0;
  bool isTeacher = false;
  std::string profileImageFilePath;
  std::string statusCode;

  using UI::ImageItemData::ImageItemData;
};

}  // namespace Plimora
