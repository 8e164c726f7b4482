// MemberData: a family or friend member record of the member lists. So far the fields the known-user
// cache reads; the member screens add theirs with the social features' own work. A plain record
// read by the JSON reader; any thread.
#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace Plimora {

struct MemberData {
  std::optional<std::string> userSeqNo;
  std::optional<std::string> nickname;
  std::optional<std::string> phoneNo;
  std::optional<std::string> profileImageFilePath;
  // The role in the family: "0501" host, "0502" member (MemberManager::ADMIN_CODE, MEMBER_CODE).
  std::optional<std::string> familyUserTypeCode = std::nullopt;
};
PLIMORA_JSON_RECORD(MemberData, userSeqNo, nickname, phoneNo, profileImageFilePath, familyUserTypeCode)

}  // namespace Plimora
