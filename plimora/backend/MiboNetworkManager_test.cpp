/*
 * Tests the client's core: the choice of server environment, signing in and the session it opens,
 * and how refusals and failed exchanges reach the caller. Signing in fetches a public key, posts
 * protected fields and fills the user data, whose access token later requests then carry. Tests
 * that need a session call SignIn themselves, since several here depend on starting signed out.
 * The scripted replies change one step at a time, and the tests then check the log, the callback,
 * the stored user data and the requests that were or were not sent.
 */
#include "plimora/backend/MiboNetworkManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManagerTesting.h"
#include "plimora/backend/NetworkException.h"
#include "plimora/backend/PlimoraExceptionExtensions.h"
#include "plimora/backend/ProtectedFieldException.h"
#include "plimora/backend/StringUtility.h"

namespace Plimora::Network {
namespace {

using Engine::LogType;
using Environment = MiboNetworkManager::ServerEnvironmentType;

TEST_F(MiboNetworkManagerTest, TheEnvironmentDefaultsToProductAndAChangeIsStoredAndAnnouncedOnce) {
  EXPECT_EQ(Client().ServerEnvironment(), Environment::Product);
  // Reading the default must not write it, so an untouched install has no stored choice.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(MiboNetworkManager::kServerEnvironmentKey));
  std::vector<Environment> heard;
  Client().OnServerEnvironmentChanged.Add([&](Environment e) { heard.push_back(e); });
  Client().SetServerEnvironment(Environment::Develop);
  // Setting the value already in force announces nothing, so heard holds one entry after two
  // calls.
  Client().SetServerEnvironment(Environment::Develop);
  EXPECT_EQ(heard, std::vector<Environment>{Environment::Develop});
  // Saved at once: a store opened afresh reads it.
  Engine::PlayerPrefs::Close();
  ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path()).ok());
  EXPECT_EQ(Engine::PlayerPrefs::GetString(MiboNetworkManager::kServerEnvironmentKey), "Develop");
}

