#include "plimora/lobby/AuthHelper.h"

#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/WallClock.h"
#include "engine/store/SecureStore.h"
#include "plimora/backend/NetworkException.h"
#include "plimora/backend/NetworkManagerSessionTesting.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/lobby/AppVersionData.h"

namespace Plimora {
namespace {

using Network::NetworkException;
using Network::Reply;
using Network::StringUtility;
using namespace std::chrono_literals;

constexpr const char* kId = "devuser01";
constexpr const char* kPhone = "01012345678";
constexpr const char* kPassword = "devpass01!";

std::string AesText(const std::string& text) { return *StringUtility::AesEncrypt(text, StringUtility::DEFAULT_AES_KEY()); }

class AuthHelperTest : public Network::NetworkManagerSessionTest {
 protected:
  // Writes the plain text as the stored entry, encrypted as SetKeyAuth does.
  static void StoreRaw(const std::string& plain) {
    auto store = AuthHelper::OpenCredentialStore();
    ASSERT_TRUE(store);
    const std::string sealed = plain.empty() ? "" : *StringUtility::AesEncrypt(plain, StringUtility::TOKEN_KEY());
    ASSERT_TRUE((*store)->Set(AuthHelper::kCredentialsKey, sealed).ok());
  }
  std::string Sent(const char* path, const char* field) {
    auto request = backend.LastRequest(path);
    return request ? request->Field(field).value_or("<none>") : "<no request>";
  }
};

TEST_F(AuthHelperTest, EitherAccountTypeSendsItsIdInItsOwnFieldAndStoresTheCredentialsWithoutAutoSignIn) {
  struct Case {
    const char* id;
    UserAccountTypeCodes type;
    const char* typeCode;
    bool byPhone;
  };
  for (const Case& c : {Case{kPhone, UserAccountTypeCodes::Phone, "7701", true},
                        Case{kId, UserAccountTypeCodes::ID, "7702", false}}) {
    SCOPED_TRACE(c.typeCode);
    AuthHelper::DeleteKeyAuth().ok();
    backend.ClearRecorded();
    ASSERT_TRUE(Await(AuthHelper::SignInV3(c.id, kPassword, c.type)));
    EXPECT_EQ(Sent("Account/SignInV3", "userAccountTypeCode"), c.typeCode);
    EXPECT_EQ(Sent("Account/SignInV3", "phoneNo"), c.byPhone ? AesText(c.id) : "");
    EXPECT_EQ(Sent("Account/SignInV3", "account"), c.byPhone ? "" : AesText(c.id));
    EXPECT_EQ(Sent("Account/SignInV3", "appVersionNo"), AppVersionData::Instance()->version);
    EXPECT_EQ(Sent("Account/SignInV3", "appVersionCode"), AppVersionData::Instance()->build);
    EXPECT_FALSE(AuthHelper::GetShouldAutoAuth());
    std::optional<AuthHelper::Credentials> stored = AuthHelper::GetKeyAuth();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->id, c.id);
    EXPECT_EQ(stored->password, kPassword);
    EXPECT_EQ(stored->accountType, c.type);
    EXPECT_TRUE(AuthHelper::IsSignIn());
    Drain();
  }
}

// The ID screen reads the server's code from what reaches it, whichever way the server refuses.
TEST_F(AuthHelperTest, ARefusedSignInReachesTheCallerWithTheServersCodeAndStoresNothing) {
  for (const Reply& refusal : {Reply::Envelope(10111, "locked"), Reply::HttpError(400, 10111, "locked")}) {
    SCOPED_TRACE(refusal.status);
    backend.Script("Account/SignInV3", refusal);
    std::optional<int> code;
    try {
      Await(AuthHelper::SignInV3(kId, "wrong", UserAccountTypeCodes::ID));
    } catch (const NetworkException& e) {
      code = e.code;
    } catch (...) {
      std::optional<Network::PlimoraDataBase<>> envelope;
      if (Network::MiboNetworkManager::TryParseException(std::current_exception(), envelope)) code = envelope->code;
    }
    EXPECT_EQ(code, 10111);
    EXPECT_FALSE(AuthHelper::GetKeyAuth());
  }
}

TEST_F(AuthHelperTest, StoredCredentialsAreReadOnlyFromTwoOrThreePartsWithAKnownType) {
  using Type = UserAccountTypeCodes;
  struct Case {
    const char* plain;
    bool readable;  // false: the read fails with an error
    std::optional<AuthHelper::Credentials> expected;
  };
  const Case cases[] = {
      {"01012345678:pw", true, AuthHelper::Credentials{"01012345678", "pw", Type::Phone}},
      {"devuser01:pw:ID", true, AuthHelper::Credentials{"devuser01", "pw", Type::ID}},
      {"01012345678:pw:Phone", true, AuthHelper::Credentials{"01012345678", "pw", Type::Phone}},
      {"devuser01:p:w:ID", true, std::nullopt},
      {"devuser01", true, std::nullopt},
      {"", true, std::nullopt},
      {"devuser01:pw:Email", false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    StoreRaw(c.plain);
    Engine::Result<std::optional<AuthHelper::Credentials>> read = AuthHelper::ReadKeyAuth();
    ASSERT_EQ(bool(read), c.readable) << read.status().ToString();
    std::optional<AuthHelper::Credentials> got = AuthHelper::GetKeyAuth();
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got) continue;
    EXPECT_EQ(got->id, c.expected->id);
    EXPECT_EQ(got->password, c.expected->password);
    EXPECT_EQ(got->accountType, c.expected->accountType);
  }
  // A password with ":" is stored, but reads as no credentials.
  ASSERT_TRUE(AuthHelper::SetKeyAuth(kId, "a:b", UserAccountTypeCodes::ID).ok());
  EXPECT_FALSE(AuthHelper::GetKeyAuth());
}

TEST_F(AuthHelperTest, TheAutoSignInChoiceIsYesOnlyForY) {
  for (const char* text : {"", "y", "N", "yes"}) {
    Engine::PlayerPrefs::SetString(AuthHelper::kShouldAutoSignInKey, text);
    EXPECT_FALSE(AuthHelper::GetShouldAutoAuth()) << text;
  }
  AuthHelper::SetShouldAutoAuth(true);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(AuthHelper::kShouldAutoSignInKey, ""), "Y");
  EXPECT_TRUE(AuthHelper::GetShouldAutoAuth());
  AuthHelper::SetShouldAutoAuth(false);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(AuthHelper::kShouldAutoSignInKey, ""), "N");
}

