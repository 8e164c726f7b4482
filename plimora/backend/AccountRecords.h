// The request and reply records of the account operations built so far: the sign-in request, the
// public key handed out per use, and the user lookup. Requests carry clear values (the operation
// encrypts what it must); replies are read by the JSON reader. Plain records; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/backend/SchoolInfo.h"

namespace Plimora::Network {

struct ReqSignIn {
  std::string password;
  // "7701" phone account, "7702" id account.
  std::string userAccountTypeCode;
  std::string phoneNo;
  std::string account;
  std::string deviceName;
  std::string deviceTypeCode;
  std::string deviceVersionName;
  std::string appVersionNo;
  std::string appVersionCode;
};

struct ResGetPublicKeyForIdSignUp {
  // An RSA public key in the <RSAKeyValue> XML form.
  OptionalText publicKeyText;
  // The server's name for that key pair, sent back beside the encrypted fields.
  OptionalText uuid;
};
PLIMORA_JSON_RECORD(ResGetPublicKeyForIdSignUp, publicKeyText, uuid)

// The caller fills one of the three.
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
};
PLIMORA_JSON_RECORD(ResGetUserInformation, userSeqNo, phoneNo, account, nickname, profileImageFilePath, familySeqNo,
                    homeSeqNo, apMacAddress, userTermsYn, userPersonalInfoYn, userMarketingYn, userAccountTypeCode,
                    userAccountTypeCodeName, userSchoolRoleCode, userSchoolRoleCodeName, schoolInfo)

}  // namespace Plimora::Network
