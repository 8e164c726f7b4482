/*
 * Checks the account operations end to end against a scripted backend: which fields are posted in
 * which order, how they are encrypted, and what the client does with the reply. The fixture signs
 * a user in and serves test keys first, so each test starts as user 1001 with keys available. From
 * there the tests cover successful replies, server refusals, a failing key fetch, and a sign-up
 * followed by a sign-in. The user number serves as the recurring check that only a successful
 * sign-in changes the session.
 */
#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManagerTesting.h"
#include "plimora/backend/NetworkException.h"
#include "plimora/backend/ProtectedFieldException.h"
#include "plimora/core/Utility.h"

namespace Plimora::Network {
namespace {

using Engine::LogType;

// Fills each field that SignUpV3 posts, with a different value for most of them, so swapped fields
// show up in the comparison.
ReqSignUp FullSignUp() {
  ReqSignUp r;
  r.password = "newpass12#";
  r.nickname = "새친구";
  r.userHomeTypeCode = "0301";
  r.userTypeCode = "0202";
  r.userStatusCode = "0101";
  r.fcmToken = "push-token";
  r.termsYn = "Y";
  r.personalInfoYn = "Y";
  r.marketingYn = "N";
  r.userAccountTypeCode = "7702";
  r.phoneNo = "01055556666";
  r.account = "newid01";
  r.userMarketingInfoYn = "Y";
  r.userAppNo = "1.0.0";
  r.userDeputyName = "보호자";
  r.userDeputyPhoneNo = "01077778888";
  r.userDeputyGenderCode = "F";
  r.userDeputyBirthDate = "19800101";
  r.deviceTypeCode = "1501";
  r.deviceName = "headless";
  r.deviceVersionName = "Linux";
  // Optional in the request; setting it makes the client append a 26th field.
  r.recommendUserSeqNo = 57;
  r.validationNo = "123456";
  r.userSchoolId = "S100";
  r.userSchoolRoleCode = "7801";
  return r;
}

// School counterpart of FullSignUp. The assignments need not follow the wire order, which the
// expected form of Account/SignUpForEdu states separately.
ReqSignUpForEdu FullEduSignUp() {
  ReqSignUpForEdu r;
  r.userAccount = "school01";
  r.password = "edupass12#";
  r.nickname = "학생";
  r.termsYn = "Y";
  r.personalInfoYn = "Y";
  r.userAppNo = "1.0.0";
  r.deviceTypeCode = "1501";
  r.deviceName = "headless";
  r.deviceVersionName = "Linux";
  r.userSchoolId = "S100";
  r.userSchoolRoleCode = "7801";
  r.marketingYn = "N";
  r.userMarketingInfoYn = "Y";
  return r;
}

class AccountOperationsTest : public MiboNetworkManagerTest {
 protected:
  // The base set-up has to run first because it prepares what SignIn and ServeTestKeys work on.
  // Signing in gives the tokened operations a token; the keys let the encrypting ones get past
  // FetchPublicKey.
  void SetUp() override {
    MiboNetworkManagerTest::SetUp();
    SignIn();
    ServeTestKeys();
  }
};

// Each case names the path, the scripted reply, a flag, the expected fields and the call with its
// own checks. The flag is true exactly for the operations that pass userData.accessToken().
// Wire::Aes and Wire::Rsa mark values that are compared with their encrypted form on the wire.
TEST_F(AccountOperationsTest, EveryOperationPostsItsFieldsInOrderAndReadsItsReply) {
  // Device name and version depend on the machine running the test, so the expectation reads them
  // from the same source as the client.
  const Utility::DeviceInfo device = Utility::GetDeviceInfo();
  ReqSignInForEdu edu{"school01", "edupass12#", "headless", "1501", "Linux"};
  // Order matters at the end of the table. Refresh expects userSeqNo 1001 and replaces the tokens,
  // and SignInForEdu then replaces the user, so it comes last.
  const std::vector<OperationCase> cases = {
      {"Account/DuplicateNicknameYn", Reply::Envelope(200, "ok", "Y"), true, {{"nickname", "별명"}},
       [&] { EXPECT_EQ(Await(Client().DuplicateNicknameYn("별명")), true); }},
      {"Account/DuplicateAccountYn", Reply::Envelope(200, "ok", "Y"), true, {{"account", "newid01", Wire::Aes}},
       [&] { EXPECT_EQ(Await(Client().DuplicateAccountYn("newid01")), true); }},
      {"Account/DuplicatePhoneNoYnV2", Reply::Envelope(200, "ok", "N"), true,
       {{"phoneNo", "01055556666", Wire::Aes},
        {"deviceName", device.deviceName},
        {"deviceTypeCode", "1501"},
        {"deviceVersionName", device.deviceVersionName}},
       [&] { EXPECT_EQ(Await(Client().DuplicatePhoneNoYnV2("01055556666")), false); }},
      {"Account/GetAccountPhoneNoYn", Reply::Envelope(200, "ok", {{"accountPhoneNoYn", "Y"}}), true,
       {{"account", "devuser01", Wire::Aes}},
       [&] { EXPECT_EQ(Await(Client().GetAccountPhoneNoYn("devuser01")), true); }},
      {"Account/SendPhoneValidationNo", Reply::Envelope(200, "ok"), false,
       {{"phoneNo", "01055556666", Wire::Aes}, {"smsSendTypeCode", "1904"}},
       [&] { EXPECT_TRUE(Await(Client().SendPhoneValidationNo("01055556666", "1904"))); }},
      {"Account/GetPhoneValidationResult", Reply::Envelope(200, "ok"), false,
       {{"phoneNo", "01055556666", Wire::Aes}, {"validationNo", "123456"}},
       [&] { EXPECT_TRUE(Await(Client().GetPhoneValidationResult("01055556666", "123456"))); }},
      {"Account/GetPublicKey", Reply::Envelope(200, "ok", "<RSAKeyValue>phone</RSAKeyValue>"), false,
       {{"phoneNo", "01055556666", Wire::Aes}},
       [&] { EXPECT_EQ(Await(Client().GetPublicKey("01055556666")), "<RSAKeyValue>phone</RSAKeyValue>"); }},
      {"Common/GetPublicKeyByUsage", Reply::Envelope(200, "ok", "<RSAKeyValue>usage</RSAKeyValue>"), true,
       {{"usageCode", "4304"}},
       [&] { EXPECT_EQ(Await(Client().GetPublicKeyByUsage(4304)), "<RSAKeyValue>usage</RSAKeyValue>"); }},
      {"Common/GetPublicKeyForIdSignUp", Reply::Envelope(200, "ok", {{"publicKeyText", "k"}, {"uuid", "u-1"}}), true,
       {{"usageCode", "4305"}},
       [&] {
         // The result is bound to a local so that the ASSERT can stop before the optional is
         // dereferenced.
         std::optional<ResGetPublicKeyForIdSignUp> key = Await(Client().GetPublicKeyForIdSignUp(4305));
         ASSERT_TRUE(key);
         EXPECT_EQ(key->publicKeyText, "k");
         EXPECT_EQ(key->uuid, "u-1");
       }},
      // Every field filled: 25 keys, the recommender 26th, in the server's order.
      {"Account/SignUpV3", Reply::Envelope(200, "ok"), false,
       {{"password", "newpass12#", Wire::Rsa}, {"nickname", "새친구"}, {"userHomeTypeCode", "0301"},
        {"userTypeCode", "0202"}, {"userStatusCode", "0101"}, {"fcmToken", "push-token"}, {"termsYn", "Y"},
        {"personalInfoYn", "Y"}, {"marketingYn", "N"}, {"userAccountTypeCode", "7702"}, {"uuid", "key-4310"},
        {"phoneNo", "01055556666", Wire::Aes}, {"account", "newid01", Wire::Aes}, {"userMarketingInfoYn", "Y"},
        {"userAppNo", "1.0.0"}, {"userDeputyName", "보호자", Wire::Aes},
        {"userDeputyPhoneNo", "01077778888", Wire::Aes}, {"userDeputyGenderCode", "F"},
        {"userDeputyBirthDate", "19800101", Wire::Aes}, {"deviceTypeCode", "1501"}, {"deviceName", "headless"},
        {"deviceVersionName", "Linux"}, {"validationNo", "123456"}, {"userSchoolId", "S100"},
        {"userSchoolRoleCode", "7801"}, {"recommendUserSeqNo", "57"}},
       [&] {
         // A sign-up yields only a bool, so success is shown by true here and by the posted form.
         EXPECT_TRUE(Await(Client().SignUpV3(FullSignUp())));
         EXPECT_EQ(User().userSeqNo(), 1001) << "a sign-up does not sign in";
       }},
      {"Account/SignUpForEdu", Reply::Envelope(200, "ok"), false,
       {{"uuid", "key-4305"}, {"userAccount", "school01", Wire::Rsa}, {"password", "edupass12#", Wire::Rsa},
        {"nickname", "학생"}, {"termsYn", "Y"}, {"personalInfoYn", "Y"}, {"userMarketingInfoYn", "Y"},
        {"marketingYn", "N"}, {"userAppNo", "1.0.0"}, {"deviceName", "headless"}, {"deviceTypeCode", "1501"},
        {"deviceVersionName", "Linux"}, {"userSchoolId", "S100"}, {"userSchoolRoleCode", "7801"}},
       [&] { EXPECT_TRUE(Await(Client().SignUpForEdu(FullEduSignUp()))); }},
      {"Account/Refresh",
       Reply::Envelope(200, "ok", {{"userSeqNo", 1001}, {"accessToken", "a-2"}, {"accessTokenExpireAt", "t1"},
                                   {"refreshToken", "r-2"}, {"refreshTokenExpireAt", "t2"}, {"now", "t0"}}),
       true, {{"userSeqNo", "1001"}, {"refreshToken", User().refreshToken().value_or("")}},
       [&] {
         // The four checks below cover each value Refresh stores. The expected refreshToken field
         // was read while the table was being built, so it still holds the token from before this
         // call.
         ASSERT_TRUE(Await(Client().Refresh()));
         EXPECT_EQ(User().accessToken(), "a-2");
         EXPECT_EQ(User().refreshToken(), "r-2");
         EXPECT_EQ(User().accessTokenExpireAt(), "t1");
         EXPECT_EQ(User().refreshTokenExpireAt(), "t2");
       }},
      {"Account/SignInForEdu",
       Reply::Envelope(200, "ok", {{"userInfo", {{"userSeqNo", 3003}, {"nickname", "학생"}}},
                                   {"authInfo", {{"accessToken", "edu-token"}}}}),
       false,
       {{"uuid", "key-4305"}, {"userAccount", "school01", Wire::Rsa}, {"password", "edupass12#", Wire::Rsa},
        {"deviceName", "headless"}, {"deviceTypeCode", "1501"}, {"deviceVersionName", "Linux"}},
       [&] {
         // The nested userInfo and authInfo of the reply must both reach userData, giving user
         // 3003 and the token edu-token.
         ASSERT_TRUE(Await(Client().SignInForEdu(edu)));
         EXPECT_EQ(User().userSeqNo(), 3003);
         EXPECT_EQ(User().accessToken(), "edu-token");
       }},
  };
  RunOperations(cases);
}

// Shows the difference between the two kinds of absent field: an unset plain one such as
// userHomeTypeCode does not appear in the form, while an unset encrypted one such as account
// appears with empty text.
TEST_F(AccountOperationsTest, AbsentSignUpFieldsAreLeftOutExceptTheEncryptedOnesWhichGoEmpty) {
  backend.Script("Account/SignUpV3", Reply::Envelope(200, "ok"));
  // Only four members are set. The type code is 7701, yet SignUpV3 does not branch on it as
  // SignInV3 does, so account is still posted.
  ReqSignUp request;
  request.password = "newpass12#";
  request.nickname = "새친구";
  request.userAccountTypeCode = "7701";
  request.phoneNo = "01055556666";
  ASSERT_TRUE(Await(Client().SignUpV3(request)));
  // The uuid is expected although the request has no such member, because it comes from the
  // fetched sign-up key. The recommender is missing since it was not set.
  ExpectForm(*backend.LastRequest("Account/SignUpV3"),
             {{"password", "newpass12#", Wire::Rsa},
              {"nickname", "새친구"},
              {"userAccountTypeCode", "7701"},
              {"uuid", "key-4310"},
              {"phoneNo", "01055556666", Wire::Aes},
              {"account", ""},
              {"userDeputyName", ""},
              {"userDeputyPhoneNo", ""},
              {"userDeputyBirthDate", ""}});
}

// Separates Refusal::PassOn from Refusal::Absorb by sending one and the same refusal to each kind
// of operation. SignInV3 is not in this table; its refusal is checked in the last test.
TEST_F(AccountOperationsTest, OnlySignInsAndTheAccountPhoneCheckRaiseTheServersRefusal) {
  struct Case {
    std::string path;
    std::function<Engine::Task<bool>()> call;  // true when it yielded a value
    bool raises;
  };
  // Turns an awaitable with a value into a Task<bool>, so that all cases fit one function type.
  // The task is taken by value and thus lives in the coroutine until it is done; an exception from
  // it passes through to the wrapper's Result.
  auto hasValue = [](auto task) -> Engine::Task<bool> {
    auto value = co_await std::move(task);
    co_return value.has_value();
  };
  const std::vector<Case> cases = {
      {"Account/GetAccountPhoneNoYn", [&] { return hasValue(Client().GetAccountPhoneNoYn("devuser01")); }, true},
      {"Account/SignInForEdu",
       [&] { return hasValue(Client().SignInForEdu({"school01", "edupass12#", "", "", ""})); }, true},
      {"Account/DuplicateAccountYn", [&] { return hasValue(Client().DuplicateAccountYn("devuser01")); }, false},
      {"Account/SignUpV3", [&] { return Client().SignUpV3(FullSignUp()); }, false},
      {"Account/SendPhoneValidationNo", [&] { return Client().SendPhoneValidationNo("01055556666", "1904"); }, false},
  };
  // The script for a path is set right before its call, so a case does not depend on the ones
  // before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    backend.Script(c.path, Reply::Envelope(10102, "이미 사용중입니다"));
    // Has to exist before the call starts, or the error line could be written without being
    // captured.
    Engine::LogCapture log;
    auto task = c.call();
    // The task is only driven to completion here, not read. That lets the log be checked first,
    // even for the cases whose Result throws.
    ASSERT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
    // Both kinds of refusal are logged as an error with code and message; they differ only in what
    // the caller receives.
    EXPECT_TRUE(log.Contains(LogType::Error, "[10102] : 이미 사용중입니다"));
    if (c.raises) {
      try {
        task.Result();
        // Reached only if Result returned normally, which would mean the refusal was swallowed.
        ADD_FAILURE() << "no NetworkException";
      } catch (const NetworkException& e) {
        EXPECT_EQ(e.code, 10102);
        EXPECT_EQ(e.message, "이미 사용중입니다");
      }
    } else {
      // False means a refused Accepted call or, through hasValue, an empty optional.
      EXPECT_FALSE(task.Result());
    }
    // Runs for every case, including the refused SignInForEdu, which must not have replaced user
    // 1001.
    EXPECT_EQ(User().userSeqNo(), 1001);
  }
}

// An operation that cannot encrypt its password has to stop before posting. The test refuses the
// key, then checks for the exception and for the absence of a request.
TEST_F(AccountOperationsTest, WithoutAKeyNoProtectedOperationSendsAnything) {
  // Both sources of keys are refused, the one by usage code and the one by phone number, so
  // operations relying on either end up without a key.
  backend.Script("Common/GetPublicKeyForIdSignUp", Reply::Envelope(10100, "usageCode is missing"));
  backend.Script("Account/GetPublicKey", Reply::Envelope(10100, "no key"));
  // Both callbacks below count into this one variable by reference, so a single check at the end
  // covers them.
  int calledBack = 0;
  OnErrorAction plain = [&] { ++calledBack; };
  OnErrorWithException withError = [&](std::exception_ptr) { ++calledBack; };
  struct Case {
    std::string path;
    std::function<Engine::Task<bool>()> call;
  };
  // Awaits the task and ignores its value. Returning true does not weaken the test, because the
  // awaited call is expected to throw before that line.
  auto done = [](auto task) -> Engine::Task<bool> {
    co_await std::move(task);
    co_return true;
  };
  const std::vector<Case> cases = {
      {"Account/SignUpV3", [&] { return Client().SignUpV3(FullSignUp(), plain); }},
      {"Account/SignUpForEdu", [&] { return Client().SignUpForEdu(FullEduSignUp(), plain); }},
      {"Account/SignInForEdu", [&] { return done(Client().SignInForEdu({"s", "p", "", "", ""}, withError)); }},
      {"Account/SetPasswordV2", [&] { return Client().SetPasswordV2({"01055556666", "n", "1", "7701", {}}, plain); }},
      {"Account/UpdatePassword", [&] { return Client().UpdatePassword({"old", "new"}, plain); }},
      {"Account/VerifyPasswordV2",
       [&] { return Client().VerifyPasswordV2({"pw", UsageCodes::UpdatePassword}, plain); }},
      {"Account/UserCancellationV2", [&] { return Client().UserCancellationV2("pw", withError); }},
      {"Account/SetPassword", [&] { return Client().SetPassword({"01055556666", "old", "new"}, plain); }},
      {"Account/VerifyPassword", [&] { return Client().VerifyPassword({"01055556666", "pw"}, plain); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_THROW(Await(c.call()), ProtectedFieldException);
    // The exception alone would not show that nothing was posted, so the recorded requests for the
    // operation's own path are checked too.
    EXPECT_TRUE(backend.Requests(c.path).empty());
  }
  // Holds because FetchPublicKey and FetchPhoneKey pass an empty callback to the key request
  // instead of the caller's.
  EXPECT_EQ(calledBack, 0) << "a failed key fetch is not the caller's transport failure";
}

// The backend's side of sign-up and sign-in, played with a key made here: the password must reach
// it readable under that key and nowhere else.
TEST_F(AccountOperationsTest, APasswordSignedUpUnderTheHandedOutKeySignsInAgain) {
  // State shared by the two handlers below. Each locks the mutex before it touches the map.
  struct Accounts {
    std::mutex mutex;
    std::map<std::string, std::string> passwordOf;  // AES account text -> clear password
  };
  // Both handlers capture the pointer by value, so the map stays alive as long as either of them
  // does.
  auto accounts = std::make_shared<Accounts>();
  backend.Handle("Account/SignUpV3", [accounts](const Dev::RecordedRequest& r) {
    std::lock_guard lock(accounts->mutex);
    // The key of the map is the account exactly as it arrived, still encrypted. The later lookup
    // works because the same account name encrypts to the same text at sign-up and at sign-in. The
    // password is opened before it is stored.
    accounts->passwordOf[r.Field("account").value_or("")] = Opened(r.Field("password").value_or(""));
    return Reply::Envelope(200, "ok");
  });
  backend.Handle("Account/SignInV3", [accounts](const Dev::RecordedRequest& r) {
    std::lock_guard lock(accounts->mutex);
    auto it = accounts->passwordOf.find(r.Field("account").value_or(""));
    // Three things can refuse the sign-in: a uuid other than that of the sign-in key, an unknown
    // account, or a different password. Sign-up ran under key-4310, so a client reusing that key
    // would be turned away. Passwords are compared as clear text, since each side was encrypted
    // under its own key.
    if (r.Field("uuid") != "key-4311" || it == accounts->passwordOf.end() ||
        it->second != Opened(r.Field("password").value_or("")))
      return Reply::Envelope(10101, "sign-in information does not match");
    return Reply::Envelope(200, "ok", {{"userInfo", {{"userSeqNo", 2002}, {"nickname", "새친구"}}},
                                       {"authInfo", {{"accessToken", "token-2002"}}}});
  });

  ASSERT_TRUE(Await(Client().SignUpV3(FullSignUp())));
  ReqSignIn request = DevUser();
  request.account = "newid01";
  request.password = "wrong";
  // With account and uuid right, only the password can cause the 10101 refusal, which SignInV3
  // passes on as an exception. The next line shows that user 1001 is still signed in.
  EXPECT_THROW(Await(Client().SignInV3(request)), NetworkException);
  EXPECT_EQ(User().userSeqNo(), 1001);

  // Only the password changes between the two attempts, so the success below is due to it.
  request.password = "newpass12#";
  std::optional<ResSignIn> signedIn = Await(Client().SignInV3(request));
  ASSERT_TRUE(signedIn);
  EXPECT_EQ(User().userSeqNo(), 2002);
  // An ordinary call follows to prove that the new token is really used: the request must carry
  // token-2002, not the token from SetUp.
  backend.Script("Account/DuplicateNicknameYn", Reply::Envelope(200, "ok", "N"));
  EXPECT_EQ(Await(Client().DuplicateNicknameYn("누구")), false);
  EXPECT_EQ(backend.LastRequest("Account/DuplicateNicknameYn")->BearerToken(), "token-2002");
}

}  // namespace
}  // namespace Plimora::Network
