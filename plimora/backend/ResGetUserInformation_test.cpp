/*
 * Checks which contact text is shown for each account type and what is shown when there is nothing
 * readable. The inputs are encrypted with the default key, as GetPhoneNumHideFormatOrAccount
 * expects them.
 */
#include "plimora/backend/ResGetUserInformation.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "plimora/backend/BackendTesting.h"
#include "plimora/backend/StringUtility.h"

namespace Plimora::Network {
namespace {

class ResGetUserInformationTest : public BackendTest {
 protected:
  // Dereferences the result unchecked, so a key text and a salt must be configured before it is
  // called.
  static std::string Aes(const std::string& clear) {
    return *StringUtility::AesEncrypt(clear, StringUtility::DEFAULT_AES_KEY());
  }
};

TEST_F(ResGetUserInformationTest, AnIdAccountShowsItsIdAndAnyOtherItsMaskedPhone) {
  struct Case {
    OptionalText accountType;
    const char* shown;
  };
  // Only 7702 selects the id. In the masked form of 01012345678 the sixth to eighth digits, 345,
  // become stars.
  const Case cases[] = {{"7702", "friend01"}, {"7701", "010-12**-*678"}, {"", "010-12**-*678"},
                        {std::nullopt, "010-12**-*678"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.accountType.value_or("(null)"));
    ResGetUserInformation user;
    user.userAccountTypeCode = c.accountType;
    user.account = Aes("friend01");
    user.phoneNo = Aes("01012345678");
    EXPECT_EQ(user.GetPhoneNumHideFormatOrAccount(), c.shown);
  }
}

TEST_F(ResGetUserInformationTest, AContactThatDoesNotDecryptShowsNothingAndLogsWithoutIt) {
  ResGetUserInformation user;
  user.userAccountTypeCode = "7702";
  user.account = "not base64!";
  Engine::LogCapture log;
  EXPECT_EQ(user.GetPhoneNumHideFormatOrAccount(), "");
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "account id does not decrypt"));
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "not base64!"));
  user.userAccountTypeCode = "7701";
  // An absent phone number counts as empty, and masking an empty text must add no stars or dashes.
  user.phoneNo = std::nullopt;
  EXPECT_EQ(user.GetPhoneNumHideFormatOrAccount(), "");
}

}  // namespace
}  // namespace Plimora::Network
