// FriendData: a friend or friend-request record of the friend lists: who, the request's state
// (MemberManager::FRIEND_*_CODE) and the friend's town. The field names are the JSON keys of the
// backend's friend replies. A plain record read by the JSON reader; any thread.
#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace Plimora {

struct FriendData {
  std::optional<std::string> userSeqNo;
  std::optional<std::string> nickname;
  // Encrypted with the backend's field cipher; screens decrypt it only to show it masked.
  std::optional<std::string> phoneNo;
  std::optional<std::string> profileImageFilePath;
  std::optional<std::string> userFriendStatusCode = std::nullopt;
  // "Y" when the friend's town is open to visitors, and when it is being edited.
  std::optional<std::string> userTownOpenYn = std::nullopt;
  std::optional<std::string> userTownEditYn = std::nullopt;
};
PLIMORA_JSON_RECORD(FriendData, userSeqNo, nickname, phoneNo, profileImageFilePath, userFriendStatusCode,
                    userTownOpenYn, userTownEditYn)

}  // namespace Plimora
