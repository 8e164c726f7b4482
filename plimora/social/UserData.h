// Plimora::UserData: the small user record of the social features (user search, visits, guests,
// the memo alert), not the session record Network::UserData. A plain record; any thread.
#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace Plimora {

struct UserData {
  std::optional<std::string> userSeqNo;
  std::optional<std::string> phoneNo;
  std::optional<std::string> nickname;
  std::optional<std::string> profileImageFilePath;
  bool isOnline = false;
};
PLIMORA_JSON_RECORD(UserData, userSeqNo, phoneNo, nickname, profileImageFilePath, isOnline)

}  // namespace Plimora
