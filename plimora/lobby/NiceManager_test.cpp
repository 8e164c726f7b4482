/*
 * Checks key derivation, the signed page request and the handling of the page's return against
 * fixed vectors and a scripted backend. Token, Guardian and Sealed build both sides of the
 * exchange: a token reply, a result record, and that record encrypted under keys derived from the
 * token. The key and cipher tests call static helpers alone, while the fixture tests go through
 * the shared instance, where the request built first decides which request number a later result
 * must carry.
 */
#include "plimora/lobby/NiceManager.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/net/UrlEncoding.h"
#include "plimora/backend/NetworkManagerSessionTesting.h"
#include "plimora/core/AppSettings.h"

namespace Plimora {
namespace {

using Network::Reply;

// The three parameters are the fields the keys are derived from; the site code and version id are
// fixed. The version id holds '+' and '/' so that the URL test sees them escaped, as ver%2B1%2F2.
NiceManager::GetAuthenticationTokenResult Token(const std::string& reqDtim, const std::string& reqNo,
                                                const std::string& tokenVal) {
  NiceManager::GetAuthenticationTokenResult token;
  token.req_dtim = reqDtim;
  token.req_no = reqNo;
  token.authToken_data.dataBody.token_val = tokenVal;
  token.authToken_data.dataBody.site_code = "BV123";
  token.authToken_data.dataBody.token_version_id = "ver+1/2";
  return token;
}

// The plain name is set to "unused" so that a test can tell that the kept name was taken from the
// percent-encoded utf8_name instead.
NiceManager::ResponseData Guardian(const std::string& requestNo) {
  NiceManager::ResponseData result;
  result.requestno = requestNo;
  result.name = "unused";
  result.utf8_name = "%EB%B3%B4%ED%98%B8%EC%9E%90";
  result.mobile_no = "01099998888";
  result.gender = "1";
  result.birthdate = "19800101";
  return result;
}

// Encrypts the record's JSON as the page would, so a result is readable only with the same key and
// iv.
std::string Sealed(const NiceManager::ResponseData& result, const NiceManager::SymmetricKey& keys) {
  return NiceManager::GenerateChipBase64Data(Engine::Json::ToJson(result), keys.key, keys.iv);
}

TEST(NiceManagerKeys, DeriveFromTheTrimmedTokenFields) {
  // SHA-256 of "20261228093000REQ1tokenvalue" in Base64, cut as the page expects.
  const NiceManager::SymmetricKey keys = NiceManager::GenerateSymmetricKey(Token(" 20261228093000", "REQ1 ", "\ttokenvalue"));
  // The Base64 text of the hash has 44 characters. The key is its first 16, the iv its last 16 and
  // the HMAC key its first 32, so the last two overlap in characters 28 to 31, the "GwWc" seen in
  // both.
  EXPECT_EQ(keys.key, "280o8V18C4VoBygc");
  EXPECT_EQ(keys.iv, "GwWcBjMmjZJ8n4Y=");
  EXPECT_EQ(keys.hmacKey, "280e1N14W6YsKude8w93PHJEZ5OgWcNa");
  // Another request number alone changes the key, so keys belong to one request and can't be
  // reused for the next.
  EXPECT_NE(NiceManager::GenerateSymmetricKey(Token("20261228093000", "REQ2", "tokenvalue")).key, keys.key);
}

TEST(NiceManagerKeys, TheCipherHelpersNameTheMissingArgument) {
  // Sixteen bytes suit AES-128 as key and as iv, which leaves the empty argument as the one thing
  // wrong in each case.
  const Engine::Bytes k(16, 'k');
  const Engine::ByteSpan none;
  struct Case {
    std::function<void()> call;
    const char* name;
  };
  // The names are compared with their case: encryption reports "key" and "iv", decryption "Key"
  // and "IV".
  const Case cases[] = {
      {[&] { NiceManager::EncryptStringToBytes_Aes("", k, k); }, "plainText"},
      {[&] { NiceManager::EncryptStringToBytes_Aes("x", none, k); }, "key"},
      {[&] { NiceManager::EncryptStringToBytes_Aes("x", k, none); }, "iv"},
      {[&] { NiceManager::DecryptStringFromBytes_Aes(none, k, k); }, "cipherText"},
      {[&] { NiceManager::DecryptStringFromBytes_Aes(k, none, k); }, "Key"},
      {[&] { NiceManager::DecryptStringFromBytes_Aes(k, k, none); }, "IV"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      // Reached when the call returns without throwing; an exception of another type passes the
      // catch and fails the test too.
      ADD_FAILURE() << c.name << " accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), std::string("argument missing: ") + c.name);
    }
  }
}

class NiceManagerTest : public Network::NetworkManagerSessionTest {
 protected:
  NiceManager& Nice() { return *NiceManager::Instance(); }
};

TEST_F(NiceManagerTest, ThePageRequestIsTheFixedFieldOrderEncryptedAndSignedUnderTheTokensKeys) {
  const auto token = Token("20261228093000", "REQ1", "tokenvalue");
  const std::string url = Nice().RequestValidation(token, NiceManager::GenerateSymmetricKey(token));
  // enc_data is AES-128-CBC of
  // {"requestno":"REQ1","returnurl":"uniwebview://getdata?","sitecode":"BV123","authtype":"","mobilceco":"",
  //  "methodtype":"get","popupyn":"N","receivedata":""}
  // and integrity_value its HMAC-SHA256, both made with openssl for this test.
  EXPECT_EQ(url, AppSettings::Current().identityPageUrl +
                     "/CheckPlusSafeModel/service.cb?m=checkplusSerivce&token_version_id=ver%2B1%2F2&enc_data="
                     "3xYB%2F6sces4oYP7YGD4Hs1s0XoOS%2F%2Fobgl8%2F78o8zZqb9tI8t2tUFguN82rc1V9FuXP9KjPRq16d8tEUwqvnKnl4"
                     "FVvoLAXgYPdcbLHMOacF8WGm5c1zTtuqqA7SXY4hwcPMxDAGEysAM21mRp7%2Fc%2BMsKbuTw2hWkwNfreMKSphBWXTqoOnHAE"
                     "uqVTSP%2F9WDPVCY2wqBFYonFWTLSL2P0w%3D%3D&integrity_value=OyO4TCf9ePrVk029tPvyEZIgP9fQBmAfP5J16zWA63U%3D");
}

TEST_F(NiceManagerTest, FromTheBackendsTokenToTheGuardianRecordThroughThePagesReturn) {
  // The reply carries the same three key fields as the Token call below, so the test can derive
  // the manager's keys without asking it for them.
  backend.Script("PhoneAuthentication/GetAuthenticationToken",
                 Reply::Envelope(200, "ok",
                                 {{"authToken_data",
                                   {{"dataHeader", {{"gW_RSLT_CD", "1200"}, {"gW_RSLT_MSG", "ok"}, {"cntY_CD", "KR"}}},
                                    {"dataBody",
                                     {{"site_code", "BV123"}, {"token_version_id", "ver+1/2"}, {"token_val", "tokenvalue"}}}}},
                                  {"req_dtim", "20261228093000"},
                                  {"req_no", "REQ7"}}));
  int successes = 0;
  Nice().StartPhoneAuth([&] { ++successes; });
  const NiceManager::SymmetricKey keys = NiceManager::GenerateSymmetricKey(Token("20261228093000", "REQ7", "tokenvalue"));
  // Base64 can contain '+', '/' and '=', so the cipher text is escaped before it becomes a query
  // value.
  auto returnOf = [&](const NiceManager::ResponseData& result) {
    return std::string(NiceManager::kReturnUrl) + "enc_data=" + Engine::UrlEncoding::EscapeQueryValue(Sealed(result, keys));
  };
  // Waits for the request to reach the backend first, so a failure here is told apart from a
  // refused return below.
  ASSERT_TRUE(TickUntil([&] { return !backend.Requests("PhoneAuthentication/GetAuthenticationToken").empty(); }));
  // The return is refused until the token has come and the request is built.
  ASSERT_TRUE(TickUntil([&] { return Nice().OnWebviewReturn(returnOf(Guardian("REQ7"))); }));
  EXPECT_EQ(successes, 1);
  ASSERT_TRUE(Nice().DeputyData());
  EXPECT_EQ(Nice().DeputyData()->name, "보호자");
  EXPECT_EQ(Nice().DeputyData()->mobile_no, "01099998888");
  EXPECT_FALSE(Nice().OnWebviewReturn(returnOf(Guardian("REQ7")))) << "no request is pending any more";
}

// Here the request is built directly, without a scripted token reply; StartPhoneAuth supplies the
// success callback.
TEST_F(NiceManagerTest, OnlyAResultOfTheRequestSentIsKept) {
  const auto token = Token("20261228093000", "REQ1", "tokenvalue");
  const NiceManager::SymmetricKey keys = NiceManager::GenerateSymmetricKey(token);
  int successes = 0;
  Nice().StartPhoneAuth([&] { ++successes; });
  Nice().RequestValidation(token, keys);
  // This result decrypts correctly but names REQ0 while REQ1 was sent, so it is turned down with
  // false and nothing is stored.
  EXPECT_FALSE(Nice().DecryptEncData(keys.key, keys.iv, Sealed(Guardian("REQ0"), keys)));
  // Sixteen unpadded Base64 characters give 12 bytes, less than one AES block, so decryption
  // throws instead of returning false.
  EXPECT_ANY_THROW(Nice().DecryptEncData(keys.key, keys.iv, "bm90IGEgY2lwaGVy"));
  EXPECT_FALSE(Nice().DeputyData());
  EXPECT_EQ(successes, 0);
  // Neither failure above used up the pending request: the matching result is still accepted.
  EXPECT_TRUE(Nice().DecryptEncData(keys.key, keys.iv, Sealed(Guardian("REQ1"), keys)));
  EXPECT_EQ(successes, 1);
  Nice().ClearDeputyData();
  EXPECT_FALSE(Nice().DeputyData());
}

}  // namespace
}  // namespace Plimora
