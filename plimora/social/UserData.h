// Plimora::UserData: the small user record of the social features (user search, visits, guests),
// not the session record Network::UserData. So far the fields the known-user cache reads; the online
// flag and the rest come with the social features' own work. A plain record; any thread.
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
};
PLIMORA_JSON_RECORD(UserData, userSeqNo, phoneNo, nickname, profileImageFilePath)

}  // namespace Plimora
