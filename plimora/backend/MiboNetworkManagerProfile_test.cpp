#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManagerTesting.h"
#include "plimora/backend/NetworkException.h"

namespace Plimora::Network {
namespace {

using Engine::LogType;

class ProfileOperationsTest : public MiboNetworkManagerTest {
 protected:
  void SetUp() override {
    MiboNetworkManagerTest::SetUp();
    SignIn();
    ServeTestKeys();
  }
  // The phone the last older-style key was fetched for.
  void ExpectPhoneKeyFetchedFor(const std::string& phone) {
    auto fetch = backend.LastRequest("Account/GetPublicKey");
    ASSERT_TRUE(fetch);
    ExpectForm(*fetch, {{"phoneNo", phone, Wire::Aes}});
    EXPECT_EQ(fetch->BearerToken(), "");
  }
};

const nlohmann::ordered_json kSchool = {{"schoolId", "S100"}, {"schoolName", "푸른초등학교"}, {"schoolTypeCode", "2"}};

TEST_F(ProfileOperationsTest, EveryOperationPostsItsFieldsInOrderAndReadsItsReply) {
  const std::string phone = "01055556666";
  const std::vector<OperationCase> cases = {
      {"Account/SetPassword", Reply::Envelope(200, "ok"), true,
       {{"phoneNo", phone, Wire::Aes}, {"newPassword", "new12#", Wire::Rsa}, {"currentPassword", "old12#", Wire::Rsa}},
       [&] {
         EXPECT_TRUE(Await(Client().SetPassword({phone, "old12#", "new12#"})));
         ExpectPhoneKeyFetchedFor(phone);
       }},
      {"Account/SetPassword", Reply::Envelope(200, "ok"), true,
       {{"phoneNo", phone, Wire::Aes}, {"newPassword", "new12#", Wire::Rsa}},
       [&] { EXPECT_TRUE(Await(Client().SetPassword({phone, "", "new12#"}))); }},
      {"Account/SetPasswordV2", Reply::Envelope(200, "ok"), true,
       {{"uuid", "key-4309"}, {"phoneNo", phone, Wire::Aes}, {"newPassword", "new12#", Wire::Rsa},
        {"validationNo", "654321"}, {"userAccountTypeCode", "7702"}, {"account", "devuser01", Wire::Aes}},
       [&] { EXPECT_TRUE(Await(Client().SetPasswordV2({phone, "new12#", "654321", "7702", "devuser01"}))); }},
      // A phone account has no id: "account" still goes, empty.
      {"Account/SetPasswordV2", Reply::Envelope(200, "ok"), true,
       {{"uuid", "key-4309"}, {"phoneNo", phone, Wire::Aes}, {"newPassword", "new12#", Wire::Rsa},
        {"validationNo", "654321"}, {"userAccountTypeCode", "7701"}, {"account", ""}},
       [&] { EXPECT_TRUE(Await(Client().SetPasswordV2({phone, "new12#", "654321", "7701", {}}))); }},
      {"Account/UpdatePassword", Reply::Envelope(200, "ok"), true,
       {{"uuid", "key-4307"}, {"currentPassword", "old12#", Wire::Rsa}, {"newPassword", "new12#", Wire::Rsa}},
       [&] { EXPECT_TRUE(Await(Client().UpdatePassword({"old12#", "new12#"}))); }},
      {"Account/VerifyPassword", Reply::Envelope(200, "ok"), true,
       {{"phoneNo", phone, Wire::Aes}, {"password", "pw12#", Wire::Rsa}},
       [&] {
         EXPECT_TRUE(Await(Client().VerifyPassword({phone, "pw12#"})));
         ExpectPhoneKeyFetchedFor(phone);
       }},
      {"Account/VerifyPasswordV2", Reply::Envelope(200, "ok"), true,
       {{"uuid", "key-4306"}, {"password", "pw12#", Wire::Rsa}, {"usageCode", "4306"}},
       [&] { EXPECT_TRUE(Await(Client().VerifyPasswordV2({"pw12#", UsageCodes::UserCancellation}))); }},
      {"Account/CheckVerifiedPassword", Reply::Envelope(200, "ok"), true, {{"usageCode", "4312"}},
       [&] { EXPECT_TRUE(Await(Client().CheckVerifiedPassword(UsageCodes::UpdateAccount))); }},
      {"Account/SetPhoneNo", Reply::Envelope(200, "ok"), true, {{"userSeqNo", "1001"}, {"phoneNo", phone, Wire::Aes}},
       [&] {
         EXPECT_TRUE(Await(Client().SetPhoneNo({phone, "111111"})));
         EXPECT_EQ(User().DecryptedPhoneNo(), phone);
       }},
      {"Account/SetPhoneNoV2", Reply::Envelope(200, "ok"), true,
       {{"userSeqNo", "1001"}, {"phoneNo", "01099990000", Wire::Aes}, {"validationNo", "222222"}},
       [&] {
         EXPECT_TRUE(Await(Client().SetPhoneNoV2({"01099990000", "222222"})));
         EXPECT_EQ(User().phoneNo(), *StringUtility::AesEncrypt("01099990000", StringUtility::DEFAULT_AES_KEY()));
       }},
      {"Account/UserCancellation", Reply::Envelope(200, "ok"), true, {{"userSeqNo", "1001"}},
       [&] { EXPECT_TRUE(Await(Client().UserCancellation())); }},
      {"Account/UserCancellationV2", Reply::Envelope(200, "ok"), true,
       {{"uuid", "key-4306"}, {"currentPassword", "pw12#", Wire::Rsa}},
       [&] {
         EXPECT_TRUE(Await(Client().UserCancellationV2("pw12#")));
         EXPECT_TRUE(User().IsSignIn()) << "ending the session is the caller's step";
       }},
      {"Account/SetNickname", Reply::Envelope(200, "ok"), true, {{"userSeqNo", "1001"}, {"nickname", "새이름"}},
       [&] {
         EXPECT_TRUE(Await(Client().SetNickname("새이름")));
         EXPECT_EQ(User().nickname(), "새이름");
       }},
      {"Account/SetAccount", Reply::Envelope(200, "ok"), true, {{"account", "newid02", Wire::Aes}},
       [&] {
         EXPECT_TRUE(Await(Client().SetAccount("newid02")));
         EXPECT_EQ(User().DecrypytedAccount(), "newid02");
       }},
      {"Account/GetUserInformation",
       Reply::Envelope(200, "ok", {{"userSeqNo", 57}, {"nickname", "친구"}, {"schoolInfo", kSchool}}), true,
       {{"userSeqNo", "57"}},
       [&] {
         std::optional<ResGetUserInformation> user = Await(Client().GetUserInformation({57, "", ""}));
         ASSERT_TRUE(user);
         EXPECT_EQ(user->nickname, "친구");
         ASSERT_TRUE(user->schoolInfo);
         EXPECT_EQ(user->schoolInfo->schoolName, "푸른초등학교");
       }},
      {"Account/SetRecommendUser", Reply::Envelope(200, "ok"), true,
       {{"userSeqNo", "1001"}, {"recommendUserSeqNo", "57"}},
       [&] {
         EXPECT_TRUE(Await(Client().SetRecommendUser(1001, 57)));
         EXPECT_EQ(User().recommendUserSeqNo(), 0) << "the caller records the recommender";
       }},
      {"Account/SetTerms",
       Reply::Envelope(200, "ok", {{"userTermsYn", "Y"}, {"userPersonalInfoYn", "Y"}, {"userMarketingInfoYn", "N"},
                                   {"userMarketingYn", "N"}}),
       true,
       {{"userTermsYn", "Y"}, {"userPersonalInfoYn", "Y"}, {"userMarketingInfoYn", "N"}, {"userMarketingYn", "Y"}},
       [&] {
         std::optional<SetTerms> held = Await(Client().SetTerms({"Y", "Y", "N", "Y"}));
         ASSERT_TRUE(held);
         EXPECT_EQ(held->userMarketingYn, "N") << "the answer is what the server holds";
       }},
      {"Account/SetUserTutorialComplete", Reply::Envelope(200, "ok"), true, {},
       [&] { EXPECT_TRUE(Await(Client().SetUserTutorialComplete())); }},
      {"Account/SetUserStartSpace", Reply::Envelope(200, "ok"), true, {{"userStartSpaceCode", "9502"}},
       [&] { EXPECT_TRUE(Await(Client().SetUserStartSpace(UserStartSpaceCodes::DownTown))); }},
      {"Account/SetUserToSchoolUser",
       Reply::Envelope(200, "ok", {{"userInfo", {{"userSchoolRoleCode", "7802"}, {"userSchoolRoleCodeName", "교사"}}},
                                   {"schoolInfo", kSchool}}),
       true, {{"userSeqNo", "1001"}, {"userShcoolId", "S100"}, {"userShcoolRoleCode", "7802"}},
       [&] {
         std::optional<ResSetUserToSchoolUser> answer = Await(Client().SetUserToSchoolUser("S100", "7802"));
         ASSERT_TRUE(answer);
         EXPECT_EQ(answer->userInfo.userSchoolRoleCodeName, "교사");
         EXPECT_FALSE(User().signInInfo()->schoolInfo) << "the caller copies the school into the session";
       }},
      {"Account/SetSchool",
       Reply::Envelope(200, "ok", {{"userInfo", {{"userSchoolRoleCode", "7802"}}}, {"schoolInfo", kSchool}}), true,
       {{"userShcoolId", "S100"}},
       [&] {
         std::optional<SchoolInfo> school = Await(Client().SetSchool("S100"));
         ASSERT_TRUE(school);
         EXPECT_EQ(school->schoolId, "S100");
       }},
  };
  RunOperations(cases);
}

TEST_F(ProfileOperationsTest, AUserIsLookedUpByExactlyOneKey) {
  struct Case {
    ReqGetUserInformation request;
    SentField sent;
  };
  const Case cases[] = {{{57, "01055556666", "친구"}, {"phoneNo", "01055556666", Wire::Aes}},
                        {{57, "", "친구"}, {"nickname", "친구"}},
                        {{57, "", ""}, {"userSeqNo", "57"}},
                        {{0, "", ""}, {"userSeqNo", "0"}}};
  backend.Script("Account/GetUserInformation", Reply::Envelope(200, "ok", {{"userSeqNo", 57}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent.key + "=" + c.sent.value);
    ASSERT_TRUE(Await(Client().GetUserInformation(c.request)));
    ExpectForm(*backend.LastRequest("Account/GetUserInformation"), {c.sent});
  }
}

TEST_F(ProfileOperationsTest, RefusedChangesLeaveTheSessionAndOnlyCancellationsRaise) {
  const OptionalText phone = User().phoneNo();
  const OptionalText account = User().account();
  backend.Script("Account/SetPhoneNo", Reply::Envelope(10201, "인증번호 오류"));
  backend.Script("Account/SetAccount", Reply::Envelope(10202, "사용중인 아이디"));
  Engine::LogCapture log;
  EXPECT_FALSE(Await(Client().SetPhoneNo({"01099990000", {}})));
  EXPECT_FALSE(Await(Client().SetAccount("taken01")));
  EXPECT_EQ(User().phoneNo(), phone);
  EXPECT_EQ(User().account(), account);
  EXPECT_TRUE(log.Contains(LogType::Error, "[10201] : 인증번호 오류"));

  backend.Script("Account/UserCancellationV2", Reply::Envelope(10109, "가족의 호스트는 회원 탈퇴할 수 없습니다"));
  try {
    Await(Client().UserCancellationV2("pw12#"));
    ADD_FAILURE() << "no NetworkException";
  } catch (const NetworkException& e) {
    EXPECT_EQ(e.code, 10109);
  }
  // No reply at all is no refusal: false, nothing raised.
  backend.Script("Account/UserCancellationV2", Reply::Drop());
  int calledBack = 0;
  EXPECT_FALSE(Await(Client().UserCancellationV2("pw12#", [&](std::exception_ptr) { ++calledBack; })));
  EXPECT_EQ(calledBack, 1);
  EXPECT_TRUE(User().IsSignIn());
}

}  // namespace
}  // namespace Plimora::Network
