/*
 * Checks the session record through its public methods, both signed out and with a made-up sign-in
 * record. Tests that need a record start from SignedIn(), change the fields they are about and
 * hand the result to SetSignInV2Info; later changes to the local copy reach the user only when it
 * is set again. The protected fields are encrypted in the test itself, so clear and stored texts
 * can be compared. The recommender lookups are answered by replies scripted on the fixture's
 * backend, which have to be scripted before the nickname is asked for.
 */
#include "plimora/backend/UserData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "plimora/backend/BackendTesting.h"
#include "plimora/backend/StringUtility.h"

namespace Plimora::Network {
namespace {

using Engine::LogType;

// The baseline has all four agreements answered, with "N" counting as an answer, and leaves
// recommender, phone and school unset. The tests for a missing recommender and a missing school
// depend on those gaps.
ResSignIn SignedIn() {
  ResSignIn info;
  info.userInfo.userSeqNo = 1001;
  info.userInfo.nickname = "개발자";
  info.userInfo.userTermsYn = "Y";
  info.userInfo.userPersonalInfoYn = "Y";
  info.userInfo.userMarketingInfoYn = "Y";
  info.userInfo.userMarketingYn = "N";
  info.userInfo.userAccountTypeCode = "7702";
  info.authInfo.accessToken = "access-1";
  info.authInfo.refreshToken = "refresh-1";
  return info;
}

// The last cipher byte flipped, so the padding no longer checks out (or, rarely, gives garbage).
std::string Tampered(const std::string& base64) {
  // The argument must be valid Base64 of at least one byte, because the decoded result is
  // dereferenced unchecked and back() needs an element.
  Engine::Bytes bytes = *Engine::Base64::Decode(base64);
  // The mask is not zero, so the byte is sure to change: 0x10 becomes 0x4A.
  bytes.back() ^= 0x5A;
  return Engine::Base64::Encode(bytes);
}

class UserDataTest : public BackendTest {};

// The setters run before any record is held and the getters after them, so a setter that created a
// record or kept its value elsewhere would show up below.
TEST_F(UserDataTest, SignedOutEverythingReadsEmptyAndSettersDoNothing) {
  UserData user;
  user.SetNickname("누구");
  user.SetAccessToken("t");
  user.SetRecommendUserSeqNo(57);
  user.SetUserAccountType(UserAccountTypeCodes::Phone);
  EXPECT_FALSE(user.IsSignIn());
  EXPECT_EQ(user.userSeqNo(), 0);
  EXPECT_FALSE(user.accessToken());
  EXPECT_FALSE(user.nickname());
  EXPECT_FALSE(user.UserAccountType());
  EXPECT_EQ(user.recommendUserSeqNo(), 0);
  // No agreement is held here either, yet the answer is false: a signed-out user is not sent to
  // the terms.
  EXPECT_FALSE(user.IsNeedUpdateTerms());
  EXPECT_FALSE(user.userTutorialCompleteYn());
  EXPECT_FALSE(user.DecryptedPhoneNo());
  EXPECT_FALSE(Await(user.GetRecommendUserNickname()));
}

TEST_F(UserDataTest, MarketingFlagsPreferTheRecordAndFallBackToTheLocalOne) {
  struct Case {
    OptionalText recordFlag;
    bool local;
    bool expected;
  };
  // In the last three rows the local flag is the opposite of the expected result, so reading the
  // wrong source fails. The first row has no record flag, and its true can come only from the
  // local one.
  const Case cases[] = {{std::nullopt, true, true}, {"", true, false}, {"Y", false, true}, {"N", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recordFlag.value_or("(null)"));
    UserData user;
    // Set while still signed out, so that only the local flags can take the value; the record that
    // follows brings its own.
    user.SetUserMarketingCollectYn(c.local);
    user.SetUserMarketingReceiveYn(c.local);
    ResSignIn info = SignedIn();
    info.userInfo.userMarketingInfoYn = c.recordFlag;
    info.userInfo.userMarketingYn = c.recordFlag;
    user.SetSignInV2Info(info);
    EXPECT_EQ(user.userMarketingCollectYn(), c.expected);
    EXPECT_EQ(user.userMarketingReceiveYn(), c.expected);
  }
}

TEST_F(UserDataTest, TermsNeedAnUpdateWhenAnyAgreementIsMissing) {
  UserData user;
  ResSignIn info = SignedIn();
  user.SetSignInV2Info(info);
  EXPECT_FALSE(user.IsNeedUpdateTerms());
  // An empty agreement counts as missing, unlike the "N" it replaces.
  info.userInfo.userMarketingYn = "";
  user.SetSignInV2Info(info);
  EXPECT_TRUE(user.IsNeedUpdateTerms());
  // The marketing answer is put back first, so that the null terms agreement alone can cause the
  // next true.
  info.userInfo.userMarketingYn = "N";
  info.userInfo.userTermsYn = std::nullopt;
  user.SetSignInV2Info(info);
  EXPECT_TRUE(user.IsNeedUpdateTerms());
}

TEST_F(UserDataTest, ProtectedFieldsStayCipherTextsAndDecryptOnDemand) {
  UserData user;
  ResSignIn info = SignedIn();
  // An empty text stands for no number, so both phone getters must give null rather than try to
  // decrypt it.
  info.userInfo.phoneNo = "";
  info.userInfo.account = *StringUtility::AesEncrypt("devuser01", StringUtility::DEFAULT_AES_KEY());
  user.SetSignInV2Info(info);
  EXPECT_FALSE(user.phoneNo());
  EXPECT_FALSE(user.DecryptedPhoneNo());
  // account() has to hand back the cipher text unchanged; only the next getter turns it into
  // "devuser01".
  EXPECT_EQ(user.account(), info.userInfo.account);
  EXPECT_EQ(user.DecrypytedAccount(), "devuser01");
}

TEST_F(UserDataTest, ADamagedCipherTextReadsAsNullWithAnErrorThatHidesIt) {
  struct Case {
    const char* name;
    std::string stored;
  };
  const Case cases[] = {
      {"not Base64", "%%phone%%"},
      {"cut short", StringUtility::AesEncrypt("01012345678", StringUtility::DEFAULT_AES_KEY())->substr(0, 24)},
      {"tampered", Tampered(*StringUtility::AesEncrypt("01012345678", StringUtility::DEFAULT_AES_KEY()))},
      {"another key", *StringUtility::AesEncrypt("01012345678", StringUtility::TOKEN_KEY())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserData user;
    ResSignIn info = SignedIn();
    info.userInfo.phoneNo = c.stored;
    user.SetSignInV2Info(info);
    // A fresh capture for each case, started just before the call, so that an error logged for an
    // earlier case cannot satisfy this one.
    Engine::LogCapture log;
    OptionalText clear = user.DecryptedPhoneNo();
    // A wrong key can pass the padding check by chance; then the text is garbage, never the number.
    if (clear) {
      EXPECT_NE(*clear, "01012345678");
    } else {
      EXPECT_TRUE(log.Contains(LogType::Error, "[UserData] the stored phone number does not decrypt"));
    }
    // Whatever the outcome, no log entry may repeat the stored cipher text.
    for (const Engine::LogEntry& entry : log.Entries()) EXPECT_EQ(entry.message.find(c.stored), std::string::npos);
  }
}

TEST_F(UserDataTest, TheAccountTypeIsReadFromItsCode) {
  UserData user;
  ResSignIn info = SignedIn();
  user.SetSignInV2Info(info);
  EXPECT_EQ(user.UserAccountType(), UserAccountTypeCodes::ID);
  user.SetUserAccountType(UserAccountTypeCodes::Phone);
  // The setter writes the enumeration back as its decimal text, the form in which the record holds
  // the code.
  EXPECT_EQ(user.signInInfo()->userInfo.userAccountTypeCode, "7701");
  // The third character is the letter O, not a zero. The whole text has to be a number, so a parse
  // that stopped after "77" and gave a type would fail here.
  info.userInfo.userAccountTypeCode = "77O1";
  user.SetSignInV2Info(info);
  EXPECT_FALSE(user.UserAccountType());
}

TEST_F(UserDataTest, TheRecommendersNicknameIsAskedForOnceAndKept) {
  backend.Script("Account/GetUserInformation", Reply::Envelope(200, "ok", {{"userSeqNo", 57}, {"nickname", "추천인"}}));
  UserData user;
  user.SetSignInV2Info(SignedIn());
  // With the recommender number at 0 the answer is null without a request being sent.
  EXPECT_FALSE(Await(user.GetRecommendUserNickname()));
  EXPECT_TRUE(backend.Requests("Account/GetUserInformation").empty());

  user.SetRecommendUserSeqNo(57);
  EXPECT_EQ(Await(user.GetRecommendUserNickname()), "추천인");
  // The second call must be answered from the kept nickname; the count of one request below proves
  // it.
  EXPECT_EQ(Await(user.GetRecommendUserNickname()), "추천인");
  auto asked = backend.Requests("Account/GetUserInformation");
  // An assertion rather than an expectation, because asked[0] is read next and needs an element.
  ASSERT_EQ(asked.size(), 1u);
  Plimora::Dev::NameValues expected = {{"userSeqNo", "57"}};
  EXPECT_EQ(asked[0].form, expected);
}

TEST_F(UserDataTest, AFailedRecommenderLookupIsNotKept) {
  backend.Script("Account/GetUserInformation", Reply::Envelope(10100, "no such user"));
  UserData user;
  ResSignIn info = SignedIn();
  info.userInfo.recommendUserSeqNo = 57;
  user.SetSignInV2Info(info);
  EXPECT_FALSE(Await(user.GetRecommendUserNickname()));
  // The same user object asks again. Had the failed lookup been remembered, this would still give
  // null in spite of the good reply.
  backend.Script("Account/GetUserInformation", Reply::Envelope(200, "ok", {{"nickname", "추천인"}}));
  EXPECT_EQ(Await(user.GetRecommendUserNickname()), "추천인");
}

TEST_F(UserDataTest, SchoolInfoIsMadeWhenMissing) {
  UserData user;
  user.SetSignInV2Info(SignedIn());
  SchoolInfo school;
  school.schoolId = "S1";
  school.schoolName = "한빛초등학교";
  user.UpdateSchoolInfo(school);
  // Stops the test when no school was made, since the next line dereferences it.
  ASSERT_TRUE(user.signInInfo()->schoolInfo);
  EXPECT_EQ(user.signInInfo()->schoolInfo->schoolName, "한빛초등학교");
}

TEST_F(UserDataTest, ASchoolUserAnswerSetsTheRoleAndTheSchoolItCarries) {
  ResSetUserToSchoolUser answer;
  answer.userInfo.userSchoolRoleCode = "7802";
  answer.userInfo.userSchoolRoleCodeName = "교사";
  // The optional must hold a school before a field of it can be set.
  answer.schoolInfo = SchoolInfo{};
  answer.schoolInfo->schoolId = "S2";

  // The answer carries a role and a school, but neither may bring a record into being for a
  // signed-out user.
  UserData signedOut;
  signedOut.UpdateSchoolUserInfo(answer);
  EXPECT_FALSE(signedOut.signInInfo());

  UserData user;
  user.SetSignInV2Info(SignedIn());
  user.UpdateSchoolUserInfo(answer);
  EXPECT_EQ(user.signInInfo()->userInfo.userSchoolRoleCode, "7802");
  EXPECT_EQ(user.signInInfo()->userInfo.userSchoolRoleCodeName, "교사");
  ASSERT_TRUE(user.signInInfo()->schoolInfo);
  EXPECT_EQ(user.signInInfo()->schoolInfo->schoolId, "S2");

  // An answer without a school changes the role and keeps the school held.
  answer.userInfo.userSchoolRoleCode = "7801";
  // The role changes to "7801" while the school is taken out, so "S2" below can only be the one
  // held from the first answer.
  answer.schoolInfo.reset();
  user.UpdateSchoolUserInfo(answer);
  EXPECT_EQ(user.signInInfo()->userInfo.userSchoolRoleCode, "7801");
  EXPECT_EQ(user.signInInfo()->schoolInfo->schoolId, "S2");
}

}  // namespace
}  // namespace Plimora::Network
