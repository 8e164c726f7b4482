// ResSignIn: the sign-in record as the server sends it — the user, the tokens, avatar files, town
// counts, coins, pet, new-content flags and school. Account ids and phone numbers stay AES texts
// here (UserData decrypts them for display). A plain record read by the JSON reader; any thread.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/backend/SchoolInfo.h"

namespace Plimora::Network {

// The groups are held by value, so they exist with their defaults before anything is read; only
// schoolInfo can be missing as a whole. Texts are optional, which keeps an absent text apart from
// an empty one. The plain numbers start at 0, so a 0 alone does not tell a sent zero from an
// untouched default.
struct ResSignIn {
  struct UserInfo {
    std::int32_t userSeqNo = 0;
    OptionalText account;
    OptionalText phoneNo;
    OptionalText nickname;
    OptionalText profileImageFilePath;
    std::int32_t familySeqNo = 0;
    std::int32_t homeSeqNo = 0;
    OptionalText userTermsYn;
    OptionalText userPersonalInfoYn;
    // A separate field from userMarketingYn below, which ResGetUserInformation also has while it
    // lacks this one. Both are in the record list, so a value in one says nothing about the other.
    OptionalText userMarketingInfoYn;
    OptionalText userMarketingYn;
    OptionalText userTutorialCompleteYn;
    OptionalText userStartSpaceCode;
    OptionalText userStartSpaceCodeName;
    OptionalText userStatusCode;
    // Optional, unlike the other numbers of this group, so that no user at all stays distinct from
    // the number 0.
    std::optional<std::int32_t> recommendUserSeqNo;
    OptionalText userSchoolRoleCode;
    OptionalText userSchoolRoleCodeName;
    OptionalText userAccountTypeCode;
    OptionalText userAccountTypeCodeName;
    OptionalText registrationDatetime;
  };
  // The same token fields and now as in ResRefresh, whose tokens later replace these; the user
  // number that ResRefresh carries beside them sits in UserInfo here. The expiry times stay
  // unparsed texts.
  struct AuthInfo {
    OptionalText accessToken;
    OptionalText accessTokenExpireAt;
    OptionalText refreshToken;
    OptionalText refreshTokenExpireAt;
    OptionalText now;
  };
  // The five sets are separate members and not an array, because the record list names each one. A
  // further set needs a member here and an entry there.
  struct AvatarInfo {
    OptionalText userAvatarFilePath;
    OptionalText userAvatarSet1FilePath;
    OptionalText userAvatarSet2FilePath;
    OptionalText userAvatarSet3FilePath;
    OptionalText userAvatarSet4FilePath;
    OptionalText userAvatarSet5FilePath;
  };
  struct TownInfo {
    std::int32_t todayVisitCount = 0;
    std::int32_t totalVisitCount = 0;
  };
  struct MCoinInfo {
    std::int32_t userMCoinCount = 0;
  };
  struct PetInfo {
    OptionalText petName;
    OptionalText petTypeCode;
    OptionalText petTypeCodeName;
    OptionalText petTypeCodeValue;
    OptionalText petUsercallName;
    // The Yn flags are kept as the texts received and are not turned into bool, so code that reads
    // one has to handle an absent value as well as the letter.
    OptionalText petInitialTalkYn;
    OptionalText petActiveYn;
    // The four asset numbers are optional, so a pet without such an asset is told by the missing
    // value and not by a 0.
    std::optional<std::int32_t> petCollarAssetSeqNo;
    std::optional<std::int32_t> petCapAssetSeqNo;
    std::optional<std::int32_t> petClothAssetSeqNo;
    std::optional<std::int32_t> petShoesAssetSeqNo;
  };
  struct MessageInfo {
    OptionalText newMessageYn;
  };
  struct FriendInfo {
    // The record list below uses this exact spelling, so the member and its entry can only be
    // renamed together.
    OptionalText newFriendInveiteYn;
    std::int32_t friendCount = 0;
  };
  struct PopupInfo {
    OptionalText newNewsYn;
    OptionalText newGuideYn;
    OptionalText newEventYn;
  };
  struct PushNoticeInfo {
    OptionalText newPushYn;
  };
  struct MiboFeedInfo {
    std::int32_t totalGalleryCount = 0;
    std::int32_t totalFeedbackCount = 0;
  };

  UserInfo userInfo;
  AuthInfo authInfo;
  AvatarInfo avatarInfo;
  TownInfo townInfo;
  MCoinInfo mcoinInfo;
  PetInfo petInfo;
  MessageInfo messageInfo;
  FriendInfo friendInfo;
  PopupInfo popupInfo;
  PushNoticeInfo pushNoticeInfo;
  MiboFeedInfo miboFeedInfo;
  // No value means that there is no school record; a record whose texts are all absent is a
  // different state. Test the optional before reading a field.
  std::optional<SchoolInfo> schoolInfo;
};

// The nested types are listed first and ResSignIn last, since its members are of these types. A
// new field has to be added both to its struct and to the matching list.
PLIMORA_JSON_RECORD(ResSignIn::UserInfo, userSeqNo, account, phoneNo, nickname, profileImageFilePath, familySeqNo,
                    homeSeqNo, userTermsYn, userPersonalInfoYn, userMarketingInfoYn, userMarketingYn,
                    userTutorialCompleteYn, userStartSpaceCode, userStartSpaceCodeName, userStatusCode,
                    recommendUserSeqNo, userSchoolRoleCode, userSchoolRoleCodeName, userAccountTypeCode,
                    userAccountTypeCodeName, registrationDatetime)
PLIMORA_JSON_RECORD(ResSignIn::AuthInfo, accessToken, accessTokenExpireAt, refreshToken, refreshTokenExpireAt, now)
PLIMORA_JSON_RECORD(ResSignIn::AvatarInfo, userAvatarFilePath, userAvatarSet1FilePath, userAvatarSet2FilePath,
                    userAvatarSet3FilePath, userAvatarSet4FilePath, userAvatarSet5FilePath)
PLIMORA_JSON_RECORD(ResSignIn::TownInfo, todayVisitCount, totalVisitCount)
PLIMORA_JSON_RECORD(ResSignIn::MCoinInfo, userMCoinCount)
PLIMORA_JSON_RECORD(ResSignIn::PetInfo, petName, petTypeCode, petTypeCodeName, petTypeCodeValue, petUsercallName,
                    petInitialTalkYn, petActiveYn, petCollarAssetSeqNo, petCapAssetSeqNo, petClothAssetSeqNo,
                    petShoesAssetSeqNo)
PLIMORA_JSON_RECORD(ResSignIn::MessageInfo, newMessageYn)
PLIMORA_JSON_RECORD(ResSignIn::FriendInfo, newFriendInveiteYn, friendCount)
PLIMORA_JSON_RECORD(ResSignIn::PopupInfo, newNewsYn, newGuideYn, newEventYn)
PLIMORA_JSON_RECORD(ResSignIn::PushNoticeInfo, newPushYn)
PLIMORA_JSON_RECORD(ResSignIn::MiboFeedInfo, totalGalleryCount, totalFeedbackCount)
PLIMORA_JSON_RECORD(ResSignIn, userInfo, authInfo, avatarInfo, townInfo, mcoinInfo, petInfo, messageInfo, friendInfo,
                    popupInfo, pushNoticeInfo, miboFeedInfo, schoolInfo)

}  // namespace Plimora::Network
