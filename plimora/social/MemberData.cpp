/*
 * Builds member records from a user, a friend or plain texts, setting the family type code to an
 * empty text each time.
 */
#include "plimora/social/MemberData.h"

#include <utility>

#include "plimora/core/UserManager.h"
#include "plimora/social/FriendData.h"

namespace Plimora {

MemberData::MemberData(const UserInfo& user)
    : userSeqNo(user.UserSeqNo),
      nickname(user.Nickname),
      phoneNo(user.PhoneNo),
      profileImageFilePath(user.ProfileImageFilePath),
      familyUserTypeCode(std::string()) {}

MemberData::MemberData(const FriendData& data)
    : userSeqNo(data.userSeqNo),
      nickname(data.nickname),
      phoneNo(data.phoneNo),
      profileImageFilePath(data.profileImageFilePath),
      familyUserTypeCode(std::string()) {}

// The user and phone numbers become present but empty texts, not missing values.
MemberData::MemberData(std::string nickname, std::string profileImagePath)
    : MemberData(std::string(), std::string(), std::move(nickname), std::move(profileImagePath)) {}

// Takes the phone number before the nickname; all four are plain strings, so swapped arguments
// would still compile.
MemberData::MemberData(std::string userSeqNo, std::string phoneNo, std::string nickname, std::string profileImagePath)
    : userSeqNo(std::move(userSeqNo)),
      nickname(std::move(nickname)),
      phoneNo(std::move(phoneNo)),
      profileImageFilePath(std::move(profileImagePath)),
      familyUserTypeCode(std::string()) {}

}  // namespace Plimora