TEST_F(AuthHelperTest, AutoSignInUsesTheStoredEntryAndSendsNothingWithoutOne) {
  EXPECT_FALSE(Await(AuthHelper::AutoSignIn()));
  EXPECT_TRUE(backend.Requests("Account/SignInV3").empty());
  StoreRaw("01012345678:devpass01!");
  ASSERT_TRUE(Await(AuthHelper::AutoSignIn()));
  EXPECT_EQ(Sent("Account/SignInV3", "userAccountTypeCode"), "7701") << "two parts sign in by phone";
  EXPECT_EQ(Sent("Account/SignInV3", "phoneNo"), AesText(kPhone));
  Drain();
  StoreRaw("devuser01:devpass01!:Email");
  EXPECT_ANY_THROW(Await(AuthHelper::AutoSignIn()));
}

// The check at the edges of the one-minute margin, against a fixed now.
class AuthHelperTokenCheckTest : public AuthHelperTest {
 protected:
  void SetUp() override {
    AuthHelperTest::SetUp();
    now_ = std::chrono::system_clock::now();
    Engine::WallClock::TEST_Set(now_, std::chrono::hours(9));
  }
  std::string In(int seconds) const {
    const std::time_t at = std::chrono::system_clock::to_time_t(now_ + std::chrono::hours(9) + std::chrono::seconds(seconds));
    std::tm parts{};
    gmtime_r(&at, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
  }
  std::chrono::system_clock::time_point now_;
};

TEST_F(AuthHelperTokenCheckTest, TheMinuteBeforeAnExpiryCountsAsExpired) {
  struct Case {
    int accessIn, refreshIn;
    const char* expected;  // the request the check makes, or "" for none
  };
  const Case cases[] = {{61, 61, ""},
                        {60, 61, "Account/Refresh"},
                        {60, 60, "Account/SignInV3"},
                        {-5, -5, "Account/SignInV3"}};
  SignInAndFetch();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.accessIn) + "/" + std::to_string(c.refreshIn));
    Drain();
    backend.ClearRecorded();
    User().SetAccessTokenExpireAt(In(c.accessIn));
    User().SetRefreshTokenExpireAt(In(c.refreshIn));
    EXPECT_TRUE(Await(AuthHelper::MaybeRefreshAccessToken()));
    for (const char* path : {"Account/Refresh", "Account/SignInV3"})
      EXPECT_EQ(!backend.Requests(path).empty(), std::string(path) == c.expected) << path;
  }
}

TEST_F(AuthHelperTokenCheckTest, AFailedRequestOfTheNewSignInLogsNobodyOutButARefusalDoes) {
  SignInAndFetch();
  backend.Script("Account/SignOutAndRevoke", Reply::Envelope(200, "ok"));
  User().SetAccessTokenExpireAt(In(10));
  User().SetRefreshTokenExpireAt(In(10));
  backend.Script("Account/SignInV3", Reply::Drop());
  EXPECT_ANY_THROW(Await(AuthHelper::MaybeRefreshAccessToken()));
  engine.Frames(30);
  EXPECT_TRUE(Client().IsSignIn());

  backend.Script("Account/SignInV3", Reply::Envelope(10101, "changed elsewhere"));
  EXPECT_FALSE(Await(AuthHelper::MaybeRefreshAccessToken()));
  EXPECT_TRUE(LoggedOutTo("MiboIntro"));
  EXPECT_FALSE(AuthHelper::GetKeyAuth());
}

TEST_F(AuthHelperTokenCheckTest, AnEmptyExpiryEndsTheCheckWithoutALogout) {
  SignInAndFetch();
  User().SetAccessTokenExpireAt("");
  EXPECT_FALSE(Await(AuthHelper::MaybeRefreshAccessToken()));
  engine.Frames(30);
  EXPECT_TRUE(Client().IsSignIn());
}

}  // namespace
}  // namespace Plimora
