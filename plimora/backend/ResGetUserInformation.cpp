/*
 * Gives the contact text shown for a user. The account type code picks the field, Decrypt turns it
 * into clear text, and the phone number alone is masked afterwards.
 */
#include "plimora/backend/ResGetUserInformation.h"

#include "engine/core/Log.h"
#include "plimora/backend/DecimalText.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/core/Utility.h"
#include "plimora/lobby/UserAccountTypeCodes.h"

namespace Plimora::Network {
namespace {

std::string Decrypt(const OptionalText& aesText, const char* what) {
  // An absent text is passed on as an empty one, which AesDecrypt answers with an empty text and
  // no error, so a missing field logs nothing.
  Engine::Result<std::string> clear =
      StringUtility::AesDecrypt(aesText.value_or(std::string()), StringUtility::DEFAULT_AES_KEY());
  if (clear) return std::move(*clear);
  Engine::Debug::LogError(std::string("[ResGetUserInformation] the ") + what + " does not decrypt: " +
                          clear.status().ToString());
  return std::string();
}

}  // namespace

std::string ResGetUserInformation::GetPhoneNumHideFormatOrAccount() const {
  // An absent or empty code is ruled out before parsing and falls through to the phone number, as
  // does any code other than ID.
  const bool idAccount = userAccountTypeCode && !userAccountTypeCode->empty() &&
                         DecimalText::Parse(userAccountTypeCode) == static_cast<int>(UserAccountTypeCodes::ID);
  if (idAccount) return Decrypt(account, "account id");
  return Utility::ConvertToPhoneNumHideFormat(Decrypt(phoneNo, "phone number"));
}

}  // namespace Plimora::Network
