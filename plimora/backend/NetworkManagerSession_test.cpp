#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/NetworkManagerSessionTesting.h"
#include "plimora/social/MemberManager.h"

namespace Plimora::Network {
namespace {

constexpr const char* kExpired = "세션이 만료되었습니다. 다시 로그인해 주세요.";

TEST_F(NetworkManagerSessionTest, SignInMirrorsTheSessionAndRaisesTheSigninEventOnlyOnceTheGroundsAreIn) {
  server->AddGround("1001", "4701", "1001GR3.json", "ground of mine");
  int signins = 0;
  bool groundAtEvent = false;
  Client().OnSigninEvent.Add([&] {
    ++signins;
    groundAtEvent = Exists(Home() / "1001GR3.json");
  });
  ASSERT_TRUE(Await(AuthHelper::SignInV3("devuser01", "devpass01!", UserAccountTypeCodes::ID)));
  EXPECT_EQ(signins, 0) << "the ground download is awaited first";
  const UserData& user = User();
  EXPECT_EQ(Client().UserSeqNo(), "1001");
  EXPECT_EQ(Client().AccessToken(), user.accessToken());
  EXPECT_EQ(Client().UserNickname(), user.nickname());
  EXPECT_EQ(MemberManager::Instance()->familySeqNo, "-1");

  ASSERT_TRUE(TickUntil([&] { return signins == 1; }));
  EXPECT_TRUE(groundAtEvent);
  EXPECT_TRUE(MemberManager::Instance()->IsInitializedMemberList()) << "no family to load";
  EXPECT_TRUE(backend.WaitForRequest("Space/GetSpaceStorage", 2s));
  EXPECT_EQ(NetworkManager::TryGetKeyPhone(), "devuser01");
  EXPECT_EQ(NetworkManager::TryGetKeyPassword(), "devpass01!");
}

TEST_F(NetworkManagerSessionTest, EveryFiveSecondsTheCheckRefreshesTokensThatAreAboutToExpire) {
  SignInAndFetch();
  NextTokenCheck();
  Drain();
  EXPECT_TRUE(backend.Requests("Account/Refresh").empty()) << "an hour left: nothing to do";

  const std::string before = Client().AccessToken();
  User().SetAccessTokenExpireAt(ExpiryIn(30));
  engine.clock().AdvanceRealTime(3);
  engine.Frames(1);
  Drain();
  EXPECT_TRUE(backend.Requests("Account/Refresh").empty()) << "not five seconds yet";
  NextTokenCheck();
  ASSERT_TRUE(TickUntil([&] { return Client().AccessToken() != before; }));
  EXPECT_EQ(backend.Requests("Account/Refresh").size(), 1u);
  EXPECT_EQ(Client().AccessToken(), User().accessToken()) << "the mirror follows the refresh";

  backend.ClearRecorded();
  NextTokenCheck();
  Drain();
  EXPECT_TRUE(backend.Requests("Account/Refresh").empty()) << "the new token is good for an hour";
}

TEST_F(NetworkManagerSessionTest, ACheckWaitingForItsRefreshIsNotJoinedByASecond) {
  SignInAndFetch();
  const std::string far = ExpiryIn(3600);
  backend.Script("Account/Refresh",
                 Reply::Envelope(200, "ok",
                                 {{"userSeqNo", 1001}, {"accessToken", "access-2"}, {"accessTokenExpireAt", far},
                                  {"refreshToken", "refresh-2"}, {"refreshTokenExpireAt", far}})
                     .WithDelay(600ms));
  User().SetAccessTokenExpireAt(ExpiryIn(10));
  NextTokenCheck();
  ASSERT_TRUE(backend.WaitForRequest("Account/Refresh", 2s));
  NextTokenCheck();
  NextTokenCheck();
  ASSERT_TRUE(TickUntil([&] { return Client().AccessToken() == "access-2"; }));
  Drain();
  EXPECT_EQ(backend.Requests("Account/Refresh").size(), 1u) << "one refresh token, spent once";
  EXPECT_TRUE(Client().IsSignIn());
}

TEST_F(NetworkManagerSessionTest, ARefreshTokenAboutToExpireSignsInAgainFromTheStoredCredentials) {
  SignInAndFetch();
  const std::string before = Client().AccessToken();
  User().SetAccessTokenExpireAt(ExpiryIn(20));
  User().SetRefreshTokenExpireAt(ExpiryIn(40));
  backend.ClearRecorded();
  NextTokenCheck();
  ASSERT_TRUE(TickUntil([&] { return !backend.Requests("Account/SignInV3").empty() && Client().AccessToken() != before; }));
  EXPECT_TRUE(backend.Requests("Account/Refresh").empty());
  EXPECT_EQ(Client().AccessToken(), User().accessToken());
  EXPECT_TRUE(Client().IsSignIn());
}

// A failed check shows the session-expired popup, and however many logouts are asked for (the
// sign-in service's own, the popup's confirm), one runs.
class NetworkManagerTokenFailureTest : public NetworkManagerSessionTest {
 protected:
  void Check(const char* scriptedPath, Reply refusal, const std::string& accessExpiry,
             const std::string& refreshExpiry, bool logsOutAtOnce) {
    SignInAndFetch();
    backend.Script("Account/SignOutAndRevoke", Reply::Envelope(200, "ok"));
    int logouts = 0;
    Client().OnLogoutEvent.Add([&] { ++logouts; });
    if (scriptedPath) backend.Script(scriptedPath, refusal);
    User().SetAccessTokenExpireAt(accessExpiry);
    if (!refreshExpiry.empty()) User().SetRefreshTokenExpireAt(refreshExpiry);
    NextTokenCheck();
    ASSERT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }));
    UI::PlimoraUICommonPopup* popup = OpenPopups().back();
    EXPECT_EQ(ContentOf(popup), kExpired);
    if (logsOutAtOnce) {
      // The loading screen covers the popup; its confirm would ask for a second logout.
      Client().StartAscyLogOut({});
    } else {
      engine.Frames(90);
      EXPECT_TRUE(Client().IsSignIn()) << "only the popup's confirm logs out";
      ASSERT_TRUE(Engine::UIDriver::Click(popup->ConfirmButton()->gameObject()));
    }
    ASSERT_TRUE(LoggedOutTo("MiboIntro"));
    Client().StartAscyLogOut({});
    Drain();
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(backend.Requests("Account/SignOutAndRevoke").size(), 1u);
  }
};

