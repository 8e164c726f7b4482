// FriendData: a friend record of the friend lists. So far the fields the known-user
// cache reads; the friend screens add theirs with the social features' own work. A plain record
// read by the JSON reader; any thread.
#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace Plimora {

struct FriendData {
  std::optional<std::string> userSeqNo;
  std::optional<std::string> nickname;
  std::optional<std::string> phoneNo;
  std::optional<std::string> profileImageFilePath;
};
PLIMORA_JSON_RECORD(FriendData, userSeqNo, nickname, phoneNo, profileImageFilePath)

}  // namespace Plimora
