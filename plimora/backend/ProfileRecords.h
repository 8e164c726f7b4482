// The request and reply records of the password, phone, terms and school operations. Requests carry
// clear values (the operation encrypts what it must); a request field left null is left out of the
// form unless the operation sends it encrypted, when it goes as an empty text. Replies are read by
// the JSON reader. Plain records; any thread.
#pragma once

#include <optional>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/backend/SchoolInfo.h"
#include "plimora/backend/UsageCodes.h"

namespace Plimora::Network {

struct ReqSetPassword {
  OptionalText phoneNo;
  // Sent only when not empty.
  OptionalText currentPassword;
  OptionalText newPassword;
};

// The password reset after the phone validation with SMS kind "1904".
struct ReqSetPasswordV2 {
  OptionalText phoneNo;
  OptionalText newPassword;
  OptionalText validationNo;
  OptionalText userAccountTypeCode;  // "7701" or "7702"
  OptionalText account;              // for "7702"
};

struct ReqUpdatePassword {
  OptionalText currentPassword;
  OptionalText newPassword;
};

struct ReqSetPhoneNo {
  OptionalText phoneNo;
  OptionalText validationNo;  // sent by the second version only
};

struct ReqVerifyPassword {
  OptionalText phoneNo;
  OptionalText password;
};

struct ReqVerifyPasswordV2 {
  OptionalText password;
  UsageCodes usageCode = UsageCodes::UpdatePassword;
};

// Both the request and the answer of the operation of the same name: the agreements, "Y" or "N".
struct SetTerms {
  OptionalText userTermsYn;
  OptionalText userPersonalInfoYn;
  OptionalText userMarketingInfoYn;
  OptionalText userMarketingYn;
};
PLIMORA_JSON_RECORD(SetTerms, userTermsYn, userPersonalInfoYn, userMarketingInfoYn, userMarketingYn)

struct ResSetUserToSchoolUser {
  struct UserInfo {
    OptionalText userSchoolRoleCode;  // "7801" student, "7802" teacher
    OptionalText userSchoolRoleCodeName;
  };

  UserInfo userInfo;
  std::optional<SchoolInfo> schoolInfo;
};
PLIMORA_JSON_RECORD(ResSetUserToSchoolUser::UserInfo, userSchoolRoleCode, userSchoolRoleCodeName)
PLIMORA_JSON_RECORD(ResSetUserToSchoolUser, userInfo, schoolInfo)

}  // namespace Plimora::Network
