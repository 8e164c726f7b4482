// The request and reply records of sign-in, sign-up, the public keys and the account checks.
// Requests carry clear values (the operation encrypts what it must); a request field left null is
// left out of the form. Replies are read by the JSON reader. Plain records; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"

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

// Sign-up of an ordinary account, fields in their declared order. Deputy name, phone and birth date
// are the representative's, set only when the identity check left one.
struct ReqSignUp {
  OptionalText password;
  OptionalText nickname;
  OptionalText userHomeTypeCode;
  OptionalText userTypeCode;
  OptionalText userStatusCode;
  OptionalText fcmToken;
  OptionalText termsYn;
  OptionalText personalInfoYn;
  OptionalText marketingYn;
  OptionalText userAccountTypeCode;
  OptionalText phoneNo;
  OptionalText account;
  OptionalText userMarketingInfoYn;
  OptionalText userAppNo;
  OptionalText userDeputyName;
  OptionalText userDeputyPhoneNo;
  OptionalText userDeputyGenderCode;
  OptionalText userDeputyBirthDate;
  OptionalText deviceTypeCode;
  OptionalText deviceName;
  OptionalText deviceVersionName;
  std::optional<std::int32_t> recommendUserSeqNo;
  OptionalText validationNo;
  OptionalText userSchoolId;
  OptionalText userSchoolRoleCode;
};

struct ReqSignInForEdu {
  OptionalText userAccount;
  OptionalText password;
  OptionalText deviceName;
  OptionalText deviceTypeCode;
  OptionalText deviceVersionName;
};

struct ReqSignUpForEdu {
  OptionalText userAccount;
  OptionalText password;
  OptionalText nickname;
  OptionalText termsYn;
  OptionalText personalInfoYn;
  OptionalText userAppNo;
  OptionalText deviceTypeCode;
  OptionalText deviceName;
  OptionalText deviceVersionName;
  OptionalText userSchoolId;
  OptionalText userSchoolRoleCode;
  OptionalText marketingYn;
  OptionalText userMarketingInfoYn;
};

struct ResGetAccountPhoneNoYn {
  // "Y" when the account id has a phone number registered.
  OptionalText accountPhoneNoYn;
};
PLIMORA_JSON_RECORD(ResGetAccountPhoneNoYn, accountPhoneNoYn)

}  // namespace Plimora::Network
