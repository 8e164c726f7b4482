// FriendData: a friend or friend-request record of the friend lists: who, and the request's state
// (MemberManager::FRIEND_*_CODE). A plain record read by the JSON reader; any thread.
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
  std::optional<std::string> userFriendStatusCode = std::nullopt;
};
PLIMORA_JSON_RECORD(FriendData, userSeqNo, nickname, phoneNo, profileImageFilePath, userFriendStatusCode)

}  // namespace Plimora
