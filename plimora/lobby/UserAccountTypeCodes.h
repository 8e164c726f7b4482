// UserAccountTypeCodes: how a user signs in — with a phone number or with an account id. Travels as
// its decimal text ("7701", "7702") in "userAccountTypeCode" fields. A plain enumeration.
#pragma once

namespace Plimora {

enum class UserAccountTypeCodes { Phone = 7701, ID = 7702 };

}  // namespace Plimora
