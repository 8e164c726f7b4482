/*
 * Tests the naming rule and the rewriting of bodies separately: first a table of keys, then whole
 * bodies passed through Body.
 */
#include "plimora/backend/TraceRedaction.h"

#include <gtest/gtest.h>

namespace Plimora::Network {
namespace {

TEST(TraceRedactionTest, ProtectedKeysAreJudgedByName) {
  struct Case {
    const char* key;
    bool isProtected;
  };
  // "userAccountTypeCode" contains "account", so its row holds only while the suffix exemptions
  // come before the word search. "missionSeqNoEnc" contains none of the words and is matched by
  // its ending.
  const Case cases[] = {
      {"password", true},          {"currentPassword", true},     {"accessToken", true},
      {"refreshToken", true},      {"fcmToken", true},            {"phoneNo", true},
      {"account", true},           {"userAccount", true},         {"userDeputyName", true},
      {"validationNo", true},      {"missionSeqNoEnc", true},     {"apMacAddress", true},
      {"userAccountTypeCode", false}, {"userAccountTypeCodeName", false}, {"nickname", false},
      {"userSeqNo", false},        {"accessTokenExpireAt", false},        {"uuid", false},               {"deviceTypeCode", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(TraceRedaction::IsProtectedKey(c.key), c.isProtected);
  }
}

TEST(TraceRedactionTest, RedactsProtectedMembersAtAnyDepthAndHidesBodiesThatAreNotJson) {
  const std::string body =
      R"({"code":200,"result":{"authInfo":{"accessToken":"t-1","now":"2024"},)"
      R"("list":[{"phoneNo":"p-1","nickname":"별명"}],"userInfo":{"account":null}}})";
  // The comparison is on text, so it also needs the dump to keep the member order and leave the
  // Hangul unescaped.
  EXPECT_EQ(TraceRedaction::Body(body),
            R"({"code":200,"result":{"authInfo":{"accessToken":"<redacted>","now":"2024"},)"
            R"("list":[{"phoneNo":"<redacted>","nickname":"별명"}],"userInfo":{"account":null}}})");
  // The count is 6 bytes for the opening tag, 9 for the text and 7 for the closing tag.
  EXPECT_EQ(TraceRedaction::Body("<html>token=abc</html>"), "(22 bytes, not JSON)");
}

}  // namespace
}  // namespace Plimora::Network
