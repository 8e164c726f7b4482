// UsageCodes: the purposes for which an account operation fetches a public key or re-checks a
// password; sent as decimal text in "usageCode". A plain enumeration.
#pragma once

namespace Plimora::Network {

enum class UsageCodes {
  MissionComplete = 4304,
  IdSign = 4305,
  UserCancellation = 4306,
  UpdatePassword = 4307,
  UpdatePhoneNo = 4308,
  ResetPassword = 4309,
  SignUp = 4310,
  SignIn = 4311,
  UpdateAccount = 4312,
};

}  // namespace Plimora::Network
