#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "plimora/backend/NetworkManagerSessionTesting.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/lobby/AuthHelper.h"
#include "plimora/lobby/NiceManager.h"

namespace Plimora {
namespace {

using Network::Reply;
using Network::StringUtility;
using namespace std::chrono_literals;

std::string Aes(const std::string& text) { return *StringUtility::AesEncrypt(text, StringUtility::DEFAULT_AES_KEY()); }

class AuthHelperAccountTest : public Network::NetworkManagerSessionTest {
 protected:
  void SetUp() override {
    Network::NetworkManagerSessionTest::SetUp();
    WriteLocal(HomeJsonManager::TwinHomeJsonFilePath(), "{}");
    ScriptSpaces();
  }
  // Scripts queue per path, so each case starts from these alone: the town and farm created, and
  // the one path given answered with its own reply.
  void ScriptSpaces(const std::string& path = "", const Reply& reply = {}) {
    backend.ClearScripts();
    for (const char* created : {"Space/CreateTown", "MiniGame/CreateFarm"})
      if (created != path) backend.Script(created, Reply::Envelope(200, "ok"));
    if (!path.empty()) backend.Script(path, reply);
  }
  static AuthHelper::SignUpInfo Info(const std::string& id) {
    AuthHelper::SignUpInfo info;
    info.id = id;
    info.password = "newpass01!";
    info.nickname = "새친구";
    info.userMarketingReceive = true;
    return info;
  }
  // A guardian verified through the identity page's own road.
  static void HoldGuardian() {
    NiceManager* nice = NiceManager::Instance();
    NiceManager::GetAuthenticationTokenResult token;
    token.req_dtim = "20261228093000";
    token.req_no = "REQ1";
    token.authToken_data.dataBody.token_val = "tokenvalue";
    const NiceManager::SymmetricKey keys = NiceManager::GenerateSymmetricKey(token);
    nice->RequestValidation(token, keys);
    NiceManager::ResponseData result;
    result.requestno = "REQ1";
    result.utf8_name = "%EB%B3%B4%ED%98%B8%EC%9E%90";
    result.mobile_no = "01099998888";
    result.gender = "1";
    result.birthdate = "19800101";
    ASSERT_TRUE(nice->DecryptEncData(keys.key, keys.iv,
                                     NiceManager::GenerateChipBase64Data(Engine::Json::ToJson(result), keys.key, keys.iv)));
  }
  std::string Sent(const char* path, const char* field) {
    auto request = backend.LastRequest(path);
    return request ? request->Field(field).value_or("") : "<no request>";
  }
};

TEST_F(AuthHelperAccountTest, SignUpSendsTheGuardianOnlyWhileOneIsHeldThenSignsInAndCreatesTheSpaces) {
  struct Case {
    const char* id;
    bool guardian;
  };
  for (const Case& c : {Case{"newadult01", false}, Case{"newchild01", true}}) {
    SCOPED_TRACE(c.id);
    if (c.guardian) HoldGuardian();
    backend.ClearRecorded();
    ASSERT_TRUE(Await(AuthHelper::SignUp(Info(c.id))));
    EXPECT_EQ(Sent("Account/SignUpV3", "userTypeCode"), c.guardian ? "0202" : "0201");
    EXPECT_EQ(Sent("Account/SignUpV3", "userDeputyName"), c.guardian ? Aes("보호자") : "");
    EXPECT_EQ(Sent("Account/SignUpV3", "userDeputyPhoneNo"), c.guardian ? Aes("01099998888") : "");
    EXPECT_EQ(Sent("Account/SignUpV3", "userDeputyGenderCode"), c.guardian ? "1" : "");
    EXPECT_EQ(Sent("Account/SignUpV3", "userDeputyBirthDate"), c.guardian ? Aes("19800101") : "");
    EXPECT_EQ(Sent("Account/SignUpV3", "account"), Aes(c.id));
    EXPECT_EQ(Sent("Account/SignInV3", "account"), Aes(c.id));
    for (const char* path : {"Space/CreateTown", "Space/CreateTwinHome", "MiniGame/CreateFarm"})
      EXPECT_FALSE(backend.Requests(path).empty()) << path;
    EXPECT_EQ(Sent("MiniGame/CreateFarm", "userSeqNo"), Client().UserSeqNo());
    EXPECT_FALSE(NiceManager::Instance()->DeputyData()) << "dropped after the sign-up";
    EXPECT_EQ(AuthHelper::GetKeyAuth()->id, c.id);
    Drain();
  }
}

TEST_F(AuthHelperAccountTest, SignUpCompletesFalseWhenAStepFails) {
  struct Case {
    const char* id;
    const char* path;
    Reply reply;
    bool signsIn;
  };
  const Case cases[] = {
      {"failcase01", "Account/SignUpV3", Reply::HttpError(400, 10102, "taken"), false},
      {"failcase02", "Space/CreateTown", Reply::Envelope(500, "down"), true},
      {"failcase03", "Space/CreateTwinHome", Reply::HttpError(500, 500, "down"), true},
      {"failcase04", "MiniGame/CreateFarm", Reply::HttpError(500, 500, "down"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ScriptSpaces(c.path, c.reply);
    backend.ClearRecorded();
    EXPECT_FALSE(Await(AuthHelper::SignUp(Info(c.id))));
    EXPECT_EQ(backend.Requests("Account/SignInV3").empty(), !c.signsIn);
    Drain();
    ScriptSpaces();
  }
}

TEST_F(AuthHelperAccountTest, AFarmThatNeverAnswersFailsTheSignUpAtTheRequestTimeOut) {
  ScriptSpaces("MiniGame/CreateFarm", Reply::Envelope(200, "ok").WithDelay(60s));
  Engine::Task<bool> signUp = AuthHelper::SignUp(Info("slowfarm01"));
  ASSERT_TRUE(TickUntil([&] { return !backend.Requests("MiniGame/CreateFarm").empty(); }));
  Engine::Time::SetMaximumDeltaTime(30);
  engine.clock().SetFrameStep(30);
  EXPECT_FALSE(Await(signUp));
}

TEST_F(AuthHelperAccountTest, TheRecommenderIsTakenOnlyWhenTheServerAccepts) {
  SignInAndFetch();
  struct Case {
    std::optional<std::int32_t> recommender;
    Reply reply;
    bool expected;
    std::int32_t held;
  };
  const Case cases[] = {{std::nullopt, Reply::Envelope(200, "ok"), false, 0},
                        {7, Reply::Envelope(10100, "no such user"), false, 0},
                        {8, Reply::Envelope(200, "ok"), true, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recommender.value_or(-1));
    backend.ClearScripts();
    backend.Script("Account/SetRecommendUser", c.reply);
    backend.ClearRecorded();
    EXPECT_EQ(Await(AuthHelper::RegistRecommender(c.recommender)), c.expected);
    EXPECT_EQ(backend.Requests("Account/SetRecommendUser").empty(), !c.recommender);
    EXPECT_EQ(User().recommendUserSeqNo(), c.held);
  }
}

TEST_F(AuthHelperAccountTest, AResetPasswordIsStoredForTheNextAutomaticSignIn) {
  backend.Script("Account/SetPasswordV2", Reply::Envelope(200, "ok"));
  using Type = UserAccountTypeCodes;
  for (Type type : {Type::ID, Type::Phone}) {
    ASSERT_TRUE(Await(AuthHelper::ResetPassword("01012345678", "123456", "devuser01", type, "fresh01!")));
    std::optional<AuthHelper::Credentials> stored = AuthHelper::GetKeyAuth();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->id, type == Type::ID ? "devuser01" : "01012345678");
    EXPECT_EQ(stored->password, "fresh01!");
    EXPECT_EQ(stored->accountType, type);
  }
  backend.Script("Account/SetPasswordV2", Reply::Envelope(10117, "expired"));
  EXPECT_FALSE(Await(AuthHelper::ResetPassword("01012345678", "1", "devuser01", Type::ID, "other01!")));
  EXPECT_EQ(AuthHelper::GetKeyAuth()->password, "fresh01!");
}

// The dev backend keeps the password it was sent, so the change is proven by signing in again.
TEST_F(AuthHelperAccountTest, AChangedPasswordHoldsOnTheServerAndIsStoredUnderTheSessionsAccountType) {
  SignInAndFetch();
  using Type = UserAccountTypeCodes;
  struct Case {
    Network::OptionalText typeCode;  // on the session record
    const char* current;
    const char* next;
    bool accepted;
    AuthHelper::Credentials stored;
  };
  const Case cases[] = {
      {"7701", "devpass01!", "phone02!pw", true, {"01012345678", "phone02!pw", Type::Phone}},
      {std::nullopt, "phone02!pw", "untyped03!", true, {"01012345678", "phone02!pw", Type::Phone}},
      {"7702", "untyped03!", "idpass04!", true, {"devuser01", "idpass04!", Type::ID}},
      {"7702", "wrong00!", "never05!", false, {"devuser01", "idpass04!", Type::ID}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    Network::ResSignIn record = *User().signInInfo();
    record.userInfo.userAccountTypeCode = c.typeCode;
    User().SetSignInV2Info(record);
    EXPECT_EQ(Await(AuthHelper::ChangePassword(c.current, c.next)), c.accepted);
    const std::optional<Dev::RecordedRequest> sent = backend.LastRequest("Account/UpdatePassword");
    ASSERT_TRUE(sent);
    for (const char* field : {"currentPassword", "newPassword"}) {
      EXPECT_FALSE(sent->Field(field).value_or("").empty()) << field;
      EXPECT_NE(sent->Field(field), c.next) << field << " travels ciphered";
    }
    std::optional<AuthHelper::Credentials> stored = AuthHelper::GetKeyAuth();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->id, c.stored.id);
    EXPECT_EQ(stored->password, c.stored.password);
    EXPECT_EQ(stored->accountType, c.stored.accountType);
  }
  Drain();
  EXPECT_ANY_THROW(Await(AuthHelper::SignInV3("devuser01", "devpass01!", Type::ID)));
  EXPECT_TRUE(Await(AuthHelper::SignInV3("devuser01", "idpass04!", Type::ID)));
  Drain();
}

TEST_F(AuthHelperAccountTest, ANewNicknameReachesBothClientsOnlyWhenTheServerTakesIt) {
  SignInAndFetch();
  int announced = 0;
  Client().OnChangeNickNameEvent.Add([&] { ++announced; });
  backend.Script("Account/SetNickname", Reply::Envelope(10109, "금지어"));
  EXPECT_FALSE(Await(AuthHelper::SetNickname("나쁜말")));
  EXPECT_EQ(User().nickname(), "개발자");
  EXPECT_EQ(Client().UserNickname(), "개발자");
  EXPECT_EQ(announced, 0);

  backend.ClearScripts();
  EXPECT_TRUE(Await(AuthHelper::SetNickname("새이름")));
  EXPECT_EQ(User().nickname(), "새이름");
  EXPECT_EQ(Client().UserNickname(), "새이름");
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(backend.LastRequest("Account/SetNickname")->Field("userSeqNo"), Client().UserSeqNo());
  Drain();
  ASSERT_TRUE(Await(AuthHelper::SignInV3("devuser01", "devpass01!", UserAccountTypeCodes::ID)));
  EXPECT_EQ(User().nickname(), "새이름") << "the server kept it";
  Drain();
}

}  // namespace
}  // namespace Plimora