TEST_F(MiboNetworkManagerTest, AStoredEnvironmentIsReadAndABadNameFallsBackToProduct) {
  struct Case {
    const char* stored;
    Environment expected;
    bool warned;
  };
  // Names are matched exactly, case included: "Develop" is known, "develop" is not. An unknown
  // name is not an error; it gives Product and a warning.
  const Case cases[] = {{"Develop", Environment::Develop, false}, {"Staging", Environment::Product, true},
                        {"develop", Environment::Product, true}, {"", Environment::Product, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Engine::ResetForTests();  // drops the client, as a new run of the app would
    // The name is stored after the reset and before the next use of the client, so the fresh
    // instance finds it.
    Engine::PlayerPrefs::SetString(MiboNetworkManager::kServerEnvironmentKey, c.stored);
    Engine::LogCapture log;
    EXPECT_EQ(Client().ServerEnvironment(), c.expected);
    EXPECT_EQ(log.Contains(LogType::Warning, "unknown server environment"), c.warned);
  }
}

TEST_F(MiboNetworkManagerTest, SignsInWithEncryptedFieldsAndUsesTheSessionOnTheNextRequest) {
  SignIn();
  auto keyFetch = backend.LastRequest("Common/GetPublicKeyForIdSignUp");
  ASSERT_TRUE(keyFetch);
  // The key is asked for by usage code and without a token, because no session exists yet.
  EXPECT_EQ(keyFetch->Field("usageCode"), "4311");
  EXPECT_EQ(keyFetch->BearerToken(), "");
  auto signIn = backend.LastRequest("Account/SignInV3");
  ASSERT_TRUE(signIn);
  std::vector<std::string> keys;
  for (const auto& [key, value] : signIn->form) keys.push_back(key);
  // The form is a list of pairs, so this comparison covers the order of the fields as well as
  // their presence.
  EXPECT_EQ(keys, (std::vector<std::string>{"password", "uuid", "userAccountTypeCode", "phoneNo", "account", "deviceName",
                                            "deviceTypeCode", "deviceVersionName", "appVersionNo", "appVersionCode"}));
  // The default AES key gives the same cipher text for the same input, so the account can be
  // compared exactly. The password is only checked to differ from its clear text.
  EXPECT_EQ(signIn->Field("account"), *StringUtility::AesEncrypt("devuser01", StringUtility::DEFAULT_AES_KEY()));
  // An identifier the account type does not use is sent empty, not left out: phoneNo is still
  // among the keys above.
  EXPECT_EQ(signIn->Field("phoneNo"), "");
  EXPECT_NE(signIn->Field("password"), "devpass01!");
  EXPECT_EQ(signIn->BearerToken(), "");

  EXPECT_TRUE(User().IsSignIn());
  EXPECT_EQ(User().userSeqNo(), 1001);
  EXPECT_EQ(User().nickname(), "개발자");
  EXPECT_EQ(User().DecrypytedAccount(), "devuser01");
  std::optional<ResGetLobbyInfo> lobby = Await(Client().GetLobbyInfo());
  ASSERT_TRUE(lobby);
  EXPECT_EQ(lobby->townInfo.totalVisitCount, 42);
  EXPECT_EQ(backend.LastRequest("Account/GetLobbyInfo")->BearerToken(), User().accessToken());
}

TEST_F(MiboNetworkManagerTest, TheAccountTypeChoosesWhichIdentifierIsSent) {
  // The script stays in force for all three rounds. Being refused each time, no round opens a
  // session that could affect the next.
  backend.Script("Account/SignInV3", Reply::Envelope(10101, "no"));
  struct Case {
    const char* type;
    bool phone;
    bool account;
  };
  const Case cases[] = {{"7701", true, false}, {"7702", false, true}, {"9999", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ReqSignIn request = DevUser();
    request.userAccountTypeCode = c.type;
    // The request now holds both a phone number and an account, so what is sent depends on the
    // type alone: 7701 sends the phone number, 7702 the account, and 9999 neither.
    request.phoneNo = "01012345678";
    EXPECT_THROW(Await(Client().SignInV3(request)), NetworkException);
    auto sent = backend.LastRequest("Account/SignInV3");
    ASSERT_TRUE(sent);
    const std::string key = StringUtility::DEFAULT_AES_KEY();
    EXPECT_EQ(sent->Field("phoneNo"), c.phone ? *StringUtility::AesEncrypt("01012345678", key) : "");
    EXPECT_EQ(sent->Field("account"), c.account ? *StringUtility::AesEncrypt("devuser01", key) : "");
  }
}

TEST_F(MiboNetworkManagerTest, ARefusedSignInIsLoggedAndRaisedWithTheServersCode) {
  ReqSignIn request = DevUser();
  request.password = "wrong";
  Engine::LogCapture log;
  std::exception_ptr error;
  auto task = Client().SignInV3(request);
  // The task is ticked to its end by hand instead of through Await, so that its exception can be
  // taken as a pointer before Result() raises it.
  ASSERT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
  error = task.Exception();
  EXPECT_THROW(task.Result(), NetworkException);
  EXPECT_TRUE(log.Contains(LogType::Error, "[10101] : sign-in information does not match"));
  std::optional<PlimoraDataBase<>> envelope;
  ASSERT_TRUE(PlimoraExceptionExtensions::TryGetPlimoraError(error, envelope));
  EXPECT_EQ(envelope->code, 10101);
  // The two helpers answer differently for the same exception: the server's code is reached
  // through TryGetPlimoraError, while TryParseException turns it down.
  EXPECT_FALSE(MiboNetworkManager::TryParseException(error, envelope));
  EXPECT_FALSE(User().IsSignIn());
}

TEST_F(MiboNetworkManagerTest, WithoutAPublicKeyNothingIsSentAndTheCallerHearsOfIt) {
  backend.Script("Common/GetPublicKeyForIdSignUp", Reply::Envelope(10100, "usageCode is missing"));
  int calledBack = 0;
  // Without the key the protected fields cannot be made, so sign-in stops before its post. The
  // caller hears through the exception alone; the callback is not used as well.
  EXPECT_THROW(Await(Client().SignInV3(DevUser(), [&](std::exception_ptr) { ++calledBack; })), ProtectedFieldException);
  EXPECT_TRUE(backend.Requests("Account/SignInV3").empty());
  EXPECT_EQ(calledBack, 0);
  EXPECT_FALSE(User().IsSignIn());
}

TEST_F(MiboNetworkManagerTest, SetNicknameKeepsTheNewNameOnlyWhenTheServerAccepts) {
  SignIn();
  backend.Script("Account/SetNickname", Reply::Envelope(10109, "금지어"));
  Engine::LogCapture log;
  EXPECT_FALSE(Await(Client().SetNickname("나쁜말")));
  EXPECT_TRUE(log.Contains(LogType::Error, "[10109] : 금지어"));
  // The local name must change after the reply, not before it, or a refused name would show here.
  EXPECT_EQ(User().nickname(), "개발자");

  backend.Script("Account/SetNickname", Reply::Envelope(200, "ok"));
  EXPECT_TRUE(Await(Client().SetNickname("새이름")));
  EXPECT_EQ(User().nickname(), "새이름");
  Plimora::Dev::NameValues expected = {{"userSeqNo", "1001"}, {"nickname", "새이름"}};
  EXPECT_EQ(backend.LastRequest("Account/SetNickname")->form, expected);
}

TEST_F(MiboNetworkManagerTest, OfflineTheTransportReportsOnceAndTheEndpointYieldsNothing) {
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  Engine::LogCapture log;
  int calledBack = 0;
  EXPECT_FALSE(Await(Client().GetLobbyInfo([&] { ++calledBack; })));
  EXPECT_EQ(calledBack, 1);
  // One failure gives one log entry and one callback. A second report from the endpoint, on top of
  // the transport's, would make this count 2.
  EXPECT_EQ(log.Count(LogType::Error), 1);
  EXPECT_TRUE(log.Contains(LogType::Error, "Network is not connected."));
}

TEST_F(MiboNetworkManagerTest, AYesNoAnswerIsTrueOnlyForY) {
  struct Case {
    Reply reply;
    std::optional<bool> expected;
  };
  // An accepted reply always gives an answer, and anything but "Y", including no data at all, is
  // false. A refusal or an HTTP error gives no answer.
  const Case cases[] = {{Reply::Envelope(200, "ok", "Y"), true},
                        {Reply::Envelope(200, "ok", "N"), false},
                        {Reply::Envelope(200, "ok", ""), false},
                        {Reply::Envelope(200, "ok"), false},
                        {Reply::Envelope(10100, "bad"), std::nullopt},
                        {Reply::HttpError(500, 500, "down"), std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.body);
    backend.Script("Account/DuplicateNicknameYn", c.reply);
    // Optionals are compared here, so an answer of false and a missing answer are told apart; a
    // plain truth test would merge them.
    EXPECT_EQ(Await(Client().DuplicateNicknameYn("별명")), c.expected);
  }
}

TEST_F(MiboNetworkManagerTest, RefreshSendsNothingSignedOutAndReplacesTheTokensSignedIn) {
  // Signed out, there is no refresh token to send, so the call ends empty without a request.
  EXPECT_FALSE(Await(Client().Refresh()));
  EXPECT_TRUE(backend.Requests("Account/Refresh").empty());

  SignIn();
  // The old tokens are copied first because Refresh overwrites them in the user data. The posted
  // form must carry the old refresh token, and the new access token must differ from the old one.
  const OptionalText oldAccess = User().accessToken();
  const OptionalText oldRefresh = User().refreshToken();
  std::optional<ResRefresh> tokens = Await(Client().Refresh());
  ASSERT_TRUE(tokens);
  auto sent = backend.LastRequest("Account/Refresh");
  Plimora::Dev::NameValues expected = {{"userSeqNo", "1001"}, {"refreshToken", *oldRefresh}};
  EXPECT_EQ(sent->form, expected);
  EXPECT_EQ(User().accessToken(), tokens->accessToken);
  EXPECT_EQ(User().refreshToken(), tokens->refreshToken);
  EXPECT_EQ(User().refreshTokenExpireAt(), tokens->refreshTokenExpireAt);
  EXPECT_NE(User().accessToken(), oldAccess);
  // The next request shows that the replaced token is really used, not merely stored.
  ASSERT_TRUE(Await(Client().GetLobbyInfo()));
  EXPECT_EQ(backend.LastRequest("Account/GetLobbyInfo")->BearerToken(), tokens->accessToken);
}

TEST_F(MiboNetworkManagerTest, SwitchingTheEnvironmentEndsTheSessionSoNoTokenReachesTheOtherBackend) {
  Plimora::Dev::DevBackend develop;
  ASSERT_TRUE(develop.Start());
  // The first address serves Product and the second Develop, so signing in below reaches the
  // fixture's backend and the request after the switch reaches the other one.
  PointAt(backend.BaseUrl(), develop.BaseUrl());
  SignIn();
  develop.Script("Account/GetLobbyInfo", Reply::Envelope(200, "ok"));

  Client().SetServerEnvironment(Environment::Develop);
  EXPECT_FALSE(User().IsSignIn());
  // The result is ignored, since only where the request went and what it carried matter. The
  // product session's token must not appear in it, and the product backend must see no such
  // request.
  Await(Client().GetLobbyInfo());
  auto sent = develop.LastRequest("Account/GetLobbyInfo");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->BearerToken(), "");
  EXPECT_TRUE(backend.Requests("Account/GetLobbyInfo").empty());
}

}  // namespace
}  // namespace Plimora::Network
