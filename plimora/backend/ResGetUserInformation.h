// ResGetUserInformation: a user's public information as the lookup answers it, with the contact
// text shown for that user; and ReqGetUserInformation, the lookup by number, phone or nickname. Phone
// and account id stay the AES texts the server sent. Plain records read by the JSON reader; any
// thread (GetPhoneNumHideFormatOrAccount: once the settings are loaded).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/backend/SchoolInfo.h"

namespace Plimora::Network {

// The caller fills one of the three; a phone number wins, then a nickname, then the number.
struct ReqGetUserInformation {
  std::int32_t userSeqNo = 0;
  std::string phoneNo;
  std::string nickname;
};

struct ResGetUserInformation {
  std::int32_t userSeqNo = 0;
  OptionalText phoneNo;  // AES text
  OptionalText account;  // AES text
  OptionalText nickname;
  OptionalText profileImageFilePath;
  std::int32_t familySeqNo = 0;
  std::int32_t homeSeqNo = 0;
  OptionalText apMacAddress;
  OptionalText userTermsYn;
  OptionalText userPersonalInfoYn;
  OptionalText userMarketingYn;
  OptionalText userAccountTypeCode;
  OptionalText userAccountTypeCodeName;
  OptionalText userSchoolRoleCode;
  OptionalText userSchoolRoleCodeName;
  std::optional<SchoolInfo> schoolInfo;

  // The account id of an id account, else the phone number masked; both decrypted. A text that does
  // not decrypt gives an empty text and an error log that does not show it.
  std::string GetPhoneNumHideFormatOrAccount() const;
};
PLIMORA_JSON_RECORD(ResGetUserInformation, userSeqNo, phoneNo, account, nickname, profileImageFilePath, familySeqNo,
                    homeSeqNo, apMacAddress, userTermsYn, userPersonalInfoYn, userMarketingYn, userAccountTypeCode,
                    userAccountTypeCodeName, userSchoolRoleCode, userSchoolRoleCodeName, schoolInfo)

}  // namespace Plimora::Network
