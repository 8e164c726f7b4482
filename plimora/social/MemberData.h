// MemberData: a member record of the family lists, also the generic member record of the memo
// receivers, the chat lists and the campus organisation lists. The field names are the JSON keys of
// the backend's family replies. A plain record read by the JSON reader; any thread.
#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace Plimora {

struct FriendData;
struct UserInfo;

struct MemberData {
  std::optional<std::string> userSeqNo;
  std::optional<std::string> nickname;
  // Encrypted with the backend's field cipher; screens decrypt it only to show it masked.
  std::optional<std::string> phoneNo;
  std::optional<std::string> profileImageFilePath;
  bool isOnline = false;
  // The role in the family: "0501" host, "0502" member, "0503" invited (MemberManager::*_CODE).
  std::optional<std::string> familyUserTypeCode;
  // "Y" when the user's town is open to visitors.
  std::optional<std::string> userTownOpenYn;

  MemberData() = default;
  explicit MemberData(const UserInfo& user);
  explicit MemberData(const FriendData& data);
  MemberData(std::string nickname, std::string profileImagePath);
  MemberData(std::string userSeqNo, std::string phoneNo, std::string nickname, std::string profileImagePath);
};
PLIMORA_JSON_RECORD(MemberData, userSeqNo, nickname, phoneNo, profileImageFilePath, isOnline, familyUserTypeCode,
                    userTownOpenYn)

}  // namespace Plimora