TEST_F(NetworkManagerTokenFailureTest, ARefusedRefresh) {
  Check("Account/Refresh", Reply::HttpError(500, 500, "down"), ExpiryIn(10), "", true);
}

TEST_F(NetworkManagerTokenFailureTest, ARefusedNewSignIn) {
  Check("Account/SignInV3", Reply::HttpError(400, 10101, "wrong password"), ExpiryIn(10), ExpiryIn(10), true);
}

TEST_F(NetworkManagerTokenFailureTest, AnUnreadableExpiry) { Check(nullptr, {}, "soon", "", false); }

TEST_F(NetworkManagerSessionTest, AProfilePictureShowsTheDefaultFirstAndThenTheDownload) {
  auto fallback = std::make_shared<Engine::Texture2D>(1, 1);
  Engine::Resources::RegisterAsset("_Local/Sprites/DefaultProfileImg", [fallback] { return fallback; });
  const std::vector<std::uint8_t> png = Engine::Texture2D(3, 2).EncodeToPNG();
  const std::string path = server->PutFile("face.png", std::string(png.begin(), png.end()));
  struct Case {
    std::string path;
    std::vector<int> widths;  // of the pictures handed over, in order
  };
  const Case cases[] = {{"", {1}}, {path, {1, 3}}, {"/files/missing.png", {1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::vector<int> widths;
    Client().StartDownLoadProfileImg(c.path, [&](std::shared_ptr<Engine::Texture2D> t) { widths.push_back(t->width()); });
    Drain();
    EXPECT_EQ(widths, c.widths);
  }
}

TEST_F(NetworkManagerSessionTest, SignedOutThePushTokenIsNotReported) {
  int calls = 0;
  Client().SetFcmToken("token", [&] { ++calls; }, [&] { ++calls; });
  Drain();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(backend.Requests("Account/SetFcmToken").empty());
  SignInAndFetch();
  Client().SetFcmToken("token", [&] { ++calls; }, [&] { ++calls; });
  ASSERT_TRUE(backend.WaitForRequest("Account/SetFcmToken", 2s));
  EXPECT_EQ(backend.LastRequest("Account/SetFcmToken")->form,
            (Dev::NameValues{{"userSeqNo", "1001"}, {"fcmToken", "token"}}));
}

TEST_F(NetworkManagerSessionTest, WithoutAHeldPictureTheProfileImageIsTheBuiltInDefault) {
  EXPECT_EQ(NetworkManager::DefaultProfileImg(), nullptr) << "the app lacks it here";
  auto picture = std::make_shared<Engine::Texture2D>(2, 2);
  Engine::Resources::RegisterAsset("_Local/Sprites/DefaultProfileImg", [picture] { return picture; });
  EXPECT_EQ(NetworkManager::DefaultProfileImg(), picture);
  EXPECT_EQ(Client().UserProfileImg(), picture);
}

}  // namespace
}  // namespace Plimora::Network
