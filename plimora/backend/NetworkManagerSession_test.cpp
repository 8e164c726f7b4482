#include <gtest/gtest.h>

#include "plimora/backend/NetworkManagerTesting.h"

namespace Plimora::Network {
namespace {

TEST_F(NetworkManagerTest, SignInCopiesTheSessionAndLogoutRevokesItThenClearsBothClients) {
  int signins = 0, logouts = 0, revoked = 0;
  Client().OnSigninEvent.Add([&] { ++signins; });
  Client().OnLogoutEvent.Add([&] { ++logouts; });
  SignIn();
  EXPECT_EQ(signins, 1);
  const UserData& user = MiboNetworkManager::Instance().GetUserData();
  EXPECT_EQ(Client().UserSeqNoToInt(), user.userSeqNo());
  EXPECT_EQ(Client().AccessToken(), user.accessToken());
  EXPECT_EQ(Client().UserNickname(), user.nickname());
  const std::string token = Client().AccessToken();

  backend.Script("Account/SignOutAndRevoke", Reply::Envelope(200, "ok"));
  Client().StartCoroutine(Client().LogOutRoutine([&] { ++revoked; }));
  EXPECT_FALSE(Client().IsSignIn());
  EXPECT_TRUE(Client().AccessToken().empty());
  EXPECT_FALSE(user.IsSignIn());
  EXPECT_EQ(logouts, 1);
  ASSERT_TRUE(TickUntil([&] { return revoked == 1; }));
  EXPECT_EQ(backend.LastRequest("Account/SignOutAndRevoke")->BearerToken(), token)
      << "the revoke carries the token held when the logout began";
}

}  // namespace
}  // namespace Plimora::Network
